#include "native_style.h"

#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace {

// Above the toolkit's own styles, which carry the background colours set on controls.
const guint kPriority = GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1;

// Each style is parsed once and lives as long as the program.
GtkStyleProvider* NewStyle(const char* css) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  return GTK_STYLE_PROVIDER(provider);
}

void AddStyle(GtkWidget* widget, GtkStyleProvider* style) {
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), style, kPriority);
}

}  // namespace

void MakeCompact(wxTextCtrl* field) {
  static GtkStyleProvider* const style = NewStyle("entry { padding: 0 2px; min-height: 0; }");
  AddStyle(field->GetHandle(), style);
}

void KeepCheckMarkVisible(wxCheckBox* box) {
  static GtkStyleProvider* const style =
      NewStyle("check { background-color: white; background-image: none; color: #202020; }");
  AddStyle(box->GetHandle(), style);
}

// The tool buttons are windows of their own inside the bar, so the style reaches them through
// a class given to the bar.
void MakeCompact(wxToolBar* bar) {
  static const bool installed = [] {
    gtk_style_context_add_provider_for_screen(
        gdk_screen_get_default(),
        NewStyle(".compact-bar, .compact-bar toolbar { padding: 0; }"
                 ".compact-bar button { padding: 1px; }"),
        kPriority);
    return true;
  }();
  (void)installed;
  gtk_style_context_add_class(gtk_widget_get_style_context(bar->GetHandle()), "compact-bar");
}
