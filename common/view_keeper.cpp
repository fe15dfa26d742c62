#include "view_keeper.h"

#include <wx/textctrl.h>

#include "text_buffer_signals.h"

namespace {

GtkScrolledWindow* ScrolledWindowOf(wxTextCtrl& control) {
  return GTK_SCROLLED_WINDOW(control.GetHandle());
}

ViewKeeper& KeeperOf(gpointer keeper) { return *static_cast<ViewKeeper*>(keeper); }

// GTK measures the lines on screen and around a position it scrolls to in its first idle call
// after a change (at G_PRIORITY_HIGH_IDLE + 8), and all the others later, a few at a time, in
// idle calls of its own (at G_PRIORITY_HIGH_IDLE + 25) that run after it has drawn the window
// (G_PRIORITY_HIGH_IDLE + 20) and before the toolkit's idle time (CallAfter), which so waits
// until GTK has measured every line.
constexpr int kBeforeGtkMeasures = G_PRIORITY_HIGH_IDLE;
constexpr int kAfterGtkMeasuresAroundTheCaret = G_PRIORITY_HIGH_IDLE + 15;

}  // namespace

ViewKeeper::ViewKeeper(wxTextCtrl& control)
    : m_control(control),
      m_view(GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(control.GetHandle())))),
      m_adjustment(gtk_scrolled_window_get_vadjustment(ScrolledWindowOf(control))),
      m_bufferSignals(std::make_unique<TextBufferSignals>(control, this)) {
  g_object_ref(m_view);
  g_object_ref(m_adjustment);
  // The toolkit turns the wheel into scrolling itself: GTK's text view never sees it.
  control.Bind(wxEVT_MOUSEWHEEL, &ViewKeeper::OnWheel, this);
  g_signal_connect(gtk_scrolled_window_get_vscrollbar(ScrolledWindowOf(control)), "change-value",
                   G_CALLBACK(OnScrollBar), this);
  g_signal_connect_after(m_adjustment, "value-changed", G_CALLBACK(OnViewMoved), this);
  m_bufferSignals->Connect("mark-set", G_CALLBACK(OnMarkSet));
  m_bufferSignals->Connect("changed", G_CALLBACK(OnTextChanged));
  g_signal_connect(m_view, "paste-clipboard", G_CALLBACK(OnPasteAsked), this);
  m_bufferSignals->Connect("paste-done", G_CALLBACK(OnPasteDone));
}

ViewKeeper::~ViewKeeper() {
  m_control.Unbind(wxEVT_MOUSEWHEEL, &ViewKeeper::OnWheel, this);
  for (const guint source : {m_keepSource, m_caretSource}) {
    if (source != 0) {
      g_source_remove(source);
    }
  }
  g_signal_handlers_disconnect_by_data(
      gtk_scrolled_window_get_vscrollbar(ScrolledWindowOf(m_control)), this);
  g_signal_handlers_disconnect_by_data(m_adjustment, this);
  g_signal_handlers_disconnect_by_data(m_view, this);
  g_object_unref(m_adjustment);
  g_object_unref(m_view);
}

void ViewKeeper::OnWheel(wxMouseEvent& event) {
  m_writerScrolls = true;
  event.Skip();
}

gboolean ViewKeeper::OnScrollBar(GtkRange*, GtkScrollType, gdouble, gpointer keeper) {
  KeeperOf(keeper).m_writerScrolls = true;
  return FALSE;
}

// A click in the scroll bar's trough glides there: the view's lines are kept at each step of the
// glide, before GTK measures further lines.
void ViewKeeper::OnViewMoved(GtkAdjustment*, gpointer keeper) {
  ViewKeeper& self = KeeperOf(keeper);
  if (self.m_writerScrolls && self.m_keepSource == 0) {
    self.m_keepSource = g_idle_add_full(kBeforeGtkMeasures, KeepShownLines, keeper, nullptr);
  }
}

// A caret the writer or the program moves, or a text that changes, has its own scroll.
void ViewKeeper::OnMarkSet(GtkTextBuffer* buffer, GtkTextIter*, GtkTextMark* mark,
                           gpointer keeper) {
  if (mark == gtk_text_buffer_get_insert(buffer)) {
    KeeperOf(keeper).m_writerScrolls = false;
  }
}

void ViewKeeper::OnTextChanged(GtkTextBuffer*, gpointer keeper) {
  KeeperOf(keeper).m_writerScrolls = false;
}

gboolean ViewKeeper::KeepShownLines(gpointer keeper) {
  ViewKeeper& self = KeeperOf(keeper);
  self.m_keepSource = 0;
  // Where lines scroll sideways, the middle line may end left of the view, and showing its end
  // would undo the writer's sideways scroll.
  if (self.m_control.HasFlag(wxHSCROLL)) {
    return G_SOURCE_REMOVE;
  }
  long middle = 0;
  if (self.m_control.HitTest(wxPoint(0, self.m_control.GetClientSize().y / 2), &middle) !=
      wxTE_HT_UNKNOWN) {
    self.m_control.ShowPosition(middle);
  }
  return G_SOURCE_REMOVE;
}

// A middle-click paste, which leaves the view where it is, reports only its end.
void ViewKeeper::OnPasteAsked(GtkTextView*, gpointer keeper) {
  KeeperOf(keeper).m_pasteAsked = true;
}

void ViewKeeper::OnPasteDone(GtkTextBuffer*, GtkClipboard*, gpointer keeper) {
  ViewKeeper& self = KeeperOf(keeper);
  if (self.m_pasteAsked) {
    self.ShowCaretOnceMeasured();
  }
}

void ViewKeeper::ShowCaretOnceMeasured() {
  m_pasteAsked = false;
  if (m_caretSource == 0) {
    m_caretSource = g_idle_add_full(kAfterGtkMeasuresAroundTheCaret, ShowCaret, this, nullptr);
  }
}

// GTK has measured the lines around the caret and begun to glide there; the view goes there
// at once, which also ends the glide.
gboolean ViewKeeper::ShowCaret(gpointer keeper) {
  ViewKeeper& self = KeeperOf(keeper);
  self.m_caretSource = 0;
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(self.m_view);
  GtkTextIter caret;
  gtk_text_buffer_get_iter_at_mark(buffer, &caret, gtk_text_buffer_get_insert(buffer));
  GdkRectangle line;
  gtk_text_view_get_iter_location(self.m_view, &caret, &line);
  GdkRectangle shown;
  gtk_text_view_get_visible_rect(self.m_view, &shown);
  double value = gtk_adjustment_get_value(self.m_adjustment);
  if (line.y < shown.y) {
    value -= shown.y - line.y;
  } else if (line.y + line.height > shown.y + shown.height) {
    value += line.y + line.height - (shown.y + shown.height);
  }
  gtk_adjustment_set_value(self.m_adjustment, value);
  return G_SOURCE_REMOVE;
}
