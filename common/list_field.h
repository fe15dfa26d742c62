#pragma once

#include <cstddef>
#include <string>

#include <wx/textctrl.h>

// A multi-line field that holds a list: words separated by blanks (the words to skip, to
// search, to hide or to forget), whose lines wrap, or phrases one a line, which scroll sideways.
// It edits as the editors do (EditTextCtrl): line ends come in as line feeds, and the writer's
// edits can be undone.
//
// GTK lays a paragraph out whole, and wrapping one costs more than its length: a keystroke
// in a wrapped paragraph of 16 KB takes about 40 ms, of 64 KB 150 to 300 ms; 100,000 words
// (900 KB) as one paragraph take seconds to show, and 50 MB gigabytes of layout, wrapped or
// not (a line too wide for GTK's coordinates, about two million pixels, is even drawn with its
// letters over one another). A list that has a line longer than kListParagraphBytes (about
// 500 words) is therefore shown in paragraphs of at most that length: the blanks where a
// paragraph ends are shown as paragraph separators (U+2029, which no Windows-1252 text holds)
// and read back as the blanks they stand for, so the list, its file and the analysis stay the
// same to the byte. The shorter the paragraphs, the sooner GTK has laid a long list out: a
// window with 100,000 words is shown and idle after 1.0 s in paragraphs of 4 KB, 1.2 to 1.7 s
// of 16 KB; one with 50 MB after 49 s, against 96 s.
inline constexpr std::size_t kListParagraphBytes = 4 * 1024;

enum class ListLines { Wrap, ScrollSideways };

// An empty list field of that size; `name` is the toolkit's window name.
wxTextCtrl* NewListField(wxWindow* parent, const wxSize& size, ListLines lines,
                         const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

// The list (Windows-1252 bytes) into the field, in paragraphs when it is long.
void ShowListText(wxTextCtrl& field, const std::string& list);

// The field's list, with the blanks shown as paragraph ends in place again.
std::string ListText(const wxTextCtrl& field);
