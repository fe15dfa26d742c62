#pragma once

#include <chrono>
#include <string>

#include "frame_main_fixture.h"
#include "person.h"

// The main window with a text in its editor, in the hands of a person.
class WindowInUseTest : public FrameMainTest {
 protected:
  // Opens the window with the text in the editor, as pasted, and the keyboard focus there.
  void OpenWithText(const std::string& text);
  // Presses F5 over the editor and waits for the new top list.
  void PressProcess(std::chrono::milliseconds timeout = std::chrono::seconds(5));

  Person m_person;
};
