#pragma once

#include "shell/looks/colour_contrast.h"

#include <QColor>
#include <initializer_list>

class QPalette;

// Colours the window derives from the palette in force, so that they read well in light and
// dark colour schemes alike.
namespace rze {

// The contrast ratio of two colours (see colour_contrast.h).
double ContrastRatio(const QColor& first, const QColor& second);

// `from` moved by `share` (0 to 1) towards `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double share);

// The first of `candidates` with at least `contrast` to `background`; else black or white,
// whichever stands out more (one of them always has 4.58 or more).
QColor FirstReadable(const QColor& background, std::initializer_list<QColor> candidates,
                     double contrast);

// The colours of a channel row that stands out: a background and the text on it.
struct RowColours {
    QColor background;
    QColor text;
};

// The colour of the maker's name in the logo on `background`: the logo's own dark blue where
// it reads well, a light blue on dark windows.
QColor LogoNameColour(const QColor& background);

// The colour of the check mark on a button of colour `background`: a dark green on light
// buttons, a light green on dark ones.
QColor CheckMarkColour(const QColor& background);

} // namespace rze
