#include "undo_history.h"

#include <gtest/gtest.h>

namespace {

TextEdit Typed(int position, const std::string& text) { return {true, position, text}; }

TextEdit Deleted(int position, const std::string& text) { return {false, position, text}; }

std::string Texts(const EditStep& edits) {
  std::string texts;
  for (const TextEdit& edit : edits) {
    texts += (edit.inserted ? "+" : "-") + std::to_string(edit.position) + ":" + edit.text + " ";
  }
  return texts;
}

}  // namespace

TEST(TextEdit, LengthCountsCharactersNotBytes) {
  const struct {
    const char* text;
    int length;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9", 1},                     // é
      {"\xC5\x93uvre", 5},                 // œuvre
      {"\xE2\x80\x9Cyes\xE2\x80\x9D", 5},  // “yes”
      {"\xF0\x9F\x99\x82!", 2},            // a character outside the first plane
  };
  for (const auto& c : cases) {
    EXPECT_EQ((TextEdit{true, 0, c.text}.Length()), c.length) << c.text;
  }
}

// Characters typed or erased one after the other are one step, also when the first one
// replaced a selection; anything else closes it.
TEST(UndoHistory, ARunOfKeysIsOneStep) {
  const struct {
    const char* name;
    std::vector<EditStep> actions;
    std::vector<std::string> undos;  // the edits each undo makes, last step first
  } cases[] = {
      {"typing on", {{Typed(0, "a")}, {Typed(1, "b")}, {Typed(2, "c")}}, {"-0:abc "}},
      {"typing elsewhere", {{Typed(0, "a")}, {Typed(5, "b")}}, {"-5:b ", "-0:a "}},
      {"Backspace", {{Deleted(4, "d")}, {Deleted(3, "c")}, {Deleted(2, "b")}}, {"+2:bcd "}},
      {"Delete", {{Deleted(2, "b")}, {Deleted(2, "c")}}, {"+2:bc "}},
      {"typing then erasing", {{Typed(0, "a")}, {Deleted(0, "a")}}, {"+0:a ", "-0:a "}},
      {"a line break ends the run",
       {{Typed(0, "a")}, {Typed(1, "\n")}, {Typed(2, "b")}},
       {"-2:b ", "-1:\n ", "-0:a "}},
      {"accented letters typed on",
       {{Typed(0, "\xC3\xA9")}, {Typed(1, "\xC5\x93")}, {Typed(2, "x")}},
       {"-0:\xC3\xA9\xC5\x93x "}},
      {"accented letters erased with Backspace",
       {{Deleted(2, "\xC5\x93")}, {Deleted(1, "\xC3\xA9")}},
       {"+1:\xC3\xA9\xC5\x93 "}},
      {"typing over a selection",
       {{Deleted(4, "old"), Typed(4, "h")}, {Typed(5, "o")}, {Typed(6, "u")}},
       {"-4:hou +4:old "}},
      {"typing over a selection with an accented letter first",
       {{Deleted(4, "old"), Typed(4, "\xC3\xA9")}, {Typed(5, "t")}},
       {"-4:\xC3\xA9t +4:old "}},
      {"a line break typed over a selection ends the run",
       {{Deleted(4, "old"), Typed(4, "\n")}, {Typed(5, "a")}},
       {"-5:a ", "-4:\n +4:old "}},
      {"a paste is a step of its own",
       {{Typed(0, "a")}, {Typed(1, "pasted")}, {Typed(7, "b")}},
       {"-7:b ", "-1:pasted ", "-0:a "}},
      {"a drop is a step of its own",
       {{Typed(9, "a")}, {Typed(12, "x"), Deleted(4, "x")}, {Typed(10, "b")}},
       {"-10:b ", "+4:x -12:x ", "-9:a "}},
  };
  for (const auto& c : cases) {
    UndoHistory history;
    for (const EditStep& action : c.actions) {
      history.Add(action);
    }
    for (const std::string& undo : c.undos) {
      EXPECT_EQ(Texts(history.TakeUndo()), undo) << c.name;
    }
    EXPECT_FALSE(history.CanUndo()) << c.name;
  }
}

// Each edit of a step holds its position in the text that the edits before it left, so a
// step is taken back from its last edit to its first and made again from its first.
TEST(UndoHistory, UndoneStepsAreRedoneUntilANewEdit) {
  UndoHistory history;
  history.Add({Deleted(0, "old"), Typed(0, "pasted")});  // a paste over a selection
  history.Add({Typed(6, "x")});
  EXPECT_EQ(Texts(history.TakeUndo()), "-6:x ");
  EXPECT_EQ(Texts(history.TakeUndo()), "-0:pasted +0:old ");
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(Texts(history.TakeRedo()), "-0:old +0:pasted ");
  EXPECT_TRUE(history.CanRedo());

  // A key typed after an undo starts a step of its own and ends the redo.
  history.Add({Typed(6, "y")});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(Texts(history.TakeUndo()), "-6:y ");
  EXPECT_TRUE(history.TakeRedo().size() == 1);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(history.TakeUndo().empty());
}

// After an undo or a redo the next key starts a step of its own, even where it would
// continue the run that the history now ends with.
TEST(UndoHistory, UndoAndRedoCloseTheTypedRun) {
  for (const bool redo : {false, true}) {
    UndoHistory history;
    history.Add({Typed(0, "a")});
    history.Add({Typed(1, "b")});
    history.Add({Typed(10, "x")});
    history.TakeUndo();
    if (redo) {
      history.TakeUndo();
      history.TakeRedo();  // "ab" again
    }
    history.Add({Typed(2, "c")});
    EXPECT_EQ(Texts(history.TakeUndo()), "-2:c ") << (redo ? "after a redo" : "after an undo");
    EXPECT_EQ(Texts(history.TakeUndo()), "-0:ab ") << (redo ? "after a redo" : "after an undo");
  }
}
