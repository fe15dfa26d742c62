#pragma once

#include <memory>

class TextBufferSignals;
class wxTextCtrl;

// Notices every change of a rich text control's text or colours that does not come from its
// owner: typing, pasting, a new value set by the program, a colour painted past the owner.
// The owner pauses the watch around its own paints.
//
// Where the toolkit offers no way to watch (outside GTK) it notices nothing, and the owner
// compares the text instead.
class ControlChangeWatch {
 public:
  explicit ControlChangeWatch(wxTextCtrl& control);
  ~ControlChangeWatch();
  ControlChangeWatch(const ControlChangeWatch&) = delete;
  ControlChangeWatch& operator=(const ControlChangeWatch&) = delete;

  static constexpr bool kNoticesEverything =
#ifdef __WXGTK__
      true;
#else
      false;
#endif

  // True once something changed since the last Forget.
  bool Noticed() const { return m_noticed; }
  void Forget() { m_noticed = false; }
  void Pause(bool paused) { m_paused = paused; }

  // Called by the toolkit's signals.
  void Notice() {
    if (!m_paused) {
      m_noticed = true;
    }
  }

 private:
  std::unique_ptr<TextBufferSignals> m_signals;
  bool m_noticed = true;
  bool m_paused = false;
};
