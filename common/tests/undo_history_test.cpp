#include "undo_history.h"

#include <gtest/gtest.h>

namespace {

TextEdit Typed(int position, const std::string& text) {
  return {true, position, static_cast<int>(text.size()), text};
}

TextEdit Deleted(int position, const std::string& text) {
  return {false, position, static_cast<int>(text.size()), text};
}

std::string Texts(const EditStep& step) {
  std::string texts;
  for (const TextEdit& edit : step) {
    texts += (edit.inserted ? "+" : "-") + std::to_string(edit.position) + ":" + edit.text + " ";
  }
  return texts;
}

}  // namespace

// Characters typed or erased one after the other are one step; anything else closes it.
TEST(UndoHistory, ARunOfKeysIsOneStep) {
  const struct {
    const char* name;
    std::vector<TextEdit> keys;
    std::vector<std::string> steps;  // as TakeUndo gives them, last first
  } cases[] = {
      {"typing on", {Typed(0, "a"), Typed(1, "b"), Typed(2, "c")}, {"+0:abc "}},
      {"typing elsewhere", {Typed(0, "a"), Typed(5, "b")}, {"+5:b ", "+0:a "}},
      {"Backspace", {Deleted(4, "d"), Deleted(3, "c"), Deleted(2, "b")}, {"-2:bcd "}},
      {"Delete", {Deleted(2, "b"), Deleted(2, "c")}, {"-2:bc "}},
      {"typing then erasing", {Typed(0, "a"), Deleted(0, "a")}, {"-0:a ", "+0:a "}},
      {"a line break ends the run",
       {Typed(0, "a"), Typed(1, "\n"), Typed(2, "b")},
       {"+2:b ", "+1:\n ", "+0:a "}},
  };
  for (const auto& c : cases) {
    UndoHistory history;
    for (const TextEdit& key : c.keys) {
      history.Add({key});
    }
    for (const std::string& step : c.steps) {
      EXPECT_EQ(Texts(history.TakeUndo()), step) << c.name;
    }
    EXPECT_FALSE(history.CanUndo()) << c.name;
  }
}

TEST(UndoHistory, UndoneStepsAreRedoneUntilANewEdit) {
  UndoHistory history;
  history.Add({Deleted(0, "old"), Typed(0, "pasted")});  // a paste over a selection
  history.Add({Typed(6, "x")});
  EXPECT_EQ(Texts(history.TakeUndo()), "+6:x ");
  EXPECT_EQ(Texts(history.TakeUndo()), "-0:old +0:pasted ");
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(Texts(history.TakeRedo()), "-0:old +0:pasted ");
  EXPECT_TRUE(history.CanRedo());

  // A key typed after an undo starts a step of its own and ends the redo.
  history.Add({Typed(6, "y")});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(Texts(history.TakeUndo()), "+6:y ");
  EXPECT_TRUE(history.TakeRedo().size() == 1);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(history.TakeUndo().empty());
}
