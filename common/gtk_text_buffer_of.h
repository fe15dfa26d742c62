#pragma once

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/textctrl.h>

// The text buffer behind a multi-line text control: the control's widget is a scrolled
// window around the text view.
inline GtkTextBuffer* GtkTextBufferOf(wxTextCtrl& control) {
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(control.GetHandle()));
  return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
}
#endif
