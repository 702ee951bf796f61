#include "licence_colours.h"

#include "palette_colours.h"

namespace rze {

namespace {

// The violet that tints a row off the licence, and the deep and light violets of its text.
const QColor kLicenceTint(120, 70, 230);
const QColor kLicenceTextOnLight(70, 20, 150);
const QColor kLicenceTextOnDark(205, 185, 255);

} // namespace

LicenceRowColours LicenceRowColoursFor(const QPalette& palette) {
    return TintedRowColours(palette, kLicenceTint, 0.18, kLicenceTextOnLight, kLicenceTextOnDark);
}

} // namespace rze
