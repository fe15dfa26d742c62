#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "painting_progress.h"
#include "style_shadow.h"
#include "styled_surface.h"

class wxTextCtrl;
class wxTextAttr;
#ifdef __WXGTK__
typedef struct _GtkTextBuffer GtkTextBuffer;
typedef struct _GtkTextTag GtkTextTag;
typedef struct _GtkTextIter GtkTextIter;
#endif

// The editor of the first edition: a multi-line rich text control seen through the styled
// surface. It must live no longer than the control.
//
// It keeps an exact copy of every position's style, so styles are read from memory instead
// of the control. While the editor is hidden, paints change the copy alone; showing it again
// hands the control the final runs at once, from the end of the text to its start. The
// control's buffer reports every edit to the copy.
//
// Each word may have its own colour, and the toolkit keeps one text tag per colour in the
// control for good, which slows every later paint and read. On GTK this surface therefore
// makes its own tags, one per style in use, and gives the tags of styles no longer shown to
// the next new styles (taking a tag out of GTK's table costs as much as painting a
// thousand words), so a run costs the same the tenth time as the first and the table holds
// no more tags than the most styles one text needed.
//
// Every change of a tag costs GTK a walk through the records of all tags in use, and a run
// can show thousands of colours. The style last painted over the whole text (the analysis'
// neutral style) therefore stays under all the text as the tag of lowest priority: a word
// painted over it, or back to it, is one tag change instead of two.
class WxStyledSurface : public StyledSurface {
 public:
  explicit WxStyledSurface(wxTextCtrl* control);
  ~WxStyledSurface() override;
  WxStyledSurface(const WxStyledSurface&) = delete;
  WxStyledSurface& operator=(const WxStyledSurface&) = delete;

  std::string GetText() override;
  void SetStyle(int from, int to, const TextStyle& style) override;
  TextStyle GetStyle(int position) override;
  void Show(bool show) override;
  void SetSelection(int from, int to) override;

  // Distinct styles in the copy; they are forgotten when one style covers the whole text.
  std::size_t StyleCount() const { return m_styles.StyleCount(); }

  // The gauge that shows the painting of paints that waited; none by default.
  void SetPaintingProgress(PaintingProgress* progress);

  static wxTextAttr ToTextAttr(const TextStyle& style);
  // A position the control never styled has no colours: black text on the editor's white.
  static TextStyle FromTextAttr(const wxTextAttr& attr, const wxTextCtrl& control);

 private:
  StyleShadow::StyleReader ControlStyles();
  std::vector<StyleRun> ReadControlStyles(int from, int to);
  TextStyle ReadStyleAt(int position);
  void FlushToControl();
  void PaintControl(const StyleShadow::Repaint& repaint);
  // After a paint of the whole text, its style goes under every position before the runs.
  void LayBaseStyle();

  wxTextCtrl* m_control;
  StyleShadow m_styles;
  bool m_shown = true;
  bool m_flushQueued = false;
  PaintingProgressLink m_progress;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>();  // for the event loop's calls
#ifdef __WXGTK__
  GtkTextTag* TagFor(const TextStyle& style);
  // The control shows no other styles than these now.
  void KeepControlStyles(const std::vector<TextStyle>& inUse);
  static void OnInsertText(GtkTextBuffer* buffer, GtkTextIter* end, char* text, int length,
                           WxStyledSurface* surface);
  static void OnDeleteRange(GtkTextBuffer* buffer, GtkTextIter* start, GtkTextIter* end,
                            WxStyledSurface* surface);

  GtkTextBuffer* m_buffer;
  std::map<TextStyle, GtkTextTag*> m_tags;
  std::vector<GtkTextTag*> m_freeTags;  // on no text, waiting for a new style
  // Under every position the surface painted since the first paint of the whole text, below
  // any other tag: the tag of the style of that paint.
  GtkTextTag* m_baseTag = nullptr;
#endif
};
