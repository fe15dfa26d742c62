#include "wx_styled_surface.h"

#include <algorithm>

#include <wx/textctrl.h>

#include "cp1252.h"
#include "gtk_text_buffer_of.h"
#include "hide_for_repaint.h"

namespace {

wxColour ToColour(RgbColour c) { return wxColour(c.red, c.green, c.blue); }

RgbColour FromColour(const wxColour& c) { return {c.Red(), c.Green(), c.Blue()}; }

}  // namespace

WxStyledSurface::WxStyledSurface(wxTextCtrl* control) : m_control(control) {
#ifdef __WXGTK__
  m_buffer = GtkTextBufferOf(*control);
  // Held, so that the handlers can be taken off even when the control went first.
  g_object_ref(m_buffer);
  g_signal_connect_after(m_buffer, "insert-text", G_CALLBACK(OnInsertText), this);
  g_signal_connect(m_buffer, "delete-range", G_CALLBACK(OnDeleteRange), this);
#endif
}

WxStyledSurface::~WxStyledSurface() {
#ifdef __WXGTK__
  g_signal_handlers_disconnect_by_data(m_buffer, this);
  g_object_unref(m_buffer);
#endif
}

wxTextAttr WxStyledSurface::ToTextAttr(const TextStyle& style) {
  const wxFont font(wxFontInfo(style.pointSize)
                        .Family(wxFONTFAMILY_DEFAULT)
                        .Italic(style.italic)
                        .Bold(style.bold)
                        .Underlined(style.underlined));
  return wxTextAttr(ToColour(style.textColour), ToColour(style.background), font);
}

TextStyle WxStyledSurface::FromTextAttr(const wxTextAttr& attr, const wxTextCtrl& control) {
  TextStyle style;
  style.textColour = FromColour(attr.HasTextColour() ? attr.GetTextColour() : *wxBLACK);
  style.background = FromColour(attr.HasBackgroundColour() ? attr.GetBackgroundColour() : *wxWHITE);
  const wxFont font = attr.HasFont() ? attr.GetFont() : control.GetFont();
  style.pointSize = font.GetPointSize();
  style.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
  style.bold = font.GetNumericWeight() >= wxFONTWEIGHT_BOLD;
  style.underlined = font.GetUnderlined() || (attr.HasFontUnderlined() && attr.GetFontUnderlined());
  return style;
}

std::string WxStyledSurface::GetText() {
  std::string text = cp1252::ToBytes(m_control->GetValue());
  m_styles.TakeText(text, ControlStyles());
  return text;
}

// A paint of the whole text, which a run makes before it hides the editor for its other
// paints, waits for them, so that a word painted back and forth reaches the control once.
// The writer sees no difference: the control is drawn again only once the event loop runs,
// and at the latest then the paint reaches it. Only the paints made while the editor is
// hidden hold the gauge: the run's scan, between the two, moves it at once.
void WxStyledSurface::SetStyle(int from, int to, const TextStyle& style) {
  m_styles.Paint(from, to, style);
  if (!m_shown) {
    m_progress.Hold();
    return;
  }
  if (!m_styles.WholeTextPaint()) {
    FlushToControl();
    return;
  }
  if (!m_flushQueued) {
    m_flushQueued = true;
    m_control->CallAfter([this, alive = std::weak_ptr<bool>(m_alive)] {
      if (!alive.expired()) {
        m_flushQueued = false;
        if (m_shown) {
          FlushToControl();
        }
      }
    });
  }
}

TextStyle WxStyledSurface::GetStyle(int position) {
  return m_styles.StyleAt(position, ControlStyles());
}

// The control gets its final styles before it shows again.
void WxStyledSurface::Show(bool show) {
  m_shown = show;
  if (show) {
    FlushToControl();
    m_control->Show(true);
  } else {
    HideForRepaint(*m_control);
  }
}

// GTK does not scroll to a selection; the editor goes back to it all the same. Right after a
// run has restyled a pasted text, GTK has not measured its lines again and scrolls by estimates
// that can leave the start out of view: the start is the top of the scroll range.
void WxStyledSurface::SetSelection(int from, int to) {
  from = std::clamp(from, 0, m_styles.Length());
  to = std::clamp(to, 0, m_styles.Length());
  m_control->SetSelection(from, to);
  m_control->ShowPosition(from);
  if (from == 0) {
    m_control->SetScrollPos(wxVERTICAL, 0);
  }
}

StyleShadow::StyleReader WxStyledSurface::ControlStyles() {
  return [this](int from, int to) { return ReadControlStyles(from, to); };
}

TextStyle WxStyledSurface::ReadStyleAt(int position) {
  wxTextAttr attr;
  m_control->GetStyle(position, attr);
  return FromTextAttr(attr, *m_control);
}

void WxStyledSurface::FlushToControl() {
  LayBaseStyle();
  PaintControl(m_styles.Flush(ControlStyles()));
  m_progress.End();
}

void WxStyledSurface::SetPaintingProgress(PaintingProgress* progress) {
  m_progress.Attach(progress);
}

#ifdef __WXGTK__

namespace {

struct IterRange {
  GtkTextIter from, to;
  IterRange(GtkTextBuffer* buffer, int fromOffset, int toOffset) {
    gtk_text_buffer_get_iter_at_offset(buffer, &from, fromOffset);
    gtk_text_buffer_get_iter_at_offset(buffer, &to, toOffset);
  }
};

std::string HexColour(RgbColour c) {
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

void SetTagStyle(GtkTextTag* tag, const TextStyle& style) {
  g_object_set(tag, "foreground", HexColour(style.textColour).c_str(), "background",
               HexColour(style.background).c_str(), "size-points",
               static_cast<double>(style.pointSize), "style",
               style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL, "weight",
               style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL, "underline",
               style.underlined ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, nullptr);
}

}  // namespace

// Only ranges of equal style can sit between two toggles, so one read per toggle does.
std::vector<StyleRun> WxStyledSurface::ReadControlStyles(int from, int to) {
  std::vector<StyleRun> runs;
  GtkTextIter iter;
  gtk_text_buffer_get_iter_at_offset(m_buffer, &iter, from);
  for (int position = from; position < to;) {
    const TextStyle style = ReadStyleAt(position);
    int next = to;
    if (gtk_text_iter_forward_to_tag_toggle(&iter, nullptr)) {
      next = std::clamp(gtk_text_iter_get_offset(&iter), position + 1, to);
    }
    if (!runs.empty() && runs.back().style == style) {
      runs.back().to = next;
    } else {
      runs.push_back({position, next, style, std::nullopt});
    }
    position = next;
  }
  return runs;
}

GtkTextTag* WxStyledSurface::TagFor(const TextStyle& style) {
  const auto found = m_tags.find(style);
  if (found != m_tags.end()) {
    return found->second;
  }
  GtkTextTag* tag = nullptr;
  if (m_freeTags.empty()) {
    tag = gtk_text_buffer_create_tag(m_buffer, nullptr, nullptr);
  } else {
    tag = m_freeTags.back();
    m_freeTags.pop_back();
  }
  SetTagStyle(tag, style);
  m_tags.emplace(style, tag);
  return tag;
}

void WxStyledSurface::KeepControlStyles(const std::vector<TextStyle>& inUse) {
  for (auto it = m_tags.begin(); it != m_tags.end();) {
    if (it->second == m_baseTag ||
        std::find(inUse.begin(), inUse.end(), it->first) != inUse.end()) {
      ++it;
    } else {
      m_freeTags.push_back(it->second);
      it = m_tags.erase(it);
    }
  }
}

// A new base style takes over the whole text: every tag goes first (the old base lies under
// all of it). Otherwise only the stretches the control styled itself get the base.
void WxStyledSurface::LayBaseStyle() {
  const std::optional<TextStyle> whole = m_styles.WholeTextPaint();
  if (!whole) {
    return;
  }
  const auto known = m_tags.find(*whole);
  const bool newBase = known == m_tags.end() || known->second != m_baseTag;
  if (newBase) {
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(m_buffer);
    if (m_baseTag != nullptr) {
      gtk_text_tag_set_priority(m_baseTag, gtk_text_tag_table_get_size(table) - 1);
    }
    m_baseTag = TagFor(*whole);
    gtk_text_tag_set_priority(m_baseTag, 0);
  }
  for (const auto& [from, to] : m_styles.TakeAsShowing(*whole, newBase, ControlStyles())) {
    IterRange range(m_buffer, from, to);
    gtk_text_buffer_remove_all_tags(m_buffer, &range.from, &range.to);
    gtk_text_buffer_apply_tag(m_buffer, m_baseTag, &range.from, &range.to);
  }
}

// Each position holds the base tag, when there is one, and at most one tag above it. The
// tags that go are all taken off before the new ones come: GTK walks shorter records then.
void WxStyledSurface::PaintControl(const StyleShadow::Repaint& repaint) {
  const double steps = 2.0 * static_cast<double>(repaint.runs.size());
  double step = 0;
  for (const StyleRun& run : repaint.runs) {
    m_progress.Step(++step / steps);
    const auto replaced = run.replaced ? m_tags.find(*run.replaced) : m_tags.end();
    if (replaced != m_tags.end() && replaced->second == m_baseTag) {
      continue;
    }
    IterRange range(m_buffer, run.from, run.to);
    if (replaced != m_tags.end()) {
      gtk_text_buffer_remove_tag(m_buffer, replaced->second, &range.from, &range.to);
    } else {
      gtk_text_buffer_remove_all_tags(m_buffer, &range.from, &range.to);
      if (m_baseTag != nullptr) {
        gtk_text_buffer_apply_tag(m_buffer, m_baseTag, &range.from, &range.to);
      }
    }
  }
  for (const StyleRun& run : repaint.runs) {
    m_progress.Step(++step / steps);
    GtkTextTag* const tag = TagFor(run.style);
    if (tag != m_baseTag) {
      IterRange range(m_buffer, run.from, run.to);
      gtk_text_buffer_apply_tag(m_buffer, tag, &range.from, &range.to);
    }
  }
  if (repaint.stylesInUse) {
    KeepControlStyles(*repaint.stylesInUse);
  }
}

void WxStyledSurface::OnInsertText(GtkTextBuffer*, GtkTextIter* end, char* text, int length,
                                   WxStyledSurface* surface) {
  const int inserted = static_cast<int>(g_utf8_strlen(text, length));
  surface->m_styles.NoteEdit(gtk_text_iter_get_offset(end) - inserted, 0, inserted);
}

void WxStyledSurface::OnDeleteRange(GtkTextBuffer*, GtkTextIter* start, GtkTextIter* end,
                                    WxStyledSurface* surface) {
  const int from = gtk_text_iter_get_offset(start);
  const int to = gtk_text_iter_get_offset(end);
  surface->m_styles.NoteEdit(std::min(from, to), std::abs(to - from), 0);
}

#else

std::vector<StyleRun> WxStyledSurface::ReadControlStyles(int from, int to) {
  std::vector<StyleRun> runs;
  for (int position = from; position < to; ++position) {
    const TextStyle style = ReadStyleAt(position);
    if (!runs.empty() && runs.back().style == style) {
      ++runs.back().to;
    } else {
      runs.push_back({position, position + 1, style, std::nullopt});
    }
  }
  return runs;
}

void WxStyledSurface::PaintControl(const StyleShadow::Repaint& repaint) {
  double step = 0;
  for (const StyleRun& run : repaint.runs) {
    m_progress.Step(++step / static_cast<double>(repaint.runs.size()));
    m_control->SetStyle(run.from, run.to, ToTextAttr(run.style));
  }
}

void WxStyledSurface::LayBaseStyle() {}

#endif
