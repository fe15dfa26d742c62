#include "control_change_watch.h"

#include <wx/textctrl.h>

#ifdef __WXGTK__
#include "gtk_text_buffer_of.h"

namespace {

void OnBufferChanged(GtkTextBuffer*, gpointer watch) {
  static_cast<ControlChangeWatch*>(watch)->Notice();
}

void OnTagChanged(GtkTextBuffer*, GtkTextTag*, GtkTextIter*, GtkTextIter*, gpointer watch) {
  static_cast<ControlChangeWatch*>(watch)->Notice();
}

}  // namespace

ControlChangeWatch::ControlChangeWatch(wxTextCtrl& control) {
  GtkTextBuffer* buffer = GtkTextBufferOf(control);
  // Held, so that the watch can always let go of it, even after the control is gone.
  g_object_ref(buffer);
  m_buffer = buffer;
  g_signal_connect(buffer, "changed", G_CALLBACK(OnBufferChanged), this);
  g_signal_connect(buffer, "apply-tag", G_CALLBACK(OnTagChanged), this);
  g_signal_connect(buffer, "remove-tag", G_CALLBACK(OnTagChanged), this);
}

ControlChangeWatch::~ControlChangeWatch() {
  g_signal_handlers_disconnect_by_data(m_buffer, this);
  g_object_unref(m_buffer);
}

#else

ControlChangeWatch::ControlChangeWatch(wxTextCtrl&) {}
ControlChangeWatch::~ControlChangeWatch() = default;

#endif
