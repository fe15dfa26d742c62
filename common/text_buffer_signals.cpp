/*
 * Keeps a reference to a control's GTK buffer and connects handlers with the watcher as their
 * data, so the destructor can disconnect them all by that pointer and then release the buffer.
 */
#include "text_buffer_signals.h"

#include "gtk_text_buffer_of.h"

TextBufferSignals::TextBufferSignals(wxTextCtrl& control, gpointer watcher)
    : m_buffer(GtkTextBufferOf(control)), m_watcher(watcher) {
  g_object_ref(m_buffer);
}

TextBufferSignals::~TextBufferSignals() {
  g_signal_handlers_disconnect_by_data(m_buffer, m_watcher);
  g_object_unref(m_buffer);
}

void TextBufferSignals::Connect(const char* signal, GCallback handler) {
  g_signal_connect(m_buffer, signal, handler, m_watcher);
}
