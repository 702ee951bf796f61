#include "palette_colours.h"

#include <QPalette>
#include <cmath>
#include <initializer_list>

namespace rze {

namespace {

// The orange that tints a row with a warning, and the reds of its text on light and on dark
// backgrounds.
const QColor kWarningTint(255, 110, 0);
const QColor kWarningTextOnLight(160, 0, 0);
const QColor kWarningTextOnDark(255, 150, 140);

// The logo's blue, and the lighter blue of its name on a dark window.
const QColor kLogoBlue(0x1f, 0x4e, 0x8c);
const QColor kLogoBlueOnDark(0x9c, 0xc2, 0xf0);

// The check mark's green, and a lighter green for dark buttons.
const QColor kCheckGreen(0x1e, 0x7d, 0x32);
const QColor kCheckGreenOnDark(0x7e, 0xd6, 0x8f);

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](float x, float y) {
        return x + (y - x) * share;
    };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

RowColours TintedRowColours(const QPalette& palette, const QColor& tint, double light_share,
                            const QColor& text_on_light, const QColor& text_on_dark) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // A dark scheme writes light text on a dark background.
    const bool dark = Luminance(base) < Luminance(text);
    RowColours colours;
    colours.background = Mix(base, tint, dark ? 0.3 : light_share);
    // As near the given colour as it can be while it stays readable; the scheme's own text
    // colour at worst.
    const QColor towards = dark ? text_on_dark : text_on_light;
    colours.text = text;
    for (const double share : {0.9, 0.7, 0.5, 0.3}) {
        const QColor candidate = Mix(text, towards, share);
        if (ContrastRatio(candidate, colours.background) >= kReadableContrast) {
            colours.text = candidate;
            break;
        }
    }
    return colours;
}

WarningRowColours WarningRowColoursFor(const QPalette& palette) {
    return TintedRowColours(palette, kWarningTint, 0.22, kWarningTextOnLight, kWarningTextOnDark);
}

MarkedRowColours MarkedRowColoursFor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    MarkedRowColours colours;
    colours.background = Mix(base, palette.color(QPalette::Active, QPalette::Highlight), 0.3);
    colours.text = ContrastRatio(text, colours.background) >= kReadableContrast
                       ? text
                       : (ContrastRatio(Qt::black, colours.background) >
                                  ContrastRatio(Qt::white, colours.background)
                              ? QColor(Qt::black)
                              : QColor(Qt::white));
    return colours;
}

namespace {

// The first candidate with at least `contrast` to `background`; else black or white, whichever
// stands out more.
QColor FirstReadable(const QColor& background, std::initializer_list<QColor> candidates,
                     double contrast) {
    for (const QColor& candidate : candidates) {
        if (ContrastRatio(candidate, background) >= contrast) {
            return candidate;
        }
    }
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

} // namespace

QColor LogoNameColour(const QColor& background) {
    return FirstReadable(background, {kLogoBlue, kLogoBlueOnDark}, kReadableContrast);
}

QColor CheckMarkColour(const QColor& background) {
    return FirstReadable(background, {kCheckGreen, kCheckGreenOnDark}, kVisibleContrast);
}

} // namespace rze
