// Speed and memory of the first edition's analysis and click marking on whole novels, in
// memory and on the toolkit's real rich text control. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/q1_bench
// or write, for one text and the default parameters, the four column texts (column1.txt to
// column4.txt) and the final style of every position (styles.bin, ten bytes a position: text
// colour red green blue, background red green blue, italic, bold, underlined as 0 or 1,
// point size) for a comparison with another implementation:
//   build/bin/q1_bench --dump TEXT_FILE OUT_DIR
// or time only the start with WORDS words to forget:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/q1_bench --start WORDS
// or only the replacing of a processed text (select all, then delete or paste):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/q1_bench --replace
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "analyse_text.h"
#include "bench_run.h"
#include "bench_texts.h"
#include "click_marking.h"
#include "corpus.h"
#include "cp1252.h"
#include "editor_text_ctrl.h"
#include "heap_meter.h"
#include "letters.h"
#include "live_gauge.h"
#include "main_window.h"
#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "reliability_testing.h"
#include "text_styles.h"
#include "window_ids.h"
#include "wx_styled_surface.h"

namespace {

// The first line of the first column names the most frequent word.
std::string MostFrequentWord(const ColumnTexts& columns) {
  const std::string& first = columns[0];
  const std::size_t colon = first.find(" : ");
  if (colon == std::string::npos) {
    return {};
  }
  return first.substr(colon + 3, first.find('\n', colon) - colon - 3);
}

// Where a click on the word would land: the start of its first occurrence.
int FirstOccurrence(const std::string& text, const std::string& word) {
  for (int start = 0; start < static_cast<int>(text.size());) {
    const int end = FindLetterRunEnd(text, start);
    if (IsLetter(text[start]) && LowerCaseAscii(text.substr(start, end - start)) == word) {
      return start;
    }
    start = IsLetter(text[start]) ? end : start + 1;
  }
  return 0;
}

struct Window {
  wxFrame* frame = nullptr;
  wxTextCtrl* editor = nullptr;
  wxGauge* gauge = nullptr;
};

Window OpenWindow() {
  Window window;
  window.frame = new wxFrame(nullptr, wxID_ANY, "q1_bench", wxPoint(150, 50), wxSize(765, 600));
  window.editor = new wxTextCtrl(window.frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
  window.editor->SetDefaultStyle(WxStyledSurface::ToTextAttr(MakeNeutralStyle()));
  window.gauge = new wxGauge(window.frame, wxID_ANY, 100, wxDefaultPosition, wxSize(100, 16));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(window.editor, 1, wxEXPAND);
  column->Add(window.gauge, 0, wxEXPAND);
  window.frame->SetSizer(column);
  window.frame->Show();
  Settle();
  return window;
}

int TagCount(wxTextCtrl& control) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(control.GetConnectWidget()));
  return gtk_text_tag_table_get_size(gtk_text_buffer_get_tag_table(buffer));
}

// The copy against the plain painting everywhere, the control itself at a spread of
// positions (reading it is slow).
bool ControlMatches(WxStyledSurface& surface, wxTextCtrl& control,
                    const std::vector<TextStyle>& styles) {
  for (int p = 0; p < static_cast<int>(styles.size()); ++p) {
    if (surface.GetStyle(p) != styles[p]) {
      return false;
    }
  }
  const int step = std::max(1, static_cast<int>(styles.size()) / 2000);
  for (int p = 0; p < static_cast<int>(styles.size()); p += step) {
    wxTextAttr attr;
    control.GetStyle(p, attr);
    if (WxStyledSurface::FromTextAttr(attr, control) != styles[p]) {
      return false;
    }
  }
  return true;
}

void MeasureText(const BenchText& text, Window& window, WxStyledSurface& editor) {
  const Parameters parameters;
  std::printf("\n%s: %zu bytes\n", text.name.c_str(), text.bytes.size());

  MemoryProgressGauge memoryGauge;
  ColumnTexts columns;
  double inMemory = 1e300;
  double memoryPeak = 0;
  std::vector<TextStyle> reference;
  for (int round = 0; round < 3; ++round) {
    MemoryStyledSurface memory(text.bytes);
    heap_meter::ResetPeak();
    const std::size_t heapBefore = heap_meter::LiveBytes();
    inMemory = std::min(inMemory,
                        SecondsOf([&] { AnalyseText(memory, parameters, memoryGauge, columns); }));
    memoryPeak = static_cast<double>(heap_meter::PeakBytes() - heapBefore);
    reference = memory.Styles();
  }
  // The loosest numbers the option fields hand over unclamped: every word counts and has the
  // same beginning as every word of its first two bytes, rings of 99 starts, no distance too far.
  Parameters loosest;
  loosest.m_minLetters = 0;
  loosest.m_intermediateNumber = 99;
  loosest.m_intermediateDistance = INT_MAX;
  loosest.m_smallDistance = INT_MAX;
  loosest.m_sameBeginningLetters = 0;
  loosest.m_sameBeginningPercent = -100;
  MemoryStyledSurface loose(text.bytes);
  heap_meter::ResetPeak();
  const std::size_t looseBefore = heap_meter::LiveBytes();
  ColumnTexts looseColumns;
  const double loosestRun =
      SecondsOf([&] { AnalyseText(loose, loosest, memoryGauge, looseColumns); });
  const double loosestPeak = static_cast<double>(heap_meter::PeakBytes() - looseBefore);

  const std::string word = MostFrequentWord(columns);
  const int clickAt = FirstOccurrence(text.bytes, word);
  MemoryStyledSurface memory(text.bytes);
  AnalyseText(memory, parameters, memoryGauge, columns);
  std::string memoryMarked;
  const double memoryClick = SecondsOf(
      [&] { MarkClickedEditorWord(memoryMarked, memory, clickAt, parameters, memoryGauge); });

  window.editor->ChangeValue("");
  window.editor->ChangeValue(cp1252::FromBytes(text.bytes));
  Settle();
  LiveGauge gauge(*window.gauge);
  ColumnTexts realColumns;
  auto timed = [&](const std::function<void()>& action, double& drawn) {
    const double handler = SecondsOf(action);
    drawn = handler + SecondsOf(Settle);
    return handler;
  };
  heap_meter::ResetPeak();
  const std::size_t heapBefore = heap_meter::LiveBytes();
  double firstDrawn = 0, againDrawn = 0, clickDrawn = 0, clickAgainDrawn = 0, editDrawn = 0;
  const double first =
      timed([&] { AnalyseText(editor, parameters, gauge, realColumns); }, firstDrawn);
  const double controlPeak = static_cast<double>(heap_meter::PeakBytes() - heapBefore);
  const bool matches = ControlMatches(editor, *window.editor, reference) && realColumns == columns;
  const int tagsAfterFirst = TagCount(*window.editor);
  const double again =
      timed([&] { AnalyseText(editor, parameters, gauge, realColumns); }, againDrawn);
  const int tagsAfterAgain = TagCount(*window.editor);
  std::string marked;
  const double click =
      timed([&] { MarkClickedEditorWord(marked, editor, clickAt, parameters, gauge); }, clickDrawn);
  const bool clickMatches = ControlMatches(editor, *window.editor, memory.Styles());
  const double clickAgain = timed(
      [&] { MarkClickedEditorWord(marked, editor, clickAt, parameters, gauge); }, clickAgainDrawn);
  window.editor->AppendText(" ");
  Settle();
  const double clickAfterEdit =
      timed([&] { MarkClickedEditorWord(marked, editor, clickAt, parameters, gauge); }, editDrawn);
  double thirdDrawn = 0;
  const double third =
      timed([&] { AnalyseText(editor, parameters, gauge, realColumns); }, thirdDrawn);
  // "Number of repetitions" at 1: every counted word is painted, each in its own colour.
  Parameters everyWord = parameters;
  everyWord.m_intermediateNumber = 1;
  double everyWordDrawn = 0, afterEveryWordDrawn = 0;
  const double everyWordRun =
      timed([&] { AnalyseText(editor, everyWord, gauge, realColumns); }, everyWordDrawn);
  const int tagsAfterEveryWord = TagCount(*window.editor);
  const double afterEveryWord =
      timed([&] { AnalyseText(editor, parameters, gauge, realColumns); }, afterEveryWordDrawn);

  std::printf("  AnalyseText in memory                %8.1f ms   heap peak of the run %6.1f MB\n",
              Ms(inMemory), memoryPeak / 1e6);
  std::printf("  AnalyseText in memory, loosest numbers %7.1f ms   heap peak of the run %6.1f MB\n",
              Ms(loosestRun), loosestPeak / 1e6);
  std::printf("  click on '%s' in memory              %8.1f ms\n", word.c_str(), Ms(memoryClick));
  std::printf(
      "  AnalyseText on the control, first    %8.1f ms   drawn after %8.1f ms   styles %s\n",
      Ms(first), Ms(firstDrawn), matches ? "match" : "DIFFER");
  std::printf("  AnalyseText again, same text         %8.1f ms   drawn after %8.1f ms\n", Ms(again),
              Ms(againDrawn));
  std::printf(
      "  click on '%s' (mark)                 %8.1f ms   drawn after %8.1f ms   styles %s\n",
      word.c_str(), Ms(click), Ms(clickDrawn), clickMatches ? "match" : "DIFFER");
  std::printf("  click again (restore and mark)       %8.1f ms   drawn after %8.1f ms\n",
              Ms(clickAgain), Ms(clickAgainDrawn));
  std::printf("  click after the text changed         %8.1f ms   drawn after %8.1f ms\n",
              Ms(clickAfterEdit), Ms(editDrawn));
  std::printf("  AnalyseText a third time             %8.1f ms   drawn after %8.1f ms\n", Ms(third),
              Ms(thirdDrawn));
  std::printf("  number of repetitions at 1            %8.1f ms   drawn after %8.1f ms   %d tags\n",
              Ms(everyWordRun), Ms(everyWordDrawn), tagsAfterEveryWord);
  std::printf("  the default run after it             %8.1f ms   drawn after %8.1f ms\n",
              Ms(afterEveryWord), Ms(afterEveryWordDrawn));
  std::printf("  tags in the control: %d after the first run, %d after the second; %zu styles\n",
              tagsAfterFirst, tagsAfterAgain, editor.StyleCount());
  std::printf("  heap peak of AnalyseText on the control  %6.1f MB\n", controlPeak / 1e6);
}

int Dump(const std::string& textFile, const std::string& outDir) {
  MemoryStyledSurface editor(ReadTextFile(textFile));
  MemoryProgressGauge gauge;
  ColumnTexts columns;
  AnalyseText(editor, Parameters(), gauge, columns);
  for (int k = 0; k < 4; ++k) {
    std::ofstream(outDir + "/column" + std::to_string(k + 1) + ".txt", std::ios::binary)
        << columns[k];
  }
  std::string bytes;
  for (const TextStyle& s : editor.Styles()) {
    const char record[] = {static_cast<char>(s.textColour.red),
                           static_cast<char>(s.textColour.green),
                           static_cast<char>(s.textColour.blue),
                           static_cast<char>(s.background.red),
                           static_cast<char>(s.background.green),
                           static_cast<char>(s.background.blue),
                           s.italic,
                           s.bold,
                           s.underlined,
                           static_cast<char>(s.pointSize)};
    bytes.append(record, sizeof record);
  }
  std::ofstream file(outDir + "/styles.bin", std::ios::binary);
  file << bytes;
  return file ? 0 : 1;
}

// Options of a Process: "every-word" types 1 into "Number of repetitions" (the option file
// would bring it back into range).
constexpr char kEveryWord[] = "every-word";

// The field of "Number of repetitions", created right after its label: the window keeps its
// fields to itself.
wxTextCtrl* RepetitionNumberField(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->GetLabel() == "Number of repetitions : ") {
      return dynamic_cast<wxTextCtrl*>(child->GetNextSibling());
    }
    if (wxTextCtrl* field = RepetitionNumberField(*child)) {
      return field;
    }
  }
  return nullptr;
}

// The program's own window with the text in its editor, after a press on "Process text".
ProcessedWindow OpenProcessedWindow(const std::string& text, const std::string& options) {
  auto* window = new MainWindow("Quillmere", wxPoint(150, 50), wxSize(765, 600));
  window->Show(true);
  if (options == kEveryWord) {
    RepetitionNumberField(*window)->ChangeValue("1");
  }
  window->GetEditor()->ChangeValue(cp1252::FromBytes(text));
  RunUntilIdle(300);
  wxCommandEvent press(wxEVT_BUTTON, ID_PROCESS_TEXT);
  window->GetEventHandler()->ProcessEvent(press);
  return {window, window->GetEditor()};
}

void MeasureReplacesAfterProcess() {
  const std::string novel = ReadPastedNovel(kNovelFiles[0]);
  MeasureReplaces({{"Pride and Prejudice, number of repetitions at 1", novel, kEveryWord},
                   {"Pride and Prejudice, default parameters", novel, ""},
                   {"novels repeated to 20 MB, default parameters", RepeatedNovels(20000000), ""}});
}

}  // namespace

// The start of the program with `count` words to forget in "Quillmere.txt".
void MeasureStartWithWordsToForget(int count) {
  const double seconds = SecondsToStart(
      [count] {
        Parameters parameters;
        parameters.m_wordsToForget = LongWordList(count);
        parameters.SaveParameters("Quillmere.txt");
      },
      [] { return new MainWindow("Quillmere", wxPoint(150, 50), wxSize(765, 600)); });
  std::printf("\nstart with %d words to forget: shown and idle after %.2f s\n", count, seconds);
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--dump") {
    return Dump(argv[2], argv[3]);
  }
  if (argc == 3 && std::string(argv[1]) == "--start") {
    return RunWithToolkit(1, argv, [&] { MeasureStartWithWordsToForget(std::atoi(argv[2])); });
  }
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--close") {
    return RunCloseStep(argc, argv, argv[2], argv[3], argc == 5 ? argv[4] : "", "Quillmere.txt",
                        OpenProcessedWindow);
  }
  if (argc == 2 && std::string(argv[1]) == "--replace") {
    MeasureReplacesAfterProcess();
    return 0;
  }

  const int result = RunWithToolkit(argc, argv, [] {
    Window window = OpenWindow();
    WxStyledSurface editor(window.editor);
    std::printf("waiting for an idle toolkit (included in every 'drawn after'): %.1f ms\n",
                Ms(SecondsOf(Settle)));
    for (const BenchText& text : LoadBenchTexts(1000000)) {
      MeasureText(text, window, editor);
    }
    delete window.frame;
    MeasureStartWithWordsToForget(100000);
  });
  if (result == 0) {
    MeasureCloses();
    MeasureReplacesAfterProcess();
  }
  return result;
}
