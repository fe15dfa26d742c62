#pragma once

#include <cstddef>
#include <string>

#include <wx/textctrl.h>

// A multi-line field that holds a list: words separated by blanks (the words to skip, to
// search, to hide or to forget), whose lines wrap, or phrases one a line, which scroll sideways.
//
// GTK lays a paragraph out whole, and the cost of wrapping one grows faster than its length:
// a keystroke in a wrapped paragraph of 16 KB takes about 40 ms, of 64 KB 150 to 300 ms, and
// 100,000 words (900 KB) as one paragraph take seconds to show; a paragraph of 50 MB takes
// gigabytes of layout, wrapped or not, and one too wide for GTK's coordinates (about two
// million pixels) is drawn with its letters over one another. A list that has a paragraph
// longer than kListParagraphBytes is therefore shown in paragraphs of at most that length:
// the blanks where a paragraph must end are shown as paragraph separators (U+2029, which no
// Windows-1252 text holds) and read back as the blanks they stand for, so the list, its file
// and the analysis stay the same to the byte.
inline constexpr std::size_t kListParagraphBytes = 16 * 1024;

enum class ListLines { Wrap, ScrollSideways };

// An empty list field of that size; `name` is the toolkit's window name.
wxTextCtrl* NewListField(wxWindow* parent, const wxSize& size, ListLines lines,
                         const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

// The list (Windows-1252 bytes) into the field, in paragraphs when it is long.
void ShowListText(wxTextCtrl& field, const std::string& list);

// The field's list, with the blanks shown as paragraph ends in place again.
std::string ListText(const wxTextCtrl& field);
