#pragma once

#include <QColor>

class QPalette;

namespace rze {

// A channel row the licence check has a finding on: a cool tint of the cells' background, set
// apart from the warm tint of a row warning, and a text that stays readable on it.
struct LicenceRowColours {
    QColor background;
    QColor text;
};
LicenceRowColours LicenceRowColoursFor(const QPalette& palette);

} // namespace rze
