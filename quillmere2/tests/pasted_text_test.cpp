// Text pasted from elsewhere holds characters that Windows-1252 has no byte for. Each is one
// position of the editor and one byte of the analysis, so every colour lands on its word.
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "config_file.h"
#include "gui_test.h"
#include "memory_progress_gauge.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "wx_text_surface.h"

namespace {

// Chinese, a character beyond 16 bits, a Polish letter, a combining accent, a ligature.
const wxString kPasted = wxString::FromUTF8(
    "\xE4\xB8\xAD\xE6\x96\x87 maison \xF0\x9F\x98\x80 maison \xC5\x82 maison e\xCC\x81 maison \xEF\xAC\x81n");

TEST(PastedText, KeepsItsPositionsInTheEditor) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "pasted", wxDefaultPosition, wxSize(500, 300));
  auto* control = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_RICH2);
  frame->Show();
  YieldFor(std::chrono::milliseconds(100));
  control->WriteText(kPasted);
  {
    WxTextSurface editor(*control);
    ASSERT_EQ(static_cast<long>(editor.GetText().size()), control->GetLastPosition());
    Configuration config;
    SetDefaultConfiguration(config);
    MemoryProgressGauge gauge;
    std::string lastWord, topList;
    ProcessText(config, gauge, lastWord, editor, topList);
    EXPECT_EQ(topList, "  4 : maison\n");

    int found = 0;
    for (std::size_t at = kPasted.find("maison"); at != wxString::npos;
         at = kPasted.find("maison", at + 1)) {
      const long start = static_cast<long>(at);
      for (long p = start - 1; p <= start + 6; ++p) {
        wxTextAttr style;
        ASSERT_TRUE(control->GetStyle(p, style));
        const bool painted =
            style.HasBackgroundColour() && style.GetBackgroundColour() == wxColour(255, 255, 140);
        EXPECT_EQ(painted, p >= start && p < start + 6) << "position " << p;
      }
      ++found;
    }
    EXPECT_EQ(found, 4);
  }
  delete frame;
}

}  // namespace
