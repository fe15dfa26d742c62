// Text pasted from elsewhere holds characters that Windows-1252 has no byte for. Each is one
// position of the editor and one byte of the analysis, so every style lands on its word.
#include <memory>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "analyse_text.h"
#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "text_styles.h"
#include "wx_styled_surface.h"

namespace {

// Chinese, a character beyond 16 bits, a Polish letter, a combining accent, a ligature.
const wxString kPasted = wxString::FromUTF8(
    "\xE4\xB8\xAD\xE6\x96\x87 maison \xF0\x9F\x98\x80 maison \xC5\x82 maison e\xCC\x81 maison \xEF\xAC\x81n");

TEST(PastedText, KeepsItsPositionsInTheEditor) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "pasted", wxDefaultPosition, wxSize(600, 400));
  auto* control = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
  control->SetDefaultStyle(WxStyledSurface::ToTextAttr(MakeNeutralStyle()));
  frame->Show();
  control->WriteText(kPasted);
  {
    WxStyledSurface editor(control);
    ASSERT_EQ(static_cast<long>(editor.GetText().size()), control->GetLastPosition());
    MemoryProgressGauge gauge;
    ColumnTexts columns;
    AnalyseText(editor, Parameters(), gauge, columns);
    EXPECT_EQ(columns[0], "4 : maison\n");

    int found = 0;
    for (std::size_t at = kPasted.find("maison"); at != wxString::npos;
         at = kPasted.find("maison", at + 1)) {
      const long start = static_cast<long>(at);
      for (long p = start - 1; p <= start + 6; ++p) {
        wxTextAttr attr;
        ASSERT_TRUE(control->GetStyle(p, attr));
        const TextStyle style = WxStyledSurface::FromTextAttr(attr, *control);
        EXPECT_EQ(style.underlined && style.background == SmallBackground,
                  p >= start && p < start + 6)
            << "position " << p;
      }
      ++found;
    }
    EXPECT_EQ(found, 4);
  }
  frame->Destroy();
}

}  // namespace
