// The section help boxes, the help page and the About dialog.
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "expect_dialog.h"
#include "frame_about.h"
#include "frame_main_fixture.h"
#include "ids.h"
#include "person.h"
#include "stand_in_browser.h"
#include "toolkit_values.h"

namespace {

// Brings a window of the settings panel into view, as a person scrolls to it.
void ScrollIntoView(wxScrolledWindow& panel, wxWindow& window) {
  // Scrolled to the top first so the offset measured next is from the panel's start, not from
  // where it was left.
  panel.Scroll(0, 0);
  const int top = window.GetScreenPosition().y - panel.GetScreenPosition().y;
  // The panel scrolls 10 pixels a unit: a button 437 pixels down gives Scroll(0, 43).
  panel.Scroll(0, top / 10);
}

TEST_F(FrameMainTest, EachHelpButtonShowsItsSectionsHelp) {
  const struct {
    int buttonId;
    const char* caption;
  } sections[] = {
      {ID_SKIP_HELP, "Help : Words to skip"},
      {ID_SAME_HELP, "Help : Similar words"},
      {ID_CLOSE_HELP, "Help : Close repetitions"},
      {ID_DISTANT_HELP, "Help : Distant repetitions"},
      {ID_WORDS_HELP, "Help : Search for words"},
      {ID_PHRASES_HELP, "Help : Search for phrases"},
      {ID_HIDDEN_HELP, "Help : Temporary hidden repetitions"},
  };
  CreateFrame();
  ShowFrame();
  Person person;
  for (const auto& section : sections) {
    SCOPED_TRACE(section.caption);
    // Looked up under the settings panel, where the section's button has this id.
    wxWindow* button = wxWindow::FindWindowById(section.buttonId, &SettingsPanel());
    ASSERT_NE(button, nullptr);
    ScrollIntoView(SettingsPanel(), *button);
    ShownMessage shown;
    wxTEST_DIALOG(
        {
          person.ClickWindow(*button, wxPoint(7, 7));
          YieldUntil([&] { return shown.times > 0; });
        },
        ExpectMessage(shown));

    EXPECT_EQ(shown.caption, section.caption);
    // A button's id is the id of its help text.
    EXPECT_EQ(shown.message, UiText(section.buttonId));
    // A question box with a lone OK: neither Yes/No nor Cancel.
    EXPECT_TRUE(shown.style & wxICON_QUESTION);
    EXPECT_FALSE(shown.style & (wxYES_NO | wxCANCEL));
  }
}

// What the About dialog holds, read while it is up.
struct AboutContents {
  int times = 0;
  wxString title;
  wxRect rect;
  wxString text;
  int textPoints = 0;
  wxString linkLabel;
  wxString linkAddress;
  int linkPoints = 0;

  // Takes the title and rectangle, then the label of each hyperlink and static text child; if
  // there are several of a kind, the last one wins.
  void Read(FrameAbout& dialog) {
    title = dialog.GetTitle();
    rect = dialog.GetRect();
    for (wxWindow* child : dialog.GetChildren()) {
      if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(child)) {
        linkLabel = link->GetLabel();
        linkAddress = link->GetURL();
        linkPoints = link->GetFont().GetPointSize();
      } else if (auto* label = dynamic_cast<wxStaticText*>(child)) {
        text = label->GetLabel();
        textPoints = label->GetFont().GetPointSize();
      }
    }
  }
};

// Expects the About dialog, notes in `contents` what it holds and closes it.
ExpectDialog<FrameAbout> ExpectAbout(AboutContents& contents) {
  // Reads the dialog as it comes up, then ends it with wxID_CANCEL.
  return ExpectDialog<FrameAbout>(
      [&contents](FrameAbout& about) {
        ++contents.times;
        contents.Read(about);
      },
      wxID_CANCEL);
}

TEST_F(FrameMainTest, AboutShowsTheVersionCreditsAndSiteCentredOnTheScreen) {
  CreateFrame();
  // Away from the middle, so a dialog centred on its parent would show it.
  m_frame->Move(0, 0);
  ShowFrame();
  AboutContents first;
  AboutContents second;
  // The About command is sent twice in one block; the two expectations answer the two dialogs in
  // order, so the second must open afresh after the first closes.
  wxTEST_DIALOG(
      {
        for (int i = 0; i < 2; ++i) {
          wxCommandEvent about(wxEVT_MENU, ID_ABOUT);
          m_frame->ProcessWindowEvent(about);
        }
      },
      ExpectAbout(first), ExpectAbout(second));

  EXPECT_EQ(first.times, 1);
  EXPECT_EQ(second.times, 1);
  EXPECT_EQ(first.title, "About...");
  EXPECT_EQ(first.rect.GetSize(), wxSize(350, 200));
  // Centred on display 0's client area, to within a pixel on each axis.
  const wxRect screen = wxDisplay(0u).GetClientArea();
  EXPECT_NEAR(first.rect.GetLeft() - screen.GetLeft(), screen.GetRight() - first.rect.GetRight(),
              1);
  EXPECT_NEAR(first.rect.GetTop() - screen.GetTop(), screen.GetBottom() - first.rect.GetBottom(),
              1);
  EXPECT_EQ(first.text,
            "\nQuillmere 2 \nv2.029\n\nDesign and development: the Quillmere team\n"
            "Testing: the writers who tried it\nIcons: drawn for Quillmere\n\nMore informations:");
  EXPECT_EQ(first.textPoints, 10);
  // The link shows the same text as its address, UI text 67.
  EXPECT_EQ(first.linkLabel, UiText(67));
  EXPECT_EQ(first.linkAddress, UiText(67));
  EXPECT_EQ(first.linkPoints, 10);
  EXPECT_EQ(second.text, first.text);
}

// The About dialog has no button; as on the original platform, Escape closes it.
TEST_F(FrameMainTest, EscapeClosesTheAboutDialog) {
  CreateFrame();
  ShowFrame();
  bool closed = false;
  // ProcessWindowEvent below does not return while the dialog is modal, so the check is queued
  // with CallAfter to run inside the dialog's loop.
  m_frame->CallAfter([&closed] {
    auto* about = dynamic_cast<FrameAbout*>(ShownModalDialog());
    ASSERT_TRUE(about);
    // Whatever EscapeEndsModal reports is kept for the check after the dialog is gone.
    closed = EscapeEndsModal(*about);
  });
  wxCommandEvent about(wxEVT_MENU, ID_ABOUT);
  m_frame->ProcessWindowEvent(about);
  EXPECT_TRUE(closed) << "Escape did not close the About dialog";
}

TEST_F(FrameMainTest, HelpOpensTheHelpPageInTheBrowser) {
  // Stands in for the browser and notes the address it is asked to open.
  StandInBrowser browser;
  CreateFrame();

  wxCommandEvent help(wxEVT_MENU, ID_HELP);
  m_frame->ProcessWindowEvent(help);

  // The help page is UI text 3; on failure the address actually opened is printed.
  EXPECT_TRUE(YieldUntil([&] { return browser.OpenedAddress() == UiText(3); }))
      << browser.OpenedAddress();
}

}  // namespace
