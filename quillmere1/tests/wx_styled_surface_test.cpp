#include "wx_styled_surface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include "analyse_text.h"
#include "click_marking.h"
#include "cp1252.h"
#include "gtk_text_buffer_of.h"
#include "live_gauge.h"
#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "recording_gauge.h"
#include "text_styles.h"
#include "word_entry.h"

namespace {

// An editor as the main window makes it: a rich control whose text came in the neutral style.
class EditorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(600, 400));
    m_control = new wxTextCtrl(m_frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
    m_control->SetDefaultStyle(WxStyledSurface::ToTextAttr(MakeNeutralStyle()));
    m_control->AppendText(cp1252::FromBytes(
        "Words and words: the word is a word, a wordy word\nof forgotten words; words again."));
    m_frame->Show();
    m_surface = std::make_unique<WxStyledSurface>(m_control);
  }
  void TearDown() override {
    m_surface.reset();
    m_frame->Destroy();
  }

  TextStyle ShownStyle(int position) {
    wxTextAttr attr;
    EXPECT_TRUE(m_control->GetStyle(position, attr));
    return WxStyledSurface::FromTextAttr(attr, *m_control);
  }

  void ExpectControlShowsTheCopy(const std::string& when) {
    const int length = static_cast<int>(m_surface->GetText().size());
    ASSERT_EQ(length, m_control->GetLastPosition());
    for (int i = 0; i < length; ++i) {
      ASSERT_EQ(ShownStyle(i), m_surface->GetStyle(i)) << when << " at " << i;
    }
  }

  // The text colour that GTK's own tags give a position; none when no tag gives one.
  std::optional<RgbColour> TaggedTextColour(int position) {
    GtkTextView* view = GTK_TEXT_VIEW(m_control->GetConnectWidget());
    GtkTextAttributes* attributes = gtk_text_view_get_default_attributes(view);
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_offset(GtkTextBufferOf(*m_control), &at, position);
    gtk_text_iter_get_attributes(&at, attributes);
    std::optional<RgbColour> tagged;
    if (const GdkRGBA* colour = attributes->appearance.rgba[1]) {
      auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::lround(value * 255));
      };
      tagged = RgbColour{channel(colour->red), channel(colour->green), channel(colour->blue)};
    }
    gtk_text_attributes_unref(attributes);
    return tagged;
  }

  // GTK's own tags at a position, from the lowest priority up.
  std::vector<GtkTextTag*> TagsAt(int position) {
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_offset(GtkTextBufferOf(*m_control), &at, position);
    GSList* tags = gtk_text_iter_get_tags(&at);
    std::vector<GtkTextTag*> result;
    for (GSList* tag = tags; tag != nullptr; tag = tag->next) {
      result.push_back(GTK_TEXT_TAG(tag->data));
    }
    g_slist_free(tags);
    return result;
  }

  // The tag of lowest priority in the control's table.
  GtkTextTag* LowestTag() {
    GtkTextTag* lowest = nullptr;
    gtk_text_tag_table_foreach(
        gtk_text_buffer_get_tag_table(GtkTextBufferOf(*m_control)),
        [](GtkTextTag* tag, gpointer found) {
          if (gtk_text_tag_get_priority(tag) == 0) {
            *static_cast<GtkTextTag**>(found) = tag;
          }
        },
        &lowest);
    return lowest;
  }

  // The text and background colours a tag gives.
  static std::pair<RgbColour, RgbColour> TagColours(GtkTextTag* tag) {
    GdkRGBA* text = nullptr;
    GdkRGBA* background = nullptr;
    g_object_get(tag, "foreground-rgba", &text, "background-rgba", &background, nullptr);
    auto rgb = [](const GdkRGBA* colour) {
      auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::lround(value * 255));
      };
      return RgbColour{channel(colour->red), channel(colour->green), channel(colour->blue)};
    };
    const std::pair colours{rgb(text), rgb(background)};
    gdk_rgba_free(text);
    gdk_rgba_free(background);
    return colours;
  }

  // The style of the last paint of the whole text lies under every position as the tag of
  // lowest priority, with at most one tag above it.
  void ExpectBaseUnderAllTheText(const TextStyle& base, const std::string& when) {
    GtkTextTag* lowest = LowestTag();
    ASSERT_NE(lowest, nullptr) << when;
    EXPECT_EQ(TagColours(lowest), std::pair(base.textColour, base.background)) << when;
    for (int i = 0; i < m_control->GetLastPosition(); ++i) {
      const std::vector<GtkTextTag*> tags = TagsAt(i);
      ASSERT_FALSE(tags.empty()) << when << " at " << i;
      ASSERT_EQ(tags.front(), lowest) << when << " at " << i;
      ASSERT_LE(tags.size(), 2u) << when << " at " << i;
    }
  }

  int TagCount() {
    return gtk_text_tag_table_get_size(gtk_text_buffer_get_tag_table(GtkTextBufferOf(*m_control)));
  }

  wxFrame* m_frame = nullptr;
  wxTextCtrl* m_control = nullptr;
  std::unique_ptr<WxStyledSurface> m_surface;
  MemoryProgressGauge m_gauge;
};

std::vector<TextStyle> EveryKindOfStyle() {
  std::vector<TextStyle> styles{MakeNeutralStyle()};
  for (const char* word : {"word", "the", "forget", "qair", "\xE9t\xE9"}) {
    WordEntry entry;
    entry.ComputeColourKey(word);
    for (RepetitionKind kind : {RepetitionKind::Intermediate, RepetitionKind::Small}) {
      TextStyle style = MakeRepetitionStyle(kind, entry);
      styles.push_back(style);
      style.background = ClickMarkBackground;
      styles.push_back(style);
    }
  }
  TextStyle markedNeutral = MakeNeutralStyle();
  markedNeutral.background = ClickMarkBackground;
  styles.push_back(markedNeutral);
  return styles;
}

TEST_F(EditorWindow, EveryStyleReadsBackExactly) {
  const std::vector<TextStyle> styles = EveryKindOfStyle();
  ASSERT_EQ(m_surface->GetText().substr(0, 5), "Words");
  for (std::size_t i = 0; i < styles.size(); ++i) {
    m_surface->SetStyle(static_cast<int>(2 * i), static_cast<int>(2 * i + 2), styles[i]);
  }
  for (std::size_t i = 0; i < styles.size(); ++i) {
    EXPECT_EQ(ShownStyle(static_cast<int>(2 * i)), styles[i]) << i;
    EXPECT_EQ(ShownStyle(static_cast<int>(2 * i + 1)), styles[i]) << i;
  }
}

TEST_F(EditorWindow, ToolkitAttributesCarryEveryStyle) {
  const std::vector<TextStyle> styles = EveryKindOfStyle();
  for (std::size_t i = 0; i < styles.size(); ++i) {
    m_control->SetStyle(static_cast<long>(i), static_cast<long>(i + 1),
                        WxStyledSurface::ToTextAttr(styles[i]));
    EXPECT_EQ(ShownStyle(static_cast<int>(i)), styles[i]) << i;
  }
}

TEST_F(EditorWindow, ControlShowsTheCopyThroughRunsClicksAndEdits) {
  ExpectControlShowsTheCopy("at start");
  EXPECT_EQ(ShownStyle(0), MakeNeutralStyle());
  Parameters p;
  p.m_smallDistance = 20;
  ColumnTexts columns;
  std::string marked;
  AnalyseText(*m_surface, p, m_gauge, columns);
  EXPECT_TRUE(m_control->IsShown());
  ExpectControlShowsTheCopy("after a run");
  MemoryStyledSurface reference(m_surface->GetText());
  ColumnTexts referenceColumns;
  AnalyseText(reference, p, m_gauge, referenceColumns);
  EXPECT_EQ(referenceColumns, columns);
  for (int i = 0; i < m_control->GetLastPosition(); ++i) {
    ASSERT_EQ(ShownStyle(i), reference.Styles()[i]) << "the plain painting at " << i;
  }
  EXPECT_TRUE(ShownStyle(0).underlined);

  MarkClickedEditorWord(marked, *m_surface, 22, p, m_gauge);
  ASSERT_EQ(marked, "word");
  MarkClickedEditorWord(marked, *m_surface, 1, p, m_gauge);
  ASSERT_EQ(marked, "Words");
  EXPECT_EQ(ShownStyle(0).background, ClickMarkBackground);
  ExpectControlShowsTheCopy("after clicks");

  // Typed text, a deletion and a new value, as the user and the window make them.
  m_control->SetInsertionPoint(3);
  m_control->WriteText("XYZ");
  m_control->Remove(20, 26);
  ExpectControlShowsTheCopy("after an edit");
  MarkClickedEditorWord(marked, *m_surface, 2, p, m_gauge);
  ExpectControlShowsTheCopy("after a click on edited text");
  AnalyseText(*m_surface, p, m_gauge, columns);
  ExpectControlShowsTheCopy("after a second run");
  m_control->ChangeValue("word word word");
  AnalyseText(*m_surface, Parameters(), m_gauge, columns);
  ExpectControlShowsTheCopy("after a new value");
  EXPECT_EQ(columns[0], "3 : word\n");
}

// Paint made while the editor is hidden reaches the control at once when it shows again, and
// before it shows, so the writer never sees the text being repainted.
TEST_F(EditorWindow, HiddenPaintReachesTheControlBeforeItShows) {
  struct Painting {
    wxTextCtrl* control;
    int tags = 0;
    int tagsWhileShown = 0;
  } painting{m_control};
  auto onApplyTag = +[](GtkTextBuffer*, GtkTextTag*, GtkTextIter*, GtkTextIter*, Painting* seen) {
    ++seen->tags;
    seen->tagsWhileShown += seen->control->IsShown() ? 1 : 0;
  };
  GtkTextBuffer* buffer = GtkTextBufferOf(*m_control);
  ASSERT_EQ(m_surface->GetText().substr(0, 5), "Words");
  m_surface->Show(false);
  const gulong handler = g_signal_connect(buffer, "apply-tag", G_CALLBACK(onApplyTag), &painting);
  const std::vector<TextStyle> styles = EveryKindOfStyle();
  for (std::size_t i = 0; i < styles.size(); ++i) {
    m_surface->SetStyle(static_cast<int>(3 * i), static_cast<int>(3 * i + 2), styles[i]);
  }
  EXPECT_EQ(painting.tags, 0);
  EXPECT_EQ(m_surface->GetStyle(4), styles[1]);
  m_surface->Show(true);
  g_signal_handler_disconnect(buffer, handler);
  EXPECT_TRUE(m_control->IsShown());
  EXPECT_GT(painting.tags, 0);
  EXPECT_EQ(painting.tagsWhileShown, 0);
  ExpectControlShowsTheCopy("after showing");
}

// Text that comes in already styled (a rich paste) is read back from the control run by run:
// each position reads the style the control shows, and the text after it keeps its styles.
TEST_F(EditorWindow, MixedStylesPaintedOnTheControlReadBackExactly) {
  const std::vector<TextStyle> styles = EveryKindOfStyle();
  // Runs of one, two and three positions, each in the next style from `first` on.
  auto paintOnTheControl = [&](int from, int to, std::size_t first) {
    for (std::size_t i = first; from < to; ++i) {
      const int next = std::min(to, from + 1 + static_cast<int>((i - first) % 3));
      m_control->SetStyle(from, next, WxStyledSurface::ToTextAttr(styles[i % styles.size()]));
      from = next;
    }
  };
  paintOnTheControl(0, static_cast<int>(m_control->GetLastPosition()), 0);
  ExpectControlShowsTheCopy("styles painted before the first read");

  // Inserted text ends in a run of its own, then in a run that a tag setting nothing cuts in
  // two (the halves read as one run).
  for (const bool cutLastRun : {false, true}) {
    const TextStyle after = ShownStyle(45);
    m_control->SetInsertionPoint(45);
    m_control->WriteText("pasted text");
    paintOnTheControl(45, 56, 1);
    if (cutLastRun) {
      GtkTextBuffer* buffer = GtkTextBufferOf(*m_control);
      GtkTextIter from, to;
      gtk_text_buffer_get_iter_at_offset(buffer, &from, 54);
      gtk_text_buffer_get_iter_at_offset(buffer, &to, 55);
      gtk_text_buffer_apply_tag(buffer, gtk_text_buffer_create_tag(buffer, nullptr, nullptr), &from,
                                &to);
    }
    ASSERT_NE(ShownStyle(55), after);
    ExpectControlShowsTheCopy(cutLastRun ? "cut run inserted" : "styled text inserted");
    EXPECT_EQ(m_surface->GetStyle(56), after);
  }
}

// Tags of styles no longer shown serve new styles: the table holds what the busiest moment
// needed and no more.
TEST_F(EditorWindow, TagTableDoesNotGrowFromRunToRun) {
  ColumnTexts columns;
  std::string marked;
  auto round = [&] {
    AnalyseText(*m_surface, Parameters(), m_gauge, columns);
    MarkClickedEditorWord(marked, *m_surface, 1, Parameters(), m_gauge);
    MarkClickedEditorWord(marked, *m_surface, 22, Parameters(), m_gauge);
  };
  round();
  const int afterFirstRound = TagCount();
  for (int i = 0; i < 3; ++i) {
    round();
    EXPECT_EQ(TagCount(), afterFirstRound) << i;
  }
  ExpectControlShowsTheCopy("after the rounds");
}

// Runs that paint every word and runs that paint a few, one after the other, with a click, an
// edit inside a painted word and another style over the whole text between them.
TEST_F(EditorWindow, ControlShowsTheCopyAsRunsPaintEveryWordAndBack) {
  Parameters everyWord;
  everyWord.m_intermediateNumber = 1;
  const Parameters usual;
  ColumnTexts columns;
  std::string marked;
  auto run = [&](const Parameters& p) { AnalyseText(*m_surface, p, m_gauge, columns); };
  const struct {
    const char* what;
    std::function<void()> action;
  } steps[] = {
      {"every word", [&] { run(everyWord); }},
      {"a usual run", [&] { run(usual); }},
      {"every word again", [&] { run(everyWord); }},
      {"a click", [&] { MarkClickedEditorWord(marked, *m_surface, 22, everyWord, m_gauge); }},
      {"typed inside a painted word",
       [&] {
         m_control->SetInsertionPoint(2);
         m_control->WriteText("xy");
       }},
      {"a click on the typed text",
       [&] { MarkClickedEditorWord(marked, *m_surface, 3, everyWord, m_gauge); }},
      {"a usual run after the edit", [&] { run(usual); }},
      {"another style over the whole text, once the event loop ran",
       [&] {
         const int length = static_cast<int>(m_surface->GetText().size());
         m_surface->SetStyle(0, length, EveryKindOfStyle()[3]);
         wxTheApp->ProcessPendingEvents();
       }},
      {"every word over it", [&] { run(everyWord); }},
      {"a usual run at the end", [&] { run(usual); }},
  };
  for (const auto& step : steps) {
    step.action();
    ExpectControlShowsTheCopy(step.what);
    for (int i = 0; i < m_control->GetLastPosition(); ++i) {
      ASSERT_EQ(TaggedTextColour(i), m_surface->GetStyle(i).textColour) << step.what << " at " << i;
    }
  }
  MemoryStyledSurface reference(m_surface->GetText());
  AnalyseText(reference, usual, m_gauge, columns);
  for (int i = 0; i < m_control->GetLastPosition(); ++i) {
    ASSERT_EQ(ShownStyle(i), reference.Styles()[i]) << "the plain painting at " << i;
  }
}

// The neutral style stays under all the text as GTK's tag of lowest priority, also when the
// words cover all of it for a while, and when another style takes its place; wx reads only
// the look, which the tags above hide.
TEST_F(EditorWindow, TheWholeTextStyleStaysUnderAllTheTextAsTheLowestTag) {
  const std::vector<TextStyle> styles = EveryKindOfStyle();
  const TextStyle neutral = styles[0];
  const int length = static_cast<int>(m_surface->GetText().size());
  auto paintWholeText = [&](const TextStyle& style) {
    m_surface->SetStyle(0, length, style);
    wxTheApp->ProcessPendingEvents();
  };
  const struct {
    const char* what;
    std::function<void()> action;
    TextStyle base;
  } steps[] = {
      {"the neutral style with words over it",
       [&] {
         m_surface->SetStyle(0, length, neutral);
         m_surface->SetStyle(0, 5, styles[1]);
         wxTheApp->ProcessPendingEvents();
       },
       neutral},
      {"words over all of it",
       [&] {
         m_surface->SetStyle(0, length, neutral);
         m_surface->SetStyle(0, 10, styles[1]);
         m_surface->SetStyle(10, length, styles[2]);
         wxTheApp->ProcessPendingEvents();
       },
       neutral},
      {"a word in a new style", [&] { m_surface->SetStyle(3, 5, styles[3]); }, neutral},
      {"a word back to the neutral style", [&] { m_surface->SetStyle(20, 25, neutral); }, neutral},
      {"another style over the whole text", [&] { paintWholeText(styles[4]); }, styles[4]},
      {"a word in the old neutral style", [&] { m_surface->SetStyle(6, 11, neutral); }, styles[4]},
      {"the neutral style again", [&] { paintWholeText(neutral); }, neutral},
      {"words in new styles",
       [&] {
         for (int i = 5; i < 9; ++i) {
           m_surface->SetStyle(4 * i, 4 * i + 3, styles[i]);
         }
       },
       neutral},
  };
  for (const auto& step : steps) {
    step.action();
    ExpectControlShowsTheCopy(step.what);
    ExpectBaseUnderAllTheText(step.base, step.what);
  }
}

// Words of three letters and an s, each ten a line.
std::string ListOfWords(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += std::string{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26 % 26),
                        static_cast<char>('a' + i / 676 % 26)} +
            (i % 10 == 9 ? "s\n" : "s ");
  }
  return text;
}

// A run scans the text with the editor on screen, its paint of the whole text waiting, then
// hides the editor for its other paints, which wait until it shows again. The gauge moves
// through the scan as it goes and through the rest as the paints reach the control, and shows
// the run's last value once they are all there. A short painting, then a long one: each run
// holds the gauge anew.
TEST_F(EditorWindow, GaugeMovesThroughTheScanThenFollowsThePainting) {
  int tagsApplied = 0;
  auto* shown = new RecordingGauge(m_frame, tagsApplied);
  auto onApplyTag =
      +[](GtkTextBuffer*, GtkTextTag*, GtkTextIter*, GtkTextIter*, int* count) { ++*count; };
  GtkTextBuffer* buffer = GtkTextBufferOf(*m_control);
  LiveGauge gauge(*shown);
  m_surface->SetPaintingProgress(&gauge);
  const gulong handler =
      g_signal_connect(buffer, "apply-tag", G_CALLBACK(onApplyTag), &tagsApplied);
  Parameters everyWord;
  everyWord.m_intermediateNumber = 1;
  const struct {
    const char* what;
    int words;
    std::size_t atLeastWhilePainting;
  } runs[] = {
      {"a painting too short to move the gauge", 40, 0},
      {"a long painting", 6000, 10},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    const std::string text = ListOfWords(run.words);
    MemoryStyledSurface memory(text);
    MemoryProgressGauge inMemory;
    ColumnTexts columns;
    AnalyseText(memory, everyWord, inMemory, columns);
    m_control->ChangeValue(text);
    const std::size_t first = shown->Set().size();
    const int start = tagsApplied;
    AnalyseText(*m_surface, everyWord, gauge, columns);
    const GaugeAroundPainting values(*shown, first, start, tagsApplied);

    EXPECT_GE(values.before.size(), 20u) << "the scan's values are drawn as it goes";
    EXPECT_GE(values.during.size(), run.atLeastWhilePainting);
    ASSERT_FALSE(values.after.empty());
    EXPECT_EQ(values.after.back(), 0);
    const std::vector<int> all = values.All();
    ExpectSetInOrder(all, inMemory.Values());
    const std::vector<int> set = Changes(inMemory.Values());
    ASSERT_GE(set.size(), 2u);
    EXPECT_EQ(Changes(all).rbegin()[1], set.rbegin()[1]) << "the run's last value is shown";
  }
  g_signal_handler_disconnect(buffer, handler);
  m_surface->SetPaintingProgress(nullptr);
}

}  // namespace
