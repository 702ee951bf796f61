/*
 * Looks up the row colours of the licence mark kind for a palette.
 */
#include "licence_colours.h"

#include "row_mark_colours.h"

namespace rze {

LicenceRowColours LicenceRowColoursFor(const QPalette& palette) {
    return RowColoursFor(RowMarkKind::kLicence, palette);
}

} // namespace rze
