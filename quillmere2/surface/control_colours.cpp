/*
 * Reads the background colours that a rich text control shows and hands them to a sink as runs.
 * The shownFrom closure merges positions of equal colour and equal otherTags, and sends a run only
 * when either changes; the last run is sent after the walk. On GTK the walk visits only the
 * buffer's tag toggles, and ShownAt decides the colour at each one from its tags. Elsewhere the
 * control is asked for the style of each position.
 */
#include "control_colours.h"

#include <cmath>

#include <wx/textctrl.h>

#include "gtk_text_buffer_of.h"
#include "own_background_tags.h"
#include "toolkit_colour.h"

#ifdef __WXGTK__
namespace {

unsigned char ChannelOf(double fraction) {
  // For example, 0.5 gives lround(127.5) = 128.
  return static_cast<unsigned char>(std::lround(fraction * 255.0));
}

struct ShownColour {
  Rgb colour;
  bool otherTags = false;
};

// The tag of highest priority that sets a background decides, as when GTK draws the text.
ShownColour ShownAt(const GtkTextIter& at, Rgb unpainted) {
  ShownColour shown{unpainted};
  GSList* tags = gtk_text_iter_get_tags(&at);
  shown.otherTags =
      tags != nullptr && (tags->next != nullptr || !IsOwnBackgroundTag(GTK_TEXT_TAG(tags->data)));
  // GTK lists the tags lowest priority first, so the last tag that sets a background wins.
  for (GSList* item = tags; item != nullptr; item = item->next) {
    gboolean set = FALSE;
    GdkRGBA* rgba = nullptr;
    g_object_get(item->data, "background-set", &set, "background-rgba", &rgba, nullptr);
    if (set && rgba != nullptr) {
      shown.colour = {ChannelOf(rgba->red), ChannelOf(rgba->green), ChannelOf(rgba->blue)};
    }
    if (rgba != nullptr) {
      // The colour that g_object_get returns is a copy and must be freed; the list is freed
      // without its tags.
      gdk_rgba_free(rgba);
    }
  }
  g_slist_free(tags);
  return shown;
}

}  // namespace
#endif

Rgb UnpaintedBackground(wxTextCtrl& control) {
  const wxTextAttr& style = control.GetDefaultStyle();
  return style.HasBackgroundColour() ? RgbOf(style.GetBackgroundColour()) : HighlightScheme::White;
}

void ReadControlColours(wxTextCtrl& control, const ColourRunSink& sink) {
  const Rgb unpainted = UnpaintedBackground(control);
  const int length = static_cast<int>(control.GetLastPosition());
  int runStart = 0;
  Rgb runColour = unpainted;
  bool runOtherTags = false;
  auto shownFrom = [&](int position, Rgb colour, bool otherTags) {
    if (colour == runColour && otherTags == runOtherTags) {
      return;
    }
    // The first change, at 0, sends no empty run.
    if (position > runStart) {
      sink(runStart, position, runColour, runOtherTags);
    }
    runStart = position;
    runColour = colour;
    runOtherTags = otherTags;
  };
#ifdef __WXGTK__
  // Colours change only where a tag starts or ends.
  GtkTextIter at;
  gtk_text_buffer_get_start_iter(GtkTextBufferOf(control), &at);
  do {
    const ShownColour shown = ShownAt(at, unpainted);
    shownFrom(gtk_text_iter_get_offset(&at), shown.colour, shown.otherTags);
  } while (gtk_text_iter_forward_to_tag_toggle(&at, nullptr) && !gtk_text_iter_is_end(&at));
#else
  wxTextAttr style;
  for (int position = 0; position < length; ++position) {
    const bool painted = control.GetStyle(position, style) && style.HasBackgroundColour();
    shownFrom(position, painted ? RgbOf(style.GetBackgroundColour()) : unpainted, false);
  }
#endif
  // An empty text sends no run.
  if (length > runStart) {
    sink(runStart, length, runColour, runOtherTags);
  }
}
