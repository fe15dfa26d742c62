// What a person sees of the main window: its parts, their sizes and how they share space.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "cp1252.h"
#include "frame_main_fixture.h"
#include "gui_test.h"
#include "ids.h"
#include "text_ctrl_custom.h"
#include "ui_texts.h"

namespace {

// Finds a bar by id among the frame's children; null if none is found or it is not a wxToolBar.
wxToolBar* ToolBar(wxWindow* frame, int id) {
  return wxDynamicCast(wxWindow::FindWindowById(id, frame), wxToolBar);
}

}  // namespace

TEST_F(FrameMainTest, StartsWithBothPanelsShownAndTheWelcomeText) {
  CreateFrame();

  // Both tools start pressed, seen both from the tool objects and from their bars.
  EXPECT_TRUE(SettingsTool().IsToggled());
  EXPECT_TRUE(TopListTool().IsToggled());
  EXPECT_TRUE(ToolBar(m_frame, ID_TOOLBAR_SETTINGS)->GetToolState(ID_SETTINGS));
  EXPECT_TRUE(ToolBar(m_frame, ID_TOOLBAR_TOP_LIST)->GetToolState(ID_TOP_LIST));
  EXPECT_TRUE(SettingsPanel().IsShown());
  EXPECT_TRUE(TopList().IsShown());
  // The welcome text is UI text 0, stored as CP1252 bytes and converted for the control.
  EXPECT_EQ(MainText().GetValue(), cp1252::FromBytes(GetUiText(0)));
  EXPECT_EQ(TopList().GetValue(), "");
  // The progress gauge counts to 100.
  EXPECT_EQ(Gauge().GetRange(), 100);
  EXPECT_EQ(m_frame->GetMinSize(), wxSize(900, 500));
  EXPECT_EQ(m_frame->GetTitle(), "Quillmere 2");
  // The three bars are child windows of the top row, not the frame's own tool bar.
  EXPECT_EQ(m_frame->GetToolBar(), nullptr);
  // Menu 1 holds Help then About, in that order.
  const wxMenu* help = m_frame->GetMenuBar()->GetMenu(1);
  EXPECT_EQ(help->FindItemByPosition(0)->GetId(), ID_HELP);
  EXPECT_EQ(help->FindItemByPosition(1)->GetId(), ID_ABOUT);
}

TEST_F(FrameMainTest, OpensCentredOnTheScreen) {
  CreateFrame();
  ShowFrame();
  // wxGetClientDisplayRect is the screen minus panels and bars, so centring is measured against
  // that, to a pixel on each side.
  const wxRect screen = wxGetClientDisplayRect();
  const wxRect window = m_frame->GetRect();
  EXPECT_EQ(window.GetSize(), wxSize(980, 730));
  EXPECT_NEAR(window.GetLeft() - screen.GetLeft(), screen.GetRight() - window.GetRight(), 1);
  EXPECT_NEAR(window.GetTop() - screen.GetTop(), screen.GetBottom() - window.GetBottom(), 1);
  // The position the display reports for the window matches what wx reports.
  EXPECT_EQ(PositionOnDisplay(*m_frame), window.GetPosition());
  // At this width the three actions fit their bar, none folded away behind its arrow.
  const wxToolBar* actions = ToolBar(m_frame, ID_TOOLBAR_ACTIONS);
  // A bar at least as wide as its best size shows every tool.
  EXPECT_GE(actions->GetSize().x, actions->GetBestSize().x);
}

TEST_F(FrameMainTest, AtItsNarrowestTheTopRowShowsEveryTool) {
  CreateFrame();
  ShowFrame();
  // 900 x 500 is the smallest size; the assert makes sure the window manager gave the width asked.
  m_frame->SetSize(m_frame->GetMinSize());
  YieldFor(std::chrono::milliseconds(300));
  ASSERT_EQ(m_frame->GetSize().x, 900);
  for (int id : {ID_TOOLBAR_SETTINGS, ID_TOOLBAR_ACTIONS, ID_TOOLBAR_TOP_LIST}) {
    const wxToolBar* bar = ToolBar(m_frame, id);
    EXPECT_GE(bar->GetSize().x, bar->GetBestSize().x) << id;
    // Each bar ends inside the client area: its right edge is at most the last client column.
    EXPECT_LE(bar->GetRect().GetRight(), m_frame->GetClientSize().x - 1) << id;
  }
  // A window manager's frame takes a few pixels of the 900 (2 under openbox), which the
  // action bar, the one that stretches, must be able to spare.
  const wxToolBar* actions = ToolBar(m_frame, ID_TOOLBAR_ACTIONS);
  // The spare width of the action bar beyond its best size.
  EXPECT_GE(actions->GetSize().x - actions->GetBestSize().x, 2);
}

// Lists long enough to wrap (or to run past their field) show the fields' scroll bars, at the
// window's smallest size and around it, with the panel scrolled to its end and either panel
// hidden and shown again.
TEST_F(FrameMainTest, WithLongListsAtItsSmallestAndAroundItTheWindowRaisesNoToolkitWarning) {
  CreateFrame();
  std::string words;
  std::string phrases;
  // Forty entries each, enough to wrap in the fields or run past them.
  for (int i = 0; i < 40; ++i) {
    words += "word" + std::to_string(i) + " ";
    phrases += "a phrase of its own number " + std::to_string(i) + "\n";
  }
  for (wxTextCtrl* field :
       {&SkipWordsCtrl(), &WordsListCtrl(), &WordsPartsListCtrl(), &HiddenWordsCtrl()}) {
    field->ChangeValue(words);
  }
  PhrasesListCtrl().ChangeValue(phrases);
  // Capture starts before the window shows, so warnings raised while it first lays out are caught
  // too.
  StandardErrorCapture errors;
  ShowFrame();
  // Scrolled to the end before the resizes, so they lay out a scrolled panel.
  SettingsPanel().Scroll(0, 500);

  // 1 x 1 goes below the minimum and must be raised to 900 x 500; the sizes after it nudge past
  // the minimum by a pixel or a few, and the last 1 x 1 shrinks back from the full size.
  for (const wxSize asked : {wxSize(1, 1), wxSize(900, 500), wxSize(901, 501), wxSize(905, 510),
                             wxSize(950, 600), wxSize(980, 730), wxSize(1, 1)}) {
    const wxSize got = ResizeOnScreen(*m_frame, asked);
    const std::string where = std::to_string(asked.x) + " x " + std::to_string(asked.y);
    // The window never goes below the minimum, whatever is asked.
    EXPECT_GE(got.x, std::max(asked.x, 900)) << where;
    EXPECT_GE(got.y, std::max(asked.y, 500)) << where;
    // The gauge keeps to the last client row at every size.
    EXPECT_EQ(Gauge().GetRect().GetBottom(), m_frame->GetClientSize().y - 1) << where;
  }
  for (const auto& [barId, toolId] :
       {std::pair{ID_TOOLBAR_SETTINGS, ID_SETTINGS}, std::pair{ID_TOOLBAR_TOP_LIST, ID_TOP_LIST}}) {
    wxToolBar* bar = ToolBar(m_frame, barId);
    for (bool pressed : {false, true}) {
      // ToggleTool changes the look only; the click event is sent by hand so the frame hides or
      // shows the panel.
      bar->ToggleTool(toolId, pressed);
      wxCommandEvent click(wxEVT_TOOL, toolId);
      bar->GetEventHandler()->ProcessEvent(click);
      YieldFor(std::chrono::milliseconds(200));
    }
  }
  // Any toolkit warning on standard error fails the test.
  EXPECT_EQ(errors.Text(), "");
}

TEST_F(FrameMainTest, TheSettingsToolHidesAndShowsThePanel) {
  CreateFrame();
  ShowFrame();
  const int editorWidth = MainText().GetSize().x;
  wxToolBar* bar = ToolBar(m_frame, ID_TOOLBAR_SETTINGS);

  // Released first, then pressed again: hidden, the panel leaves its width to the editor; shown
  // again, the editor goes back to its first width.
  for (bool pressed : {false, true}) {
    bar->ToggleTool(ID_SETTINGS, pressed);
    wxCommandEvent click(wxEVT_TOOL, ID_SETTINGS);
    bar->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(SettingsPanel().IsShown(), pressed);
    EXPECT_EQ(MainText().GetSize().x > editorWidth, !pressed);
  }
}

// The panel's scroll bar stands beside the sections, which show whole, and the panel keeps
// that width at every layout, so the editor's text does not wrap anew.
TEST_F(FrameMainTest, TheSettingsPanelKeepsOneWidthBesideItsScrollBar) {
  CreateFrame();
  ShowFrame();
  YieldFor(std::chrono::milliseconds(300));
  const int editorX = MainText().GetPosition().x;
  // The sizer's minimum width is what the sections need to show whole.
  const int sectionsWidth = SettingsPanel().GetSizer()->GetMinSize().x;
  // The panel must be taller inside than it shows, or there would be no scroll bar to stand
  // beside.
  ASSERT_GT(SettingsPanel().GetVirtualSize().y, SettingsPanel().GetClientSize().y);
  // The client width, which excludes the scroll bar, equals the sections' width: the bar takes
  // room of its own rather than covering them.
  EXPECT_EQ(SettingsPanel().GetClientSize().x, sectionsWidth);
  EXPECT_GT(editorX, sectionsWidth);

  const auto toggleTopList = [this](bool pressed) {
    wxToolBar* bar = ToolBar(m_frame, ID_TOOLBAR_TOP_LIST);
    bar->ToggleTool(ID_TOP_LIST, pressed);
    wxCommandEvent click(wxEVT_TOOL, ID_TOP_LIST);
    bar->GetEventHandler()->ProcessEvent(click);
  };
  struct Relayout {
    const char* what;
    std::function<void()> make;
  };
  // Two layouts that must leave the panel's width and the editor's left edge unchanged.
  const Relayout relayouts[] = {
      {"wider window", [this] { m_frame->SetSize(m_frame->GetSize() + wxSize(40, 0)); }},
      {"top list hidden and shown", [&] {
         toggleTopList(false);
         toggleTopList(true);
       }}};
  for (const Relayout& relayout : relayouts) {
    relayout.make();
    YieldFor(std::chrono::milliseconds(300));
    EXPECT_EQ(MainText().GetPosition().x, editorX) << relayout.what;
    EXPECT_EQ(SettingsPanel().GetClientSize().x, sectionsWidth) << relayout.what;
  }
}

TEST_F(FrameMainTest, SettingsPanelScrollsVerticallyAndFramesItsSections) {
  CreateFrame();
  ShowFrame();
  int unitX = -1;
  int unitY = -1;
  SettingsPanel().GetScrollPixelsPerUnit(&unitX, &unitY);
  // No horizontal units, so the panel does not scroll sideways; vertically each unit is 10 pixels.
  EXPECT_EQ(unitX, 0);
  EXPECT_EQ(unitY, 10);
  EXPECT_GT(SettingsPanel().GetVirtualSize().y, SettingsPanel().GetClientSize().y);
  const wxWindow* firstSection = SkipCheck().GetParent();
  // The first section is a child panel, set 5 pixels in and 3 down in the scrolled panel.
  EXPECT_EQ(firstSection->GetPosition(), wxPoint(5, 3));
}

// Each section: its help button at the right end of the title row, the title bold, and for
// the sections without a switch of their own a title band on the colour of their kind.
TEST_F(FrameMainTest, SectionTitlesCarryTheirKindColours) {
  CreateFrame();
  struct Section {
    int helpId;
    int titleId;
    wxColour band;  // none for a check-box title
  };
  const std::vector<Section> sections = {
      {ID_SKIP_HELP, ID_SKIP_CHECK, wxNullColour},
      {ID_SAME_HELP, ID_SAME_CHECK, wxNullColour},
      {ID_CLOSE_HELP, ID_CLOSE_CHECK, wxColour(255, 255, 140)},
      {ID_DISTANT_HELP, ID_DISTANT_CHECK, wxColour(180, 255, 180)},
      {ID_WORDS_HELP, ID_WORDS_CHECK, wxColour(180, 230, 255)},
      {ID_PHRASES_HELP, ID_PHRASES_CHECK, wxColour(220, 200, 255)},
      {ID_HIDDEN_HELP, 57, wxColour(235, 235, 233)},
  };
  ShowFrame();
  for (const Section& section : sections) {
    SCOPED_TRACE(section.helpId);
    const wxWindow* help = wxWindow::FindWindowById(section.helpId, &SettingsPanel());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetSize(), wxSize(14, 14));
    const wxWindow* panel = help->GetParent();
    // The title is taken as the first child of the panel holding the help button.
    const wxWindow* title = panel->GetChildren().GetFirst()->GetData();
    EXPECT_EQ(title->GetLabel(), cp1252::FromBytes(GetUiText(section.titleId)));
    EXPECT_EQ(title->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // The help button ends at the panel's last client column.
    EXPECT_EQ(help->GetRect().GetRight(), panel->GetClientSize().x - 1);
    if (section.band.IsOk()) {
      EXPECT_EQ(title->GetBackgroundColour(), section.band);
      // The band runs right up to the help button, leaving no gap.
      EXPECT_EQ(title->GetRect().GetRight() + 1, help->GetPosition().x);
    } else {
      // Without a band the title is the section's check box itself, so its id is the switch's id.
      EXPECT_EQ(title->GetId(), section.titleId);
    }
  }
}

TEST_F(FrameMainTest, NumberFieldsAreEightPixelsACharacterAndRefuseMore) {
  CreateFrame();
  struct Field {
    wxTextCtrl* ctrl;
    int characters;
  };
  const std::vector<Field> fields = {
      {&SkipNbLettersMinCtrl(), 2}, {&SkipNbLettersMaxCtrl(), 2}, {&SameNbLettersCtrl(), 2},
      {&SamePercentCtrl(), 3},      {&CloseDistanceCtrl(), 4},    {&DistantDistanceCtrl(), 5},
      {&DistantNbCtrl(), 2},        {&WordsLetterMinCtrl(), 2},   {&WordsLetterMaxCtrl(), 2},
  };
  // Starts from the options in the controls and switches the words section on as well before
  // showing.
  Configuration everySectionOn = CollectConfiguration();
  everySectionOn.m_wordsActive = 1;
  ApplyConfiguration(everySectionOn);
  ShowFrame();
  wxUIActionSimulator keyboard;
  keyboard.MouseMove(m_frame->GetScreenPosition() + wxPoint(400, 300));

  for (const Field& field : fields) {
    SCOPED_TRACE(field.characters);
    // Eight pixels a character plus eight, 17 high: a 4-character field is 40 x 17.
    EXPECT_EQ(field.ctrl->GetSize(), wxSize(8 * field.characters + 8, 17));
    field.ctrl->ChangeValue("");
    field.ctrl->SetFocus();
    // Keys go to the focused window, so typing waits until focus has moved.
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == field.ctrl; }));
    keyboard.Text("1234567");
    // Seven digits are typed; only the first ones fit, "123" for a 3-character field.
    const wxString expected = wxString("1234567").Left(field.characters);
    // The wait's result is not checked; the expectation below reports a field that never settled.
    YieldUntil([&] { return field.ctrl->GetValue() == expected; });
    EXPECT_EQ(field.ctrl->GetValue(), expected);
  }
}

TEST_F(FrameMainTest, APasteKeepsWhatFitsInANumberField) {
  CreateFrame();
  ShowFrame();
  wxTextCtrl* field = &SamePercentCtrl();
  field->ChangeValue("7");
  field->SetInsertionPointEnd();
  {
    // The locker opens the clipboard for this block and closes it at the brace; negated, it tells
    // whether opening failed.
    wxClipboardLocker clipboard;
    ASSERT_FALSE(!clipboard);
    wxTheClipboard->SetData(new wxTextDataObject("98765"));
  }

  // With "7" already there and room for 3 characters, only "98" of the paste fits, giving "798".
  field->Paste();

  EXPECT_TRUE(YieldUntil([&] { return field->GetValue() == "798"; })) << field->GetValue();
}

TEST_F(FrameMainTest, WideningGrowsOnlyTheEditorAndTheActionBar) {
  CreateFrame();
  ShowFrame();
  // Windows whose width must not change when the window widens.
  const std::vector<wxWindow*> fixedWidth = {
      ToolBar(m_frame, ID_TOOLBAR_SETTINGS), wxWindow::FindWindowById(ID_FEATURE_PANEL, m_frame),
      ToolBar(m_frame, ID_TOOLBAR_TOP_LIST), &SettingsPanel(), &TopList()};
  std::vector<int> widthsBefore;
  for (wxWindow* window : fixedWidth) {
    widthsBefore.push_back(window->GetSize().x);
  }
  const wxSize editorBefore = MainText().GetSize();
  const int actionBarBefore = ToolBar(m_frame, ID_TOOLBAR_ACTIONS)->GetSize().x;
  const int topRowHeight = ToolBar(m_frame, ID_TOOLBAR_ACTIONS)->GetSize().y;
  const int gaugeHeight = Gauge().GetSize().y;

  // 200 wider and 100 taller; Layout is called directly so the sizes can be read without waiting.
  m_frame->SetSize(m_frame->GetSize() + wxSize(200, 100));
  m_frame->Layout();

  // The top list stays 150 pixels wide.
  EXPECT_EQ(TopList().GetSize().x, 150);
  for (std::size_t i = 0; i < fixedWidth.size(); ++i) {
    EXPECT_EQ(fixedWidth[i]->GetSize().x, widthsBefore[i]) << fixedWidth[i]->GetName();
  }
  // The editor takes the whole extra width and height.
  EXPECT_EQ(MainText().GetSize(), editorBefore + wxSize(200, 100));
  // The action bar takes the extra width only; its height stays the top row's.
  EXPECT_EQ(ToolBar(m_frame, ID_TOOLBAR_ACTIONS)->GetSize().x, actionBarBefore + 200);
  EXPECT_EQ(ToolBar(m_frame, ID_TOOLBAR_ACTIONS)->GetSize().y, topRowHeight);
  EXPECT_EQ(Gauge().GetSize().y, gaugeHeight);
}

TEST_F(FrameMainTest, FunctionKeysRaiseTheActionCommandsFromTheEditor) {
  CreateFrame();
  ShowFrame();
  std::vector<int> commands;
  const auto record = [&commands](wxCommandEvent& event) { commands.push_back(event.GetId()); };
  for (int id : {ID_PROCESS, ID_CLEAR_MARKS, ID_STATS}) {
    // Each command the frame receives is recorded by id, in order.
    m_frame->Bind(wxEVT_MENU, record, id);
  }
  MainText().SetFocus();
  ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == &MainText(); }));
  wxUIActionSimulator keyboard;
  keyboard.MouseMove(MainText().GetScreenRect().GetPosition() + wxPoint(50, 50));

  // Each key waits for its command before the next is typed, so the recorded order follows the
  // keys.
  for (int key : {WXK_F5, WXK_F6, WXK_F7}) {
    const std::size_t before = commands.size();
    keyboard.Char(key);
    YieldUntil([&] { return commands.size() > before; });
  }

  EXPECT_EQ(commands, (std::vector<int>{ID_PROCESS, ID_CLEAR_MARKS, ID_STATS}));
}
