#pragma once

#include "shell/looks/palette_colours.h"
#include "shell/table/row_mark_kind.h"

class QPalette;

// The tints of marked channel rows. Each kind of mark keeps its own distance in lightness from
// the cells' background, so that the kinds differ in lightness and not in hue alone, and the
// text on every tint stays readable. A scheme for weak sight keeps its own colours: there the
// symbols of the marks (row_mark_symbols.h) carry them alone.
namespace rze {

// Whether the palette is a high-contrast scheme: the text of its views, windows, buttons and
// selection all stand at least kHighContrast from their backgrounds. Ordinary schemes reach it
// with their text, but not with their selection.
bool IsHighContrast(const QPalette& palette);

// The background and text of a cell whose row shows a mark of `kind`; in a high-contrast scheme
// the palette's own.
RowColours RowColoursFor(RowMarkKind kind, const QPalette& palette);

} // namespace rze
