#pragma once

#include "base/number_separators.h"

namespace rze {

// The decimal and thousands separators of the user's number format, the one source of both the
// editor and rze. On POSIX systems they are those of the locale the environment selects for the
// C library's LC_NUMERIC (LC_ALL, LC_NUMERIC, LANG), read without changing the program's own
// locale; one that cannot be loaded gives the "C" locale's: "." and no thousands separator. On
// Windows they are those of the user's regional settings (GetLocaleInfoEx), "." and none where
// a separator cannot be read.
NumberSeparators SystemNumberSeparators();

} // namespace rze
