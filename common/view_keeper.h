#pragma once

#include <gtk/gtk.h>

#include <memory>

class TextBufferSignals;
class wxMouseEvent;
class wxTextCtrl;

// Keeps the view of a multi-line text control where the writer expects it while GTK is still
// measuring the control's lines, which on a text of several megabytes goes on for seconds after
// a paste or a run that restyles it. GTK places the lines by the heights it knows (none for a
// line it has not measured yet, the old one for a line restyled), glides to a position it
// scrolls to, and ends the glide where it stands as soon as it measures a line above the view:
// a scroll to a far position stops somewhere on the way.
//
// - A position the program showed is scrolled to only at GTK's next first measuring after a
//   change, which may be the writer's next click, long after a scroll elsewhere. Once the
//   writer's scroll (the wheel, the scroll bar) has moved the view, the request is for the line
//   in the middle of the view instead.
// - After a paste (keys or menu), an undo or a redo, the view shows the caret's line at once,
//   without a glide.
class ViewKeeper {
 public:
  explicit ViewKeeper(wxTextCtrl& control);
  ~ViewKeeper();
  ViewKeeper(const ViewKeeper&) = delete;
  ViewKeeper& operator=(const ViewKeeper&) = delete;

  // A paste by keys or menu, an undo or a redo has put its text in and moved the caret: the
  // view is to show the caret's line at once when GTK has measured the lines around it. The
  // control calls it for the edits it makes itself, which GTK does not report.
  void ShowCaretOnceMeasured();

 private:
  void OnWheel(wxMouseEvent& event);
  static gboolean OnScrollBar(GtkRange*, GtkScrollType, gdouble, gpointer keeper);
  static void OnViewMoved(GtkAdjustment*, gpointer keeper);
  static void OnMarkSet(GtkTextBuffer* buffer, GtkTextIter*, GtkTextMark* mark, gpointer keeper);
  static void OnTextChanged(GtkTextBuffer*, gpointer keeper);
  static void OnPasteAsked(GtkTextView*, gpointer keeper);
  static void OnPasteDone(GtkTextBuffer*, GtkClipboard*, gpointer keeper);
  static gboolean KeepShownLines(gpointer keeper);
  static gboolean ShowCaret(gpointer keeper);

  wxTextCtrl& m_control;
  GtkTextView* m_view;
  GtkAdjustment* m_adjustment;
  std::unique_ptr<TextBufferSignals> m_bufferSignals;
  bool m_writerScrolls = false;  // the caret and the text stayed since the writer's last scroll
  bool m_pasteAsked = false;     // a paste the view is to follow is under way
  guint m_keepSource = 0;        // the call that keeps the view's lines, waiting
  guint m_caretSource = 0;       // the call that shows the caret after a paste, waiting
};
