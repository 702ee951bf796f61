#include "licence_colours.h"

#include "palette_colours.h"

#include <QPalette>
#include <initializer_list>

namespace rze {

namespace {

// The violet that tints a row off the licence, and the deep and light violets of its text.
const QColor kLicenceTint(120, 70, 230);
const QColor kLicenceTextOnLight(70, 20, 150);
const QColor kLicenceTextOnDark(205, 185, 255);

} // namespace

LicenceRowColours LicenceRowColoursFor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const bool dark = ContrastRatio(base, Qt::black) < ContrastRatio(text, Qt::black);
    LicenceRowColours colours;
    colours.background = Mix(base, kLicenceTint, dark ? 0.3 : 0.18);
    const QColor violet = dark ? kLicenceTextOnDark : kLicenceTextOnLight;
    colours.text = text;
    for (const double share : {0.9, 0.7, 0.5, 0.3}) {
        const QColor candidate = Mix(text, violet, share);
        if (ContrastRatio(candidate, colours.background) >= kReadableContrast) {
            colours.text = candidate;
            break;
        }
    }
    return colours;
}

} // namespace rze
