#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "frame_main.h"
#include "live_gauge.h"
#include "word_selection.h"
#include "wx_text_surface.h"

// The word actions of a click. Each reads the options afresh from the panel; a list edit
// writes the edited record back, a selection writes nothing.

void FrameMain::OnWordClick(long position, bool ctrlDown, bool altDown) {
  const std::string word = GetWordAt(m_mainTextSurface->GetText(), position);
  if (word.empty()) {
    return;
  }
  Configuration config = CollectConfiguration();
  if (ctrlDown) {
    AddSkipWord(word, config);
    ApplyConfiguration(config);
    m_skipWordsCtrl->SetInsertionPointEnd();
    // The skip section stands at the top of the panel.
    m_settingsPanel->Scroll(0, 0);
  } else if (altDown) {
    ToggleHiddenWord(word, config, *m_progressGauge, *m_mainTextSurface);
    ApplyConfiguration(config);
    // 500 units of 10 pixels: past the end of the panel, where the hidden section is.
    m_settingsPanel->Scroll(0, 500);
    m_hiddenWordsCtrl->SetInsertionPointEnd();
  } else {
    SelectWord(m_lastWord, *m_mainTextSurface, *m_topListSurface, true, word, config,
               *m_progressGauge);
  }
}

// The list keeps its place: the user is looking at the line just clicked.
void FrameMain::OnTopListClick(long position) {
  const std::string word = GetWordAt(m_topListSurface->GetText(), position);
  if (word.empty()) {
    return;
  }
  const Configuration config = CollectConfiguration();
  SelectWord(m_lastWord, *m_mainTextSurface, *m_topListSurface, false, word, config,
             *m_progressGauge);
}
