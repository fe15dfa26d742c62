#pragma once

#include <gtk/gtk.h>

class wxTextCtrl;

// The handlers that one watcher connects to the GTK buffer of a multi-line text control,
// all disconnected when it goes. The buffer is held, so that the watcher can always let go
// of it, even after the control is gone.
class TextBufferSignals {
 public:
  TextBufferSignals(wxTextCtrl& control, gpointer watcher);
  ~TextBufferSignals();
  TextBufferSignals(const TextBufferSignals&) = delete;
  TextBufferSignals& operator=(const TextBufferSignals&) = delete;

  // The handler gets the watcher as its data.
  void Connect(const char* signal, GCallback handler);
  GtkTextBuffer* Buffer() const { return m_buffer; }

 private:
  GtkTextBuffer* m_buffer;
  gpointer m_watcher;
};
