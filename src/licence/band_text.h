#pragma once

#include "base/number_separators.h"

#include <string>
#include <string_view>

// The radio's band as the editor's user types it, "LOW-HIGH" in MHz. The settings and rze hold
// it in the file's form ("403.5-470", which ParseBand reads); the user may write the decimals
// with the locale's separator as well as with ".". A mark that may as well group thousands is
// not guessed at: "403.500" where "." groups thousands may mean 403500 or 403.5, and "403,5"
// where "," groups thousands may be a decimal comma or two values.
namespace rze {

struct UserBand {
    enum class Outcome { kBand, kNotABand, kUnclear };
    Outcome outcome = Outcome::kNotABand;
    std::u16string text;  // kBand: the band in the file's form, trimmed
    char16_t unclear = 0; // kUnclear: the mark that may group thousands
};

// `text` read with the locale's `separators`: "403,5-470" and "403.5-470" both give "403.5-470"
// where the locale writes ",". A "," that is not the locale's decimal separator is unclear, and
// so is a "." before three digits where the locale groups thousands with ".".
UserBand ReadUserBand(std::u16string_view text, NumberSeparators separators);

} // namespace rze
