#pragma once

#include "palette_colours.h"

class QPalette;

namespace rze {

// A channel row the licence check has a finding on: a cool tint of the cells' background, set
// apart from the warm tint of a row warning, and a text that stays readable on it.
using LicenceRowColours = RowColours;
LicenceRowColours LicenceRowColoursFor(const QPalette& palette);

} // namespace rze
