#include "colour_shadow.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace {

using HighlightScheme::White;

// A control that takes every range it is handed, checking that they come as the fast
// painting order wants them: inside the text, not empty, each starting below the last, and
// that each names the colour its positions show (a control painted through its own tags
// takes exactly that colour off).
struct SimulatedControl {
  explicit SimulatedControl(int length) : colours(length, White) {}

  std::vector<Rgb> colours;
  int paints = 0;

  ColourShadow::RunSink Sink() {
    lastStart = static_cast<int>(colours.size()) + 1;
    return [this](int from, int to, Rgb colour, Rgb shown) {
      EXPECT_LE(0, from);
      EXPECT_LT(from, to);
      EXPECT_LE(to, static_cast<int>(colours.size()));
      EXPECT_LE(to, lastStart) << "ranges must come in descending order, without overlap";
      EXPECT_NE(colour, shown);
      lastStart = from;
      for (int p = from; p < to; ++p) {
        ASSERT_TRUE(colours[p] == shown || colours[p] == colour)
            << "position " << p << " shows another colour than the range says";
        colours[p] = colour;
      }
      ++paints;
    };
  }

 private:
  int lastStart = 0;
};

// Every paint applied as it comes: the colours the plain painting leaves behind.
struct ReferencePainting {
  std::vector<Rgb> colours;
  void Paint(int from, int to, Rgb colour) {
    for (int p = std::max(from, 0); p < std::min(to, static_cast<int>(colours.size())); ++p) {
      colours[p] = colour;
    }
  }
};

const std::vector<Rgb> kRunColours = {
    White,
    HighlightScheme::Close,
    HighlightScheme::Distant,
    HighlightScheme::SearchedWord,
    HighlightScheme::Phrase,
    HighlightScheme::ColourHidden(HighlightKind::Close),
    HighlightScheme::ColourHidden(HighlightKind::Phrase),
    HighlightScheme::ColourMarked(HighlightKind::Distant),
    HighlightScheme::MarkedNone,
    HighlightScheme::WindowBackground,
};

// Word ranges of a generated text: words of 1 to 12 bytes separated by 1 to 3 bytes.
std::vector<std::pair<int, int>> GenerateWords(std::mt19937& random, int length) {
  std::vector<std::pair<int, int>> words;
  std::uniform_int_distribution<int> wordLength(1, 12), gap(1, 3);
  for (int p = gap(random) - 1; p < length;) {
    const int end = std::min(length, p + wordLength(random));
    words.emplace_back(p, end);
    p = end + gap(random);
  }
  return words;
}

class ColourShadowEquivalence : public ::testing::TestWithParam<unsigned> {};

// A run paints white, then the four kinds over overlapping words, then greys some, then
// marks and unmarks, with flushes at any moment (a shown control flushes after every
// paint). Whatever the moments, the control must end with the colours of the plain
// painting, and the copy must answer them at every moment.
TEST_P(ColourShadowEquivalence, FlushedControlEndsAsThePlainPainting) {
  std::mt19937 random(GetParam());
  const int length = std::uniform_int_distribution<int>(0, 3000)(random);
  const auto words = GenerateWords(random, length);
  std::uniform_int_distribution<std::size_t> anyColour(0, kRunColours.size() - 1);

  ColourShadow shadow;
  shadow.Reset(length);
  SimulatedControl control(length);
  ReferencePainting reference{std::vector<Rgb>(length, White)};

  // The control already shows something: a previous run or a reading of the control.
  for (const auto& [from, to] : words) {
    if (random() % 3 == 0) {
      const Rgb colour = kRunColours[anyColour(random)];
      shadow.Adopt(from, to, colour);
      reference.Paint(from, to, colour);
    }
  }
  control.colours = reference.colours;

  const bool shownThroughout = random() % 4 == 0;
  const int flushOneIn = static_cast<int>(random() % 500) + 1;
  auto paint = [&](int from, int to, Rgb colour) {
    shadow.Paint(from, to, colour);
    reference.Paint(from, to, colour);
    if (shownThroughout || random() % flushOneIn == 0) {
      shadow.Flush(control.Sink());
    }
  };

  const int passes = static_cast<int>(random() % 6) + 1;
  for (int pass = 0; pass < passes; ++pass) {
    paint(0, length, White);
    for (const Rgb kind : HighlightScheme::Kinds) {
      for (const auto& [from, to] : words) {
        if (random() % 4 == 0) {
          paint(from, to, kind);
        }
      }
    }
    for (const auto& [from, to] : words) {
      if (random() % 20 == 0) {
        paint(from, to, kRunColours[anyColour(random)]);
      }
    }
    // A few ranges that straddle words, the text's ends and beyond.
    for (int i = 0; i < 5; ++i) {
      const int from = static_cast<int>(random() % (length + 20)) - 10;
      paint(from, from + static_cast<int>(random() % 40), kRunColours[anyColour(random)]);
    }
    for (int p = -1; p <= length; p += 1 + static_cast<int>(random() % 97)) {
      const Rgb expected = p >= 0 && p < length ? reference.colours[p] : White;
      ASSERT_EQ(expected, shadow.ColourAt(p)) << "position " << p;
    }
  }
  shadow.Flush(control.Sink());

  for (int p = 0; p < length; ++p) {
    ASSERT_EQ(reference.colours[p], control.colours[p]) << "position " << p;
    ASSERT_EQ(reference.colours[p], shadow.ColourAt(p)) << "position " << p;
  }
  EXPECT_FALSE(shadow.HasPendingPaint());
}

INSTANTIATE_TEST_SUITE_P(GeneratedRuns, ColourShadowEquivalence, ::testing::Range(1u, 301u));

TEST(ColourShadow, HandsOverOnlyWhatTheControlDoesNotShow) {
  ColourShadow shadow;
  shadow.Reset(20);
  SimulatedControl control(20);

  shadow.Paint(0, 20, White);
  shadow.Flush(control.Sink());
  EXPECT_EQ(0, control.paints) << "white over a white text changes nothing";

  // Two words of one colour around a word already in it: one range reaches over all three.
  shadow.Adopt(8, 10, HighlightScheme::Close);
  shadow.Paint(2, 6, HighlightScheme::Close);
  shadow.Paint(6, 14, HighlightScheme::Close);
  shadow.Paint(6, 8, White);
  shadow.Paint(6, 8, HighlightScheme::Close);
  shadow.Flush(control.Sink());
  EXPECT_EQ(1, control.paints);

  // The same run again: the control already shows all of it.
  shadow.Paint(0, 20, White);
  shadow.Paint(2, 14, HighlightScheme::Close);
  shadow.Flush(control.Sink());
  EXPECT_EQ(1, control.paints);

  // One colour over positions that show two others: a range for each.
  shadow.Paint(0, 20, HighlightScheme::Phrase);
  shadow.Flush(control.Sink());
  EXPECT_EQ(4, control.paints);
}

TEST(ColourShadow, ReusesThePaletteOfColoursNoLongerShown) {
  ColourShadow shadow;
  shadow.Reset(10);
  SimulatedControl control(10);
  for (int i = 0; i < 1000; ++i) {
    const Rgb colour{static_cast<unsigned char>(i), static_cast<unsigned char>(i / 256), 7};
    shadow.Paint(i % 10, i % 10 + 1, colour);
    shadow.Flush(control.Sink());
    ASSERT_EQ(colour, shadow.ColourAt(i % 10));
    ASSERT_EQ(colour, control.colours[i % 10]);
  }
}

TEST(ColourShadow, RefusesMoreColoursThanItCanHoldAtOnce) {
  ColourShadow shadow;
  shadow.Reset(300);
  for (int i = 0; i < 255; ++i) {
    shadow.Paint(i, i + 1, Rgb{static_cast<unsigned char>(i), 1, 1});
  }
  EXPECT_THROW(shadow.Paint(299, 300, Rgb{0, 2, 2}), std::length_error);
}

}  // namespace
