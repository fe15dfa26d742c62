// Speed and memory of the second edition's analysis on whole novels, in memory and on the
// toolkit's real controls. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/q2_bench
// or write, for one text and the default options, the top-list text and the final colour of
// every position (three bytes, red green blue) for a comparison with another implementation:
//   build/bin/q2_bench --dump TEXT_FILE OUT_DIR
// or time only the start with a skip list of WORDS words:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/q2_bench --start WORDS
// or only the replacing of a processed text (select all, then delete or paste):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/q2_bench --replace
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "analysis_test_support.h"
#include "bench_run.h"
#include "bench_texts.h"
#include "config_file.h"
#include "corpus.h"
#include "cp1252.h"
#include "frame_main.h"
#include "heap_meter.h"
#include "ids.h"
#include "live_gauge.h"
#include "memory_progress_gauge.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "reliability_testing.h"
#include "word_selection.h"
#include "words.h"
#include "wx_text_surface.h"

namespace {

// The floor of a scan: one plain pass over the bytes.
std::size_t CountWordBytes(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) {
    count += IsWordChar(c) ? 1 : 0;
  }
  return count;
}

// The first headline of the top list: the most frequent word.
std::string MostFrequentWord(const std::string& topList) {
  const std::size_t colon = topList.find(" : ");
  if (colon == std::string::npos) {
    return {};
  }
  return topList.substr(colon + 3, topList.find('\n', colon) - colon - 3);
}

// The main window's three parts that the analysis touches.
struct Window {
  wxFrame* frame = nullptr;
  wxTextCtrl* editor = nullptr;
  wxTextCtrl* topList = nullptr;
  wxGauge* gauge = nullptr;
};

Window OpenWindow() {
  Window window;
  window.frame = new wxFrame(nullptr, wxID_ANY, "q2_bench", wxPoint(150, 50), wxSize(980, 730));
  const long rich = wxTE_MULTILINE | wxTE_RICH2;
  window.editor =
      new wxTextCtrl(window.frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, rich);
  window.topList =
      new wxTextCtrl(window.frame, wxID_ANY, "", wxDefaultPosition, wxSize(200, -1), rich);
  window.topList->SetBackgroundColour(wxColour(246, 253, 255));
  window.gauge = new wxGauge(window.frame, wxID_ANY, 100);
  auto* texts = new wxBoxSizer(wxHORIZONTAL);
  texts->Add(window.editor, 1, wxEXPAND);
  texts->Add(window.topList, 0, wxEXPAND);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(texts, 1, wxEXPAND);
  column->Add(window.gauge, 0, wxEXPAND);
  window.frame->SetSizer(column);
  window.frame->Show();
  Settle();
  return window;
}

// A new value drops every colour; the first display lays the whole text out.
void PutText(wxTextCtrl& control, const wxString& text) {
  control.ChangeValue("");
  control.ChangeValue(text);
  Settle();
}

// The final colours as the fewest ranges a control without colours needs: the runs of one
// colour other than white.
struct ColourRun {
  int from;
  int to;
  Rgb colour;
};
std::vector<ColourRun> RunsOf(const std::vector<Rgb>& colours) {
  std::vector<ColourRun> runs;
  for (int p = 0; p < static_cast<int>(colours.size());) {
    int end = p + 1;
    while (end < static_cast<int>(colours.size()) && colours[end] == colours[p]) {
      ++end;
    }
    if (!(colours[p] == HighlightScheme::White)) {
      runs.push_back({p, end, colours[p]});
    }
    p = end;
  }
  return runs;
}

// The floor of painting: the final colours handed to the control directly, fast.
double PaintingFloor(Window& window, const std::vector<ColourRun>& runs) {
  return SecondsOf([&] {
    window.editor->Show(false);
    wxTextAttr style;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
      style.SetBackgroundColour(wxColour(run->colour.r, run->colour.g, run->colour.b));
      window.editor->SetStyle(run->from, run->to, style);
    }
    window.editor->Show(true);
  });
}

bool ControlMatches(WxTextSurface& surface, wxTextCtrl& control, const std::vector<Rgb>& colours) {
  for (int p = 0; p < static_cast<int>(colours.size()); ++p) {
    if (!(surface.GetBackground(p) == colours[p])) {
      return false;
    }
  }
  // The control itself, at a spread of positions (reading it is slow).
  wxTextAttr style;
  const int step = std::max(1, static_cast<int>(colours.size()) / 2000);
  for (int p = 0; p < static_cast<int>(colours.size()); p += step) {
    control.GetStyle(p, style);
    const wxColour shown = style.HasBackgroundColour() ? style.GetBackgroundColour() : *wxWHITE;
    if (!(Rgb{shown.Red(), shown.Green(), shown.Blue()} == colours[p])) {
      return false;
    }
  }
  return true;
}

void MeasureText(const BenchText& text, Window& window, WxTextSurface& editor,
                 WxTextSurface& topList) {
  const Configuration config = DefaultOptions();
  const double size = static_cast<double>(text.bytes.size());
  std::printf("\n%s: %zu bytes\n", text.name.c_str(), text.bytes.size());

  const double scan = FastestOf(5, [&] {
    volatile std::size_t count = CountWordBytes(text.bytes);
    (void)count;
  });

  MemoryTextSurface memory;
  MemoryProgressGauge memoryGauge;
  std::string lastWord, topListText;
  const double inMemory = FastestOf(3, [&] {
    memory.SetText(text.bytes);
    memory.ClearPaints();
    ProcessText(config, memoryGauge, lastWord, memory, topListText);
  });
  const std::vector<ColourRun> runs = RunsOf(memory.Backgrounds());

  MemoryTextSurface loose(text.bytes);
  std::string looseTopList;
  heap_meter::ResetPeak();
  const std::size_t looseBefore = heap_meter::LiveBytes();
  const double loosest =
      SecondsOf([&] { ProcessText(LoosestOptions(), memoryGauge, lastWord, loose, looseTopList); });
  const double loosestPeak = static_cast<double>(heap_meter::PeakBytes() - looseBefore);

  PutText(*window.editor, cp1252::FromBytes(text.bytes));
  const double floor = PaintingFloor(window, runs);
  Settle();

  LiveGauge gauge(*window.gauge);
  PutText(*window.editor, cp1252::FromBytes(text.bytes));
  const std::size_t heapBefore = heap_meter::LiveBytes();
  heap_meter::ResetPeak();
  std::string realTopList;
  const double endToEnd =
      SecondsOf([&] { ProcessText(config, gauge, lastWord, editor, realTopList); });
  const double heapPeak = static_cast<double>(heap_meter::PeakBytes() - heapBefore);
  const bool matches =
      ControlMatches(editor, *window.editor, memory.Backgrounds()) && realTopList == topListText;
  Settle();
  const double again =
      SecondsOf([&] { ProcessText(config, gauge, lastWord, editor, realTopList); });
  Settle();

  PutText(*window.editor, cp1252::FromBytes(text.bytes));
  std::string looseRealTopList;
  const double loosestOnControl =
      SecondsOf([&] { ProcessText(LoosestOptions(), gauge, lastWord, editor, looseRealTopList); });
  const double loosestDrawn = loosestOnControl + SecondsOf(Settle);
  const bool looseMatches = ControlMatches(editor, *window.editor, loose.Backgrounds()) &&
                            looseRealTopList == looseTopList;
  PutText(*window.editor, cp1252::FromBytes(text.bytes));
  ProcessText(config, gauge, lastWord, editor, realTopList);
  Settle();

  window.topList->ChangeValue(cp1252::FromBytes(realTopList));
  Settle();
  const std::string word = MostFrequentWord(realTopList);
  Configuration clickConfig = config;
  auto click = [&](const std::function<void()>& action) {
    const double seconds = SecondsOf(action);
    Settle();
    return seconds;
  };
  const double select =
      click([&] { SelectWord(lastWord, editor, topList, true, word, clickConfig, gauge); });
  const double selectAgain =
      click([&] { SelectWord(lastWord, editor, topList, true, word, clickConfig, gauge); });
  const double hide = click([&] { ToggleHiddenWord(word, clickConfig, gauge, editor); });
  const double unhide = click([&] { ToggleHiddenWord(word, clickConfig, gauge, editor); });
  window.editor->AppendText(" ");
  const double selectAfterEdit =
      click([&] { SelectWord(lastWord, editor, topList, true, word, clickConfig, gauge); });

  std::printf("  plain scan (floor of a scan)        %8.1f ms\n", Ms(scan));
  std::printf("  ProcessText in memory               %8.1f ms   %5.2fx the scan\n", Ms(inMemory),
              inMemory / scan);
  std::printf("  ProcessText in memory, loosest options %6.1f ms   heap peak %6.1f MB\n",
              Ms(loosest), loosestPeak / 1e6);
  std::printf(
      "  ProcessText on the control, loosest options %6.1f ms   drawn after %8.1f ms   colours %s\n",
      Ms(loosestOnControl), Ms(loosestDrawn), looseMatches ? "match" : "DIFFER");
  std::printf("  painting floor (%7zu ranges)      %8.1f ms\n", runs.size(), Ms(floor));
  std::printf(
      "  ProcessText on the control          %8.1f ms   %5.2fx the painting floor   colours %s\n",
      Ms(endToEnd), endToEnd / floor, matches ? "match" : "DIFFER");
  std::printf("  ProcessText again, same text        %8.1f ms\n", Ms(again));
  std::printf("  SelectWord '%s', first              %8.1f ms\n", word.c_str(), Ms(select));
  std::printf("  SelectWord again (undo and mark)    %8.1f ms\n", Ms(selectAgain));
  std::printf("  ToggleHiddenWord, hide (ALT+click)  %8.1f ms\n", Ms(hide));
  std::printf("  ToggleHiddenWord, show again        %8.1f ms\n", Ms(unhide));
  std::printf("  SelectWord after the text changed   %8.1f ms\n", Ms(selectAfterEdit));
  std::printf("  peak heap of ProcessText on the control  %6.1f MB = %4.1fx the text\n",
              heapPeak / 1e6, heapPeak / size);
}

int Dump(const std::string& textFile, const std::string& outDir) {
  const std::string text = ReadTextFile(textFile);
  MemoryTextSurface editor(text);
  MemoryProgressGauge gauge;
  std::string lastWord, topList;
  ProcessText(DefaultOptions(), gauge, lastWord, editor, topList);
  std::ofstream(outDir + "/toplist.txt", std::ios::binary) << topList;
  std::string colours;
  for (const Rgb& colour : editor.Backgrounds()) {
    colours +=
        {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
  }
  std::ofstream file(outDir + "/colours.rgb", std::ios::binary);
  file << colours;
  return file ? 0 : 1;
}

// The start of the program with a skip list of `count` words in "config.txt".
void MeasureStartWithSkipList(int count) {
  const double seconds = SecondsToStart(
      [count] {
        Configuration config = DefaultOptions();
        SplitWordList(LongWordList(count), " ", config.m_skipWords);
        SaveConfiguration(config, "config.txt");
      },
      [] { return new FrameMain("Quillmere 2", wxPoint(150, 50), wxSize(980, 730)); });
  std::printf("\nstart with a skip list of %d words: shown and idle after %.2f s\n", count,
              seconds);
}

// Options of a Process: "loosest" starts the window with the loosest options in "config.txt".
constexpr char kLoosest[] = "loosest";

// The program's own window with the text in its editor, after Process (F5).
ProcessedWindow OpenProcessedWindow(const std::string& text, const std::string& options) {
  if (options == kLoosest) {
    SaveConfiguration(LoosestOptions(), "config.txt");
  }
  auto* frame = new FrameMain("Quillmere 2", wxPoint(150, 50), wxSize(980, 730));
  frame->Show(true);
  // The editor, found by its id: the window keeps its controls to itself.
  auto* editor = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(ID_MAIN_TEXT, frame));
  editor->ChangeValue(cp1252::FromBytes(text));
  RunUntilIdle(300);
  wxCommandEvent press(wxEVT_MENU, ID_PROCESS);
  frame->GetEventHandler()->ProcessEvent(press);
  return {frame, editor};
}

void MeasureReplacesAfterProcess() {
  const std::string novel = ReadPastedNovel(kNovelFiles[0]);
  MeasureReplaces({{"Pride and Prejudice, loosest options", novel, kLoosest},
                   {"Pride and Prejudice, default options", novel, ""},
                   {"novels repeated to 20 MB, default options", RepeatedNovels(20000000), ""}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--dump") {
    return Dump(argv[2], argv[3]);
  }
  if (argc == 3 && std::string(argv[1]) == "--start") {
    return RunWithToolkit(1, argv, [&] { MeasureStartWithSkipList(std::atoi(argv[2])); });
  }
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--close") {
    return RunCloseStep(argc, argv, argv[2], argv[3], argc == 5 ? argv[4] : "", "config.txt",
                        OpenProcessedWindow);
  }
  if (argc == 2 && std::string(argv[1]) == "--replace") {
    MeasureReplacesAfterProcess();
    return 0;
  }

  const int result = RunWithToolkit(argc, argv, [] {
    Window window = OpenWindow();
    WxTextSurface editor(*window.editor);
    WxTextSurface topList(*window.topList);
    for (const BenchText& text : LoadBenchTexts(5000000)) {
      MeasureText(text, window, editor, topList);
    }
    delete window.frame;
    MeasureStartWithSkipList(100000);
  });
  if (result == 0) {
    MeasureCloses();
    MeasureReplacesAfterProcess();
  }
  return result;
}
