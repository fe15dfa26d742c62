#pragma once

#include <gtk/gtk.h>

// Corrections to the desktop theme where it would hide what a control shows, as style rules
// (CSS) given to the widgets they correct. They stand above the toolkit's own styles, which
// carry the colours set on controls.

inline constexpr guint kThemeRulePriority = GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1;

// A rule parsed from `css`, owned by the caller (a rule used by every control of a kind can
// live as long as the program).
inline GtkStyleProvider* NewThemeRule(const char* css) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  return GTK_STYLE_PROVIDER(provider);
}

// The widget keeps the rule as long as it lives.
inline void AddThemeRule(GtkWidget* widget, GtkStyleProvider* rule) {
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), rule, kThemeRulePriority);
}
