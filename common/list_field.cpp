#include "list_field.h"

#include <algorithm>
#include <vector>

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include "theme_rule.h"
#endif

#include "cp1252.h"
#include "edit_text_ctrl.h"

namespace {

constexpr wchar_t kParagraphEnd = 0x2029;

#ifdef __WXGTK__
// GTK lays a wrapped text out as soon as it is set, also before the field has its width, and
// again once it has it: 10,000 words took 4.7 s to set, against 0.4 s in a field that wraps
// only once GTK has given it its width. So the field starts without wrapping and wraps then.
void WrapOnceSized(GtkWidget* view, GdkRectangle*, gpointer data) {
  auto* field = static_cast<wxTextCtrl*>(data);
  field->SetWindowStyleFlag(field->GetWindowStyleFlag() & ~wxHSCROLL);
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(WrapOnceSized), data);
}

// The theme's slider is 40 pixels long and more than a list field of two lines holds: GTK
// fails an assertion at every drawing of such a field's scroll bar.
void ShortenScrollBarSlider(wxTextCtrl& field) {
  static GtkStyleProvider* const rule = NewThemeRule("scrollbar slider { min-height: 12px; }");
  AddThemeRule(gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(field.GetHandle())), rule);
}
#endif

// The blanks that end a paragraph: in every line longer than the limit, the last blank that
// keeps each paragraph within it, or the first one after it when a single word is longer.
std::vector<std::size_t> ParagraphEnds(const std::string& list) {
  std::vector<std::size_t> ends;
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t lineEnd = std::min(list.find('\n', start), list.size());
    std::size_t blank = lineEnd;
    if (lineEnd - start > kListParagraphBytes) {
      blank = list.rfind(' ', start + kListParagraphBytes);
      if (blank == std::string::npos || blank < start) {
        blank = std::min(list.find(' ', start + kListParagraphBytes), lineEnd);
      }
      if (blank < lineEnd) {
        ends.push_back(blank);
      }
    }
    start = blank + 1;
  }
  return ends;
}

}  // namespace

wxTextCtrl* NewListField(wxWindow* parent, const wxSize& size, ListLines lines,
                         const wxString& name) {
#ifdef __WXGTK__
  const long style = wxTE_MULTILINE | wxHSCROLL;
#else
  const long style = lines == ListLines::Wrap ? wxTE_MULTILINE : wxTE_MULTILINE | wxHSCROLL;
#endif
  auto* field = new EditTextCtrl(parent, wxID_ANY, wxString(), size, style, name);
#ifdef __WXGTK__
  ShortenScrollBarSlider(*field);
  if (lines == ListLines::Wrap) {
    g_signal_connect(gtk_bin_get_child(GTK_BIN(field->GetHandle())), "size-allocate",
                     G_CALLBACK(WrapOnceSized), field);
  }
#endif
  return field;
}

void ShowListText(wxTextCtrl& field, const std::string& list) {
  wxString text = cp1252::FromBytes(list);
  for (std::size_t end : ParagraphEnds(list)) {
    text[end] = kParagraphEnd;
  }
  field.SetValue(text);
}

std::string ListText(const wxTextCtrl& field) {
  wxString text = field.GetValue();
  text.Replace(wxString(kParagraphEnd), " ");
  return cp1252::ToBytes(text);
}
