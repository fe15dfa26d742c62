#include "wx_text_surface.h"

#include <algorithm>

#include <wx/textctrl.h>

#include "control_colours.h"
#include "cp1252.h"
#include "gtk_text_buffer_of.h"
#include "hide_for_repaint.h"
#include "own_background_tags.h"
#include "toolkit_colour.h"

WxTextSurface::WxTextSurface(wxTextCtrl& control) : m_control(control), m_watch(control) {}

std::string WxTextSurface::GetText() {
  CatchUp();
  // Where no watch sees edits, a changed text is the only sign of one.
  if (!ControlChangeWatch::kNoticesEverything) {
    std::string text = cp1252::ToBytes(m_control.GetValue());
    if (text != m_text) {
      ReadControl(std::move(text));
    }
  }
  return m_text;
}

void WxTextSurface::PaintBackground(int from, int to, Rgb colour) {
  CatchUp();
  m_colours.Paint(from, to, colour);
  if (IsShown()) {
    FlushToControl();
  } else {
    m_progress.Hold();
  }
}

Rgb WxTextSurface::GetBackground(int position) {
  CatchUp();
  return m_colours.ColourAt(position);
}

int WxTextSurface::GetScrollPos() { return m_control.GetScrollPos(wxVERTICAL); }

void WxTextSurface::SetScrollPos(int position) {
  m_control.SetScrollPos(wxVERTICAL, position, true);
}

// GTK drops the keyboard focus of a control it hides, and with it the F5-F7 keys, which
// reach the window only through the focused control: the focus comes back with the control.
void WxTextSurface::Show(bool show) {
  if (show) {
    m_paintsWait = false;
    FlushToControl();
    m_control.Show(true);
    if (m_hadFocus) {
      m_control.SetFocus();
    }
    m_hadFocus = false;
  } else {
    m_hadFocus = m_hadFocus || m_control.HasFocus();
    m_paintsWait = !HideForRepaint(m_control);
  }
}

bool WxTextSurface::IsShown() { return m_control.IsShown() && !m_paintsWait; }

void WxTextSurface::SetSelection(int from, int to) {
  m_control.SetSelection(from, to);
  m_control.ShowPosition(to);
}

void WxTextSurface::CatchUp() {
  if (m_watch.Noticed()) {
    ReadControl(cp1252::ToBytes(m_control.GetValue()));
  }
}

void WxTextSurface::ReadControl(std::string text) {
  m_watch.Forget();
  m_text = std::move(text);
  m_colours.Reset(static_cast<int>(m_text.size()));
  m_otherTags.clear();
  ReadControlColours(m_control, [this](int from, int to, Rgb colour, bool otherTags) {
    m_colours.Adopt(from, to, colour);
    if (!otherTags) {
      return;
    }
    if (!m_otherTags.empty() && m_otherTags.back().second == from) {
      m_otherTags.back().second = to;
    } else {
      m_otherTags.emplace_back(from, to);
    }
  });
}

void WxTextSurface::FlushToControl() {
  // Paints meant for a text that has since been replaced are dropped with it.
  CatchUp();
  if (m_colours.HasPendingPaint()) {
    // A range past the end of the text fails a toolkit assert.
    const int length = static_cast<int>(m_control.GetLastPosition());
    // The ranges come from the end of the pending ones to their start.
    const auto [first, end] = m_colours.PendingRange();
    const double span = end - first;
    m_watch.Pause(true);
    m_colours.Flush([&, this](int from, int to, Rgb colour, Rgb shown) {
      m_progress.Step((end - from) / span);
      if (from < length) {
        PaintControl(from, std::min(to, length), colour, shown);
      }
    });
    m_watch.Pause(false);
  }
  m_progress.End();
}

bool WxTextSurface::MayCarryOtherTags(int from, int to) const {
  // The first listed range that ends past `from`; the ranges do not overlap.
  const auto next = std::upper_bound(
      m_otherTags.begin(), m_otherTags.end(), from,
      [](int position, const std::pair<int, int>& range) { return position < range.second; });
  return next != m_otherTags.end() && next->first < to;
}

#ifdef __WXGTK__

void WxTextSurface::PaintControl(int from, int to, Rgb colour, Rgb shown) {
  PaintOwnBackground(GtkTextBufferOf(m_control), from, to, colour, shown,
                     UnpaintedBackground(m_control), MayCarryOtherTags(from, to));
}

#else

void WxTextSurface::PaintControl(int from, int to, Rgb colour, Rgb) {
  wxTextAttr style;
  style.SetBackgroundColour(ToColour(colour));
  m_control.SetStyle(from, to, style);
}

#endif
