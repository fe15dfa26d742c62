/*
 * On GTK, background colours are painted with one named tag per colour, whose name is the fixed
 * prefix followed by "#rrggbb", so IsOwnBackgroundTag can tell these tags from any others. A tag
 * is looked up by name in the buffer's tag table and created only when missing, so each colour has
 * one tag per buffer.
 */
#include "own_background_tags.h"

#ifdef __WXGTK__
#include <cstdio>
#include <cstring>

namespace {

constexpr char kNamePrefix[] = "quillmere-background ";

GtkTextTag* OwnBackgroundTag(GtkTextBuffer* buffer, Rgb colour) {
  // The prefix, then the colour as GTK reads it: "#rrggbb".
  char name[sizeof kNamePrefix + 7];
  std::snprintf(name, sizeof name, "%s#%02x%02x%02x", kNamePrefix, colour.r, colour.g, colour.b);
  GtkTextTag* tag = gtk_text_tag_table_lookup(gtk_text_buffer_get_tag_table(buffer), name);
  if (tag == nullptr) {
    tag = gtk_text_buffer_create_tag(buffer, name, "background", name + std::strlen(kNamePrefix),
                                     nullptr);
  }
  return tag;
}

}  // namespace

bool IsOwnBackgroundTag(GtkTextTag* tag) {
  gchar* name = nullptr;
  g_object_get(tag, "name", &name, nullptr);
  const bool own =
      name != nullptr && std::strncmp(name, kNamePrefix, std::strlen(kNamePrefix)) == 0;
  g_free(name);
  return own;
}

void PaintOwnBackground(GtkTextBuffer* buffer, int from, int to, Rgb colour, Rgb shown,
                        Rgb unpainted, bool otherTags) {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_iter_at_offset(buffer, &start, from);
  gtk_text_buffer_get_iter_at_offset(buffer, &end, to);
  if (otherTags) {
    gtk_text_buffer_remove_all_tags(buffer, &start, &end);
  } else if (shown != unpainted) {
    gtk_text_buffer_remove_tag(buffer, OwnBackgroundTag(buffer, shown), &start, &end);
  }
  // The unpainted colour is shown by leaving the range untagged.
  if (colour != unpainted) {
    gtk_text_buffer_apply_tag(buffer, OwnBackgroundTag(buffer, colour), &start, &end);
  }
}
#endif
