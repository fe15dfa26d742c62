/*
 * Checks the About and Help dialogs that the main window opens from its Help menu. The fixture
 * moves the shown window to a known corner. Each test then sends a menu command straight to the
 * window's event handler, and code runs while the modal dialog is up to inspect it and close it.
 * That code is either a callback queued with CallAfter or the toolkit's dialog testing hook with
 * ExpectDialog. ExpectFixedDialog and ChildrenOf hold the checks both dialogs share: exact
 * position, least size, a frame that cannot be resized, no buttons, and static texts shown whole.
 */
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include "about_dialog.h"
#include "cp1252.h"
#include "expect_dialog.h"
#include "help_dialog.h"
#include "help_texts.h"
#include "main_window_fixture.h"
#include "window_ids.h"

namespace {

// Collects the direct children of the window that are of the given control type, in the toolkit's
// child order. Grandchildren are not searched, and an empty vector comes back when nothing
// matches.
template <class Control>
std::vector<Control*> ChildrenOf(const wxWindow& window) {
  std::vector<Control*> found;
  for (wxWindow* child : window.GetChildren()) {
    // dynamic_cast gives nullptr for a child of another kind, so such children are skipped.
    if (auto* control = dynamic_cast<Control*>(child)) {
      found.push_back(control);
    }
  }
  return found;
}

// The dialog keeps at least its size and grows only as far as its texts need to show
// whole in the toolkit's fonts.
void ExpectFixedDialog(const wxDialog& dialog, const wxPoint& position, const wxSize& size) {
  // The dialog must be top-level with no parent window, and must sit exactly at the given screen
  // position.
  EXPECT_EQ(dialog.GetParent(), nullptr);
  EXPECT_EQ(dialog.GetPosition(), position);
  EXPECT_GE(dialog.GetSize().x, size.x);
  EXPECT_GE(dialog.GetSize().y, size.y);
  // Each dimension either stays at the given size or, when the texts need more room, equals the
  // best size the toolkit computes. A size in between fails: with width 350 and a best width of
  // 372, only 350 or 372 pass.
  EXPECT_TRUE(dialog.GetSize().x == size.x || dialog.GetSize().x == dialog.GetBestSize().x);
  EXPECT_TRUE(dialog.GetSize().y == size.y || dialog.GetSize().y == dialog.GetBestSize().y);
  for (const wxStaticText* text : ChildrenOf<wxStaticText>(dialog)) {
    const wxRect shown = text->GetRect();
    EXPECT_GE(shown.width, text->GetBestSize().x);
    EXPECT_GE(shown.height, text->GetBestSize().y);
    // Each text must end inside the client area, so no line is cut off at the bottom.
    EXPECT_LE(shown.GetBottom(), dialog.GetClientSize().y);
  }
  EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
  // Neither dialog may carry a button; both are closed by their close box or by Escape.
  EXPECT_TRUE(ChildrenOf<wxButton>(dialog).empty());
}

}  // namespace

class DialogsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // Moving to 210,130 makes the expected dialog corners follow from it: About at 360,230 and
    // Help at 260,180, that is, this corner plus 150,100 and plus 50,50.
    OpenShownWindow().Move(210, 130);
    // Later checks compare against this corner, so the test waits until the reported position has
    // actually changed.
    ASSERT_TRUE(YieldUntil([this] { return Window().GetPosition() == wxPoint(210, 130); }));
  }

  // Processes the menu command synchronously, as choosing the item would, without opening the
  // menu. The command returns only after any modal dialog it shows has closed.
  void ChooseMenuItem(int id) {
    wxCommandEvent item(wxEVT_MENU, id);
    Window().GetEventHandler()->ProcessEvent(item);
  }
};

TEST_F(DialogsTest, TheDialogsShowWhereTheyArePlacedAndEscapeClosesThem) {
  struct Case {
    int menuItem;
    wxPoint offset;
  };
  // The offset is where each dialog must show, measured from the window's corner.
  for (const Case& c : {Case{ID_SHOW_ABOUT, {150, 100}}, Case{ID_SHOW_HELP, {50, 50}}}) {
    wxPoint shownAt;
    // Queued before the menu command so that it runs inside the dialog's modal loop. The dialog is
    // read and closed from there, and ChooseMenuItem returns once Escape has ended it.
    Window().CallAfter([&shownAt] {
      wxDialog* dialog = ShownModalDialog();
      ASSERT_TRUE(dialog);
      shownAt = PositionOnDisplay(*dialog);
      EXPECT_TRUE(EscapeEndsModal(*dialog)) << "Escape did not close the dialog";
    });
    ChooseMenuItem(c.menuItem);
    // If the callback never ran, shownAt keeps its default of 0,0, and this check fails.
    EXPECT_EQ(shownAt, Window().GetPosition() + c.offset) << c.menuItem;
  }
}

TEST_F(DialogsTest, AboutOpensBelowRightOfTheWindowWithTheReleaseAndTheProductLink) {
  // Set inside the check, so the test also fails if the check never ran.
  bool checked = false;
  wxTEST_DIALOG(ChooseMenuItem(ID_SHOW_ABOUT), ExpectDialog<AboutDialog>([&](AboutDialog& about) {
                  checked = true;
                  ExpectFixedDialog(about, wxPoint(360, 230), wxSize(350, 170));
                  EXPECT_EQ(about.GetTitle(), "About ...");
                  const auto texts = ChildrenOf<wxStaticText>(about);
                  ASSERT_EQ(texts.size(), 1u);
                  // The label is turned into bytes by cp1252::ToBytes so that it can be compared
                  // with byte strings.
                  const std::string release = cp1252::ToBytes(texts[0]->GetLabel());
                  // Only the middle of the label is pinned: the program name and the release, each
                  // on its own line, with text before and after.
                  EXPECT_NE(release.find("\nQuillmere\nRelease 1.02\n"), std::string::npos);
                  EXPECT_EQ(texts[0]->GetFont().GetPointSize(), 10);
                  const auto links = ChildrenOf<wxHyperlinkCtrl>(about);
                  ASSERT_EQ(links.size(), 1u);
                  EXPECT_EQ(links[0]->GetURL(), "https://quillmere.example.org/quillmere/?l=en");
                  // The shown link is the address without its scheme.
                  EXPECT_EQ(links[0]->GetLabel(), "quillmere.example.org/quillmere/?l=en");
                  EXPECT_EQ(links[0]->GetFont().GetPointSize(), 10);
                }));
  EXPECT_TRUE(checked);
}

TEST_F(DialogsTest, HelpOpensBelowRightOfTheWindowWithItsThreeTexts) {
  bool checked = false;
  wxTEST_DIALOG(ChooseMenuItem(ID_SHOW_HELP), ExpectDialog<HelpDialog>([&](HelpDialog& help) {
                  checked = true;
                  ExpectFixedDialog(help, wxPoint(260, 180), wxSize(730, 690));
                  EXPECT_EQ(help.GetTitle(), "Help");
                  const auto texts = ChildrenOf<wxStaticText>(help);
                  ASSERT_EQ(texts.size(), 3u);
                  // ChildrenOf returns the texts in child order, so the i-th text must hold the
                  // i-th help text.
                  const char* expected[] = {kHelpText1, kHelpText2, kHelpText3};
                  for (std::size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(cp1252::ToBytes(texts[i]->GetLabel()), expected[i]) << i;
                    EXPECT_EQ(texts[i]->GetFont().GetPointSize(), 10) << i;
                  }
                  // The second text must name the parameter file that the main window reads and
                  // writes in the working directory.
                  EXPECT_NE(cp1252::ToBytes(texts[1]->GetLabel()).find("Quillmere.txt"),
                            std::string::npos);
                }));
  EXPECT_TRUE(checked);
}
