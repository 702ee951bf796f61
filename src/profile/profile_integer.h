#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rze {

// An integer as the settings file stores it: an optional sign followed either by decimal digits
// whose value lies in the signed 32-bit range, or by hexadecimal digits after "$", "x" or "0x"
// (x in either case) whose value fits in 32 bits and is taken as two's complement ("$FFFFFFFF"
// is -1). A sign before a hexadecimal form negates that value ("-$10" is -16). Nothing else is
// accepted: no blanks, no empty text, no trailing characters.
std::optional<std::int32_t> ParseProfileInteger(std::u16string_view text);

} // namespace rze
