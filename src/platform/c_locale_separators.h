#pragma once

#include "base/number_separators.h"

namespace rze {

// The decimal and thousands separators of the number format that the environment selects for
// the C library (LC_ALL, LC_NUMERIC, LANG), read without changing the program's own locale.
// A locale that cannot be loaded gives the "C" locale's: "." and no thousands separator.
NumberSeparators CLocaleNumberSeparators();

} // namespace rze
