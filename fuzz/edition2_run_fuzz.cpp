// The second edition's Process and clicks on the in-memory controls: a text and an option
// record decoded from the input, a run with the clamped record (as Process clamps), then
// clicks with the record as the panel holds it, unclamped.
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "checked_text_surface.h"
#include "configuration.h"
#include "configuration_fields.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "process_text.h"
#include "word_selection.h"
#include "words.h"

namespace {

using namespace HighlightScheme;

// The lists as the panel hands them over: typed text, lower-cased and trimmed.
WordList TakeList(FuzzInput& input, const std::string& separator) {
  WordList list;
  SplitWordList(input.TakeString(60), separator, list);
  return list;
}

Configuration TakeRecord(FuzzInput& input) {
  Configuration config;
  for (int* field : NumberFields(config)) {
    *field = input.TakeNumber();
  }
  config.m_skipWords = TakeList(input, " ");
  config.m_wordsList = TakeList(input, " ");
  config.m_wordsPartsList = TakeList(input, " ");
  config.m_phrasesList = TakeList(input, "\n");
  config.m_hiddenWords = TakeList(input, " ");
  return config;
}

// After a CTRL or ALT click the window shows the edited record and the next click reads the
// lists back from the panel.
void ReadBackThroughPanel(Configuration& config) {
  for (WordList* list : {&config.m_skipWords, &config.m_wordsList, &config.m_wordsPartsList,
                         &config.m_hiddenWords}) {
    SplitWordList(JoinList(*list, " "), " ", *list);
  }
  SplitWordList(JoinList(config.m_phrasesList, "\n"), "\n", config.m_phrasesList);
}

// The word a click takes: the word bytes around the position, the clicked byte whatever it is.
std::string WordAt(const std::string& text, int position) {
  if (position < 0 || position >= static_cast<int>(text.size()) || text[position] == ' ') {
    return {};
  }
  const int start = FindWordStart(text, position);
  std::string word = text.substr(start, FindWordEnd(text, position) - start);
  ToLowerInPlace(word);
  return word;
}

bool IsForm(const std::string& form) {
  if (form.empty()) {
    return false;
  }
  for (char c : form) {
    if (!IsWordChar(c) || (c >= 'A' && c <= 'Z')) {
      return false;
    }
  }
  return true;
}

// "%3d : %s\n" headlines with counts from the largest down, each followed by its similar
// forms as "       %s\n"; at most 101 headlines, the last of them alone; every form once.
void CheckTopListText(const std::string& text) {
  FUZZ_CHECK(text.empty() || text.back() == '\n');
  std::set<std::string> forms;
  int headlines = 0;
  std::int64_t lastCount = -1;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    const std::string line = text.substr(from, end - from);
    from = end + 1;
    std::string form;
    if (line.rfind("       ", 0) == 0) {
      FUZZ_CHECK(headlines > 0 && headlines < 101);
      form = line.substr(7);
    } else {
      const std::size_t colon = line.find(" : ");
      FUZZ_CHECK(colon != std::string::npos && colon >= 3);
      const std::string count = line.substr(0, colon);
      const std::size_t digits = count.find_first_not_of(' ');
      FUZZ_CHECK(digits != std::string::npos);
      FUZZ_CHECK(count.find_first_not_of("0123456789", digits) == std::string::npos);
      FUZZ_CHECK(colon == 3 || digits == 0);
      const std::int64_t value = std::stoll(count.substr(digits));
      FUZZ_CHECK(lastCount < 0 || value <= lastCount);
      lastCount = value;
      ++headlines;
      form = line.substr(colon + 3);
    }
    FUZZ_CHECK(IsForm(form));
    FUZZ_CHECK(forms.insert(form).second);
  }
  FUZZ_CHECK(headlines <= 101);
}

bool IsOneOf(Rgb colour, std::initializer_list<Rgb> colours) {
  for (Rgb c : colours) {
    if (c == colour) {
      return true;
    }
  }
  return false;
}

bool InFamily(Rgb colour, const Rgb (&family)[4]) { return FindKind(colour, family).has_value(); }

void CheckEditorColours(CheckedTextSurface& editor, bool marksAllowed) {
  for (Rgb colour : editor.Memory().Backgrounds()) {
    const bool ofRun = colour == White || InFamily(colour, Kinds) || InFamily(colour, HiddenKinds);
    const bool ofMark = colour == MarkedNone || InFamily(colour, MarkedKinds);
    FUZZ_CHECK(ofRun || (marksAllowed && ofMark));
  }
}

void CheckTopListColours(CheckedTextSurface& topList) {
  for (Rgb colour : topList.Memory().Backgrounds()) {
    FUZZ_CHECK(IsOneOf(colour, {White, WindowBackground, TopListMark}));
  }
}

struct ClickInput {
  std::uint8_t action;  // which control, which modifier, whether the top list is shown
  int spot;             // where, before it is brought to the clicked text's length
};

void Click(const ClickInput& click, Configuration& panel, std::string& lastWord,
           CheckedTextSurface& editor, CheckedTextSurface& topList, CheckedGauge& gauge) {
  const std::uint8_t action = click.action;
  const bool inTopList = (action & 3) == 3;
  CheckedTextSurface& clicked = inTopList ? topList : editor;
  const int length = clicked.Length();
  // A spot just outside the text too: a click below the last line.
  const int position = click.spot % (length + 3) - 1;
  const std::string word = WordAt(clicked.GetText(), position);
  if (word.empty()) {
    return;
  }
  const int scrollBefore = editor.GetScrollPos();

  if (inTopList || (action & 3) == 0) {
    topList.Show((action & 4) == 0);
    SelectWord(lastWord, editor, topList, !inTopList, word, panel, gauge);
    FUZZ_CHECK(lastWord == word);
  } else if ((action & 3) == 1) {
    const std::size_t before = panel.m_hiddenWords.size();
    ToggleHiddenWord(word, panel, gauge, editor);
    const std::size_t after = panel.m_hiddenWords.size();
    FUZZ_CHECK(after == before + 1 || after + 1 == before);
  } else {
    const std::size_t before = panel.m_skipWords.size();
    AddSkipWord(word, panel);
    const std::size_t after = panel.m_skipWords.size();
    FUZZ_CHECK(after == before || after == before + 1);
  }
  FUZZ_CHECK(gauge.Last() == 0);
  FUZZ_CHECK(editor.IsShown() && editor.GetScrollPos() == scrollBefore);
  CheckEditorColours(editor, true);
  CheckTopListColours(topList);
  ReadBackThroughPanel(panel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  Configuration panel = TakeRecord(input);
  std::vector<ClickInput> clicks(input.TakeByte() % 6);
  for (ClickInput& click : clicks) {
    click.action = input.TakeByte();
    click.spot = input.TakeByte() << 8;
    click.spot |= input.TakeByte();
  }
  // The top list is an ordinary text control: the user may have typed into it.
  const bool typedTopList = (input.TakeByte() & 1) != 0;
  const std::string topListTyped = input.TakeString(200);
  CheckedTextSurface editor(input.TakeRest());
  editor.SetScrollPos(17);

  Configuration processed = panel;
  ClampConfiguration(processed);
  CheckedGauge gauge;
  std::string lastWord = "before";
  std::string topListText = "text";
  ProcessText(processed, gauge, lastWord, editor, topListText);
  FUZZ_CHECK(lastWord.empty());
  FUZZ_CHECK(gauge.Last() == 0);
  FUZZ_CHECK(editor.IsShown() && editor.GetScrollPos() == 17);
  CheckTopListText(topListText);
  CheckEditorColours(editor, false);

  CheckedTextSurface topList(typedTopList ? topListTyped : topListText);
  for (const ClickInput& click : clicks) {
    Click(click, panel, lastWord, editor, topList, gauge);
  }
  return 0;
}
