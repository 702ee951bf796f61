#pragma once

#include "base/number_separators.h"

namespace rze {

// The decimal and thousands separators of the number format that the environment selects for
// the C library (LC_ALL, LC_NUMERIC, LANG), read without changing the program's own locale.
// A locale that cannot be loaded gives the "C" locale's: "." and no thousands separator.
// On Windows they are those of the user's regional settings (GetLocaleInfoEx), "." and none
// where a separator cannot be read.
NumberSeparators CLocaleNumberSeparators();

} // namespace rze
