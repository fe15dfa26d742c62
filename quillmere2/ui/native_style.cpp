#include "native_style.h"

#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "theme_rule.h"

void MakeCompact(wxTextCtrl* field) {
  // Each rule is parsed once and lives as long as the program.
  static GtkStyleProvider* const style = NewThemeRule("entry { padding: 0 2px; min-height: 0; }");
  AddThemeRule(field->GetHandle(), style);
}

void KeepCheckMarkVisible(wxCheckBox* box) {
  static GtkStyleProvider* const style =
      NewThemeRule("check { background-color: white; background-image: none; color: #202020; }");
  AddThemeRule(box->GetHandle(), style);
}

// The tool buttons are windows of their own inside the bar, so the style reaches them through
// a class given to the bar.
void MakeCompact(wxToolBar* bar) {
  static const bool installed = [] {
    gtk_style_context_add_provider_for_screen(
        gdk_screen_get_default(),
        NewThemeRule(".compact-bar, .compact-bar toolbar { padding: 0; }"
                     ".compact-bar button { padding: 1px; }"),
        kThemeRulePriority);
    return true;
  }();
  (void)installed;
  gtk_style_context_add_class(gtk_widget_get_style_context(bar->GetHandle()), "compact-bar");
}
