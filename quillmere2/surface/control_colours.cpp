#include "control_colours.h"

#include <cmath>

#include <wx/textctrl.h>

#include "gtk_text_buffer_of.h"
#include "toolkit_colour.h"

namespace {

Rgb DefaultBackground(wxTextCtrl& control) {
  const wxTextAttr& style = control.GetDefaultStyle();
  return style.HasBackgroundColour() ? RgbOf(style.GetBackgroundColour()) : HighlightScheme::White;
}

#ifdef __WXGTK__

unsigned char ChannelOf(double fraction) {
  return static_cast<unsigned char>(std::lround(fraction * 255.0));
}

// The tag of highest priority that sets a background decides, as when GTK draws the text.
Rgb BackgroundAt(const GtkTextIter& at, Rgb fallback) {
  Rgb colour = fallback;
  GSList* tags = gtk_text_iter_get_tags(&at);
  for (GSList* item = tags; item != nullptr; item = item->next) {
    gboolean set = FALSE;
    GdkRGBA* rgba = nullptr;
    g_object_get(item->data, "background-set", &set, "background-rgba", &rgba, nullptr);
    if (set && rgba != nullptr) {
      colour = {ChannelOf(rgba->red), ChannelOf(rgba->green), ChannelOf(rgba->blue)};
    }
    if (rgba != nullptr) {
      gdk_rgba_free(rgba);
    }
  }
  g_slist_free(tags);
  return colour;
}

#endif

}  // namespace

void ReadControlColours(wxTextCtrl& control, const ColourRunSink& sink) {
  const Rgb fallback = DefaultBackground(control);
  const int length = static_cast<int>(control.GetLastPosition());
  int runStart = 0;
  Rgb runColour = fallback;
  auto colourFrom = [&](int position, Rgb colour) {
    if (colour == runColour) {
      return;
    }
    if (position > runStart) {
      sink(runStart, position, runColour);
    }
    runStart = position;
    runColour = colour;
  };
#ifdef __WXGTK__
  // Colours change only where a tag starts or ends.
  GtkTextIter at;
  gtk_text_buffer_get_start_iter(GtkTextBufferOf(control), &at);
  colourFrom(0, BackgroundAt(at, fallback));
  while (gtk_text_iter_forward_to_tag_toggle(&at, nullptr) && !gtk_text_iter_is_end(&at)) {
    colourFrom(gtk_text_iter_get_offset(&at), BackgroundAt(at, fallback));
  }
#else
  wxTextAttr style;
  for (int position = 0; position < length; ++position) {
    const bool painted = control.GetStyle(position, style) && style.HasBackgroundColour();
    colourFrom(position, painted ? RgbOf(style.GetBackgroundColour()) : fallback);
  }
#endif
  if (length > runStart) {
    sink(runStart, length, runColour);
  }
}
