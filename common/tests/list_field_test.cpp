#include "list_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "cp1252.h"
#include "gui_test.h"
#include "reliability_testing.h"
#include "window_placement.h"

namespace {

// A frame holding one list field, which gets its list before it is shown, as the programs'
// windows fill their fields from the option file.
class ListFieldTest : public testing::Test {
 protected:
  wxTextCtrl& OpenField(const std::string& list, const wxSize& size = wxSize(152, 36)) {
    m_frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(1250, 200));
    wxTextCtrl* field = NewListField(m_frame, size, ListLines::Wrap);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(field);
    m_frame->SetSizer(sizer);
    ShowListText(*field, list);
    m_frame->Layout();
    KeepCreatedPosition(*m_frame);
    m_frame->Show();
    YieldFor(std::chrono::milliseconds(300));
    return *field;
  }

  void CloseField() {
    if (m_frame != nullptr) {
      m_frame->Destroy();
      m_frame = nullptr;
      YieldFor(std::chrono::milliseconds(50));
    }
  }

  void TearDown() override { CloseField(); }

 private:
  wxFrame* m_frame = nullptr;
};

// The paragraphs the field shows: its text cut at line feeds and paragraph separators.
std::vector<std::wstring> ShownParagraphs(const wxTextCtrl& field) {
  std::vector<std::wstring> paragraphs(1);
  const wxString text = field.GetValue();
  for (wchar_t c : text.ToStdWstring()) {
    if (c == L'\n' || c == 0x2029) {
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += c;
    }
  }
  return paragraphs;
}

}  // namespace

TEST_F(ListFieldTest, AnOrdinaryListSetBeforeTheFieldIsShownWrapsAsItIs) {
  StandardErrorCapture errors;
  const std::string list = LongWordList(300);

  wxTextCtrl& field = OpenField(list);

  EXPECT_TRUE(WrapsWithinItsWidth(field));
  EXPECT_EQ(cp1252::ToBytes(field.GetValue()), list) << "an ordinary list is shown as it is";
  EXPECT_EQ(ListText(field), list);
  // A field of two lines holds no scroll bar of the theme's size.
  EXPECT_EQ(errors.Text(), "");
}

// However the list runs, the field gives back exactly the list it was given, and shows it in
// paragraphs of at most kListParagraphBytes wherever a blank allows.
TEST_F(ListFieldTest, ALongListIsShownInShortParagraphsAndReadBackWhole) {
  const std::size_t limit = kListParagraphBytes;
  const std::string exactlyTheLimit = LongWordList(5000).substr(0, limit - 1) + "z";
  const std::string longWord(limit + 10, 'x');
  const struct {
    const char* what;
    std::string list;
    std::size_t longestParagraph;
    bool shownAsItIs;
  } cases[] = {
      {"10,000 words", LongWordList(10000), limit, false},
      {"exactly the limit", exactlyTheLimit, limit, true},
      {"one byte more", exactlyTheLimit + "z", limit, false},
      {"a word longer than the limit", "ab " + longWord + " cd " + LongWordList(3000),
       longWord.size(), false},
      {"lines each within the limit",
       LongWordList(400) + "\n" + LongWordList(400) + "\n" + LongWordList(400), limit, true},
      {"double, leading and trailing blanks, Windows-1252 letters",
       " \xE9t\xE9  \x9C"
       "uvre " +
           LongWordList(5000) + "  ",
       limit, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Wide, as GTK wraps a word longer than a line slowly, a letter at a time.
    wxTextCtrl& field = OpenField(c.list, wxSize(1200, 60));

    EXPECT_EQ(ListText(field), c.list);
    EXPECT_EQ(cp1252::ToBytes(field.GetValue()) == c.list, c.shownAsItIs);
    std::size_t longest = 0;
    for (const std::wstring& paragraph : ShownParagraphs(field)) {
      longest = std::max(longest, paragraph.size());
    }
    EXPECT_LE(longest, c.longestParagraph);
    CloseField();
  }
}
