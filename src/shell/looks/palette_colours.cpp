/*
 * Brings QColor to the Srgb contrast rules and picks colours from them. Mix blends two colours,
 * and FirstReadable tries candidates in their order and falls back to black or white. The logo
 * name and check mark each offer their dark shade first, then the light one, against the
 * background.
 */
#include "shell/looks/palette_colours.h"

#include <QPalette>
#include <initializer_list>

namespace rze {

namespace {

// The logo's blue, and the lighter blue of its name on a dark window.
const QColor kLogoBlue(0x1f, 0x4e, 0x8c);
const QColor kLogoBlueOnDark(0x9c, 0xc2, 0xf0);

// The check mark's green, and a lighter green for dark buttons.
const QColor kCheckGreen(0x1e, 0x7d, 0x32);
const QColor kCheckGreenOnDark(0x7e, 0xd6, 0x8f);

Srgb ToSrgb(const QColor& colour) {
    // toRgb converts a colour held in another spec, so the F channels read below are RGB.
    const QColor rgb = colour.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    return ContrastRatio(ToSrgb(first), ToSrgb(second));
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](float x, float y) {
        // A share of 0 gives `from` and 1 gives `to`; a share of 0.25 from 0.2 towards 0.6 gives
        // 0.3.
        return x + (y - x) * share;
    };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

QColor FirstReadable(const QColor& background, std::initializer_list<QColor> candidates,
                     double contrast) {
    for (const QColor& candidate : candidates) {
        if (ContrastRatio(candidate, background) >= contrast) {
            return candidate;
        }
    }
    // On a tie black is taken, as the comparison is >=.
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor LogoNameColour(const QColor& background) {
    return FirstReadable(background, {kLogoBlue, kLogoBlueOnDark}, kReadableContrast);
}

QColor CheckMarkColour(const QColor& background) {
    // A mark is a symbol, so it needs only kVisibleContrast, not the text threshold.
    return FirstReadable(background, {kCheckGreen, kCheckGreenOnDark}, kVisibleContrast);
}

} // namespace rze
