/*
 * On GTK, connects the control's text buffer signals for text edits and for applied or removed
 * tags to Notice on the watch; elsewhere the watch connects nothing.
 */
#include "control_change_watch.h"

#include <wx/textctrl.h>

#ifdef __WXGTK__
#include "text_buffer_signals.h"

namespace {

void OnBufferChanged(GtkTextBuffer*, gpointer watch) {
  static_cast<ControlChangeWatch*>(watch)->Notice();
}

void OnTagChanged(GtkTextBuffer*, GtkTextTag*, GtkTextIter*, GtkTextIter*, gpointer watch) {
  static_cast<ControlChangeWatch*>(watch)->Notice();
}

}  // namespace

ControlChangeWatch::ControlChangeWatch(wxTextCtrl& control)
    : m_signals(std::make_unique<TextBufferSignals>(control, this)) {
  m_signals->Connect("changed", G_CALLBACK(OnBufferChanged));
  // Tag changes count too, so that a recolouring without any text edit is still noticed.
  m_signals->Connect("apply-tag", G_CALLBACK(OnTagChanged));
  m_signals->Connect("remove-tag", G_CALLBACK(OnTagChanged));
}

ControlChangeWatch::~ControlChangeWatch() = default;

#else

ControlChangeWatch::ControlChangeWatch(wxTextCtrl&) {}
ControlChangeWatch::~ControlChangeWatch() = default;

#endif
