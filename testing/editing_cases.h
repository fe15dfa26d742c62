#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class wxTextCtrl;

// A field of the window that holds a list of words, or of phrases one a line.
struct ListField {
  const char* name;
  wxTextCtrl* field;
  bool wraps;  // a long line wraps; otherwise the field scrolls sideways
  bool saved;  // the option file keeps the list
};

// One edition's main window, open and shown in a working directory of its own, as the
// editing cases that both editions share drive it. Destroying it closes the window.
class EditingWindow {
 public:
  virtual ~EditingWindow() = default;

  virtual wxTextCtrl& Editor() = 0;
  // The list of the most used words that the analysis fills (the first column of several).
  virtual wxTextCtrl& TopList() = 0;
  // A number field that takes two characters.
  virtual wxTextCtrl& TwoCharacterField() = 0;
  // Every number field of the window, each enabled as the writer enables it.
  virtual std::vector<wxTextCtrl*> NumberFields() = 0;
  // The word that the clicks marked last.
  virtual std::string MarkedWord() = 0;
  // Runs the analysis over the editor as the user does and returns the texts it shows: the
  // most used words and the statistics.
  virtual std::string Process() = 0;
  // What the editor shows at every position (colours and font), one record after another.
  virtual std::string ShownStyles() = 0;
  // Every list field of the window, each enabled as the writer enables it.
  virtual std::vector<ListField> ListFields() = 0;
  // Closes the window as the writer does, which saves the options, and opens it again.
  virtual void Restart() = 0;
};

struct Edition {
  const char* name;
  std::function<std::unique_ptr<EditingWindow>()> open;
};

inline void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }

// Each edition's window tests run these cases on their own window:
// INSTANTIATE_TEST_SUITE_P(Edition, EditingTest, testing::Values(Edition{"Name", open}));
class EditingTest : public testing::TestWithParam<Edition> {
 protected:
  void SetUp() override;
  void TearDown() override;

  EditingWindow& Window() { return *m_window; }
  wxTextCtrl& Editor() { return m_window->Editor(); }

 private:
  std::unique_ptr<EditingWindow> m_window;
};
