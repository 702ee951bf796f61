#pragma once

#include <QColor>

class QPalette;

// Colours the window derives from the palette in force, so that they read well in light and
// dark colour schemes alike.
namespace rze {

// The contrast ratio of two colours as the web's accessibility guidelines define it: 1 for
// equal luminance, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// `from` moved by `share` (0 to 1) towards `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double share);

// The least contrast the colours below keep to their background.
inline constexpr double kReadableContrast = 4.5;

// The colours of a channel row that stands out: a background and the text on it.
struct RowColours {
    QColor background;
    QColor text;
};

// The cells' background moved towards `tint` (by `light_share` in a light scheme, more in a dark
// one), and the scheme's text moved as far towards `text_on_light` or `text_on_dark` as it can
// while it stays readable on that background.
RowColours TintedRowColours(const QPalette& palette, const QColor& tint, double light_share,
                            const QColor& text_on_light, const QColor& text_on_dark);

// A channel row that Pack and Save would drop: a warm tint of the cells' background and a
// reddish text that stays readable on it.
using WarningRowColours = RowColours;
WarningRowColours WarningRowColoursFor(const QPalette& palette);

// A channel row that a comparison found different: a tint of the palette's highlight, with
// the text colour that reads better on it.
struct MarkedRowColours {
    QColor background;
    QColor text;
};
MarkedRowColours MarkedRowColoursFor(const QPalette& palette);

// The colour of the maker's name in the logo on `background`: the logo's own dark blue where
// it reads well, a light blue on dark windows.
QColor LogoNameColour(const QColor& background);

// The least contrast of a picture's lines to their background.
inline constexpr double kVisibleContrast = 3.0;

// The colour of the check mark on a button of colour `background`: a dark green on light
// buttons, a light green on dark ones.
QColor CheckMarkColour(const QColor& background);

} // namespace rze
