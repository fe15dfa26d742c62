#pragma once

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include "highlight_scheme.h"

// The surface's own text tags on GTK: one per background colour, setting the background
// alone, named after the colour and kept in the buffer's tag table, so that every surface
// over one buffer finds the same tag for a colour.
//
// The toolkit's own painting takes every tag off a range before it paints it, a walk of the
// buffer's tag tree for each tag in the range; a range that carries no tag but one of these
// needs only the tag of the colour it shows taken off.

bool IsOwnBackgroundTag(GtkTextTag* tag);

// Paints [from, to) `colour` where it shows `shown` or `colour` already. A position without
// a tag shows `unpainted`, the control's own background, so that colour is no tag at all.
// `otherTags`: the range may carry tags that are not ours, or more than one of ours, so
// every tag comes off it first.
void PaintOwnBackground(GtkTextBuffer* buffer, int from, int to, Rgb colour, Rgb shown,
                        Rgb unpainted, bool otherTags);
#endif
