#pragma once

#include <map>
#include <vector>

#include "buffered_styled_surface.h"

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
// Each word may have its own colour, and the toolkit keeps one text tag per colour in the
// control for good, which slows every later paint and read. On GTK this surface therefore
// makes its own tags, one per style in use, and gives the tags of styles no longer shown to
// the next new styles (taking a tag out of GTK's table costs as much as painting a
// thousand words), so a run costs the same the tenth time as the first and the table holds
// no more tags than the most styles one text needed.
class WxStyledSurface : public BufferedStyledSurface {
 public:
  explicit WxStyledSurface(wxTextCtrl* control);
  ~WxStyledSurface() override;
  WxStyledSurface(const WxStyledSurface&) = delete;
  WxStyledSurface& operator=(const WxStyledSurface&) = delete;

  static wxTextAttr ToTextAttr(const TextStyle& style);
  // A position the control never styled has no colours: black text on the editor's white.
  static TextStyle FromTextAttr(const wxTextAttr& attr, const wxTextCtrl& control);

 protected:
  std::string ReadControlText() override;
  std::vector<StyleRun> ReadControlStyles(int from, int to) override;
  void PaintControl(const std::vector<StyleRun>& runs) override;
  void KeepControlStyles(const std::vector<TextStyle>& inUse) override;
  void ShowControl(bool show) override;
  void SelectInControl(int from, int to) override;

 private:
  TextStyle ReadStyleAt(int position);

  wxTextCtrl* m_control;
#ifdef __WXGTK__
  GtkTextTag* TagFor(const TextStyle& style);
  static void OnInsertText(GtkTextBuffer* buffer, GtkTextIter* end, char* text, int length,
                           WxStyledSurface* surface);
  static void OnDeleteRange(GtkTextBuffer* buffer, GtkTextIter* start, GtkTextIter* end,
                            WxStyledSurface* surface);

  GtkTextBuffer* m_buffer;
  std::map<TextStyle, GtkTextTag*> m_tags;
  std::vector<GtkTextTag*> m_freeTags;  // on no text, waiting for a new style
#endif
};
