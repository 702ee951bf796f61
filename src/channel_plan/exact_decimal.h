#pragma once

#include <string>

namespace rze {

// The exact decimal expansion of a finite non-negative long double: the value is
// 0.digits × 10^exponent, where digits has no leading or trailing zeros (empty for zero).
// Every binary fraction has a finite decimal expansion, so nothing is rounded here.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal ExpandExactly(long double magnitude);

// The first `keep` digits of 0.digits, rounded half away from zero on the digits after them.
// The result has `keep` digits, or keep + 1 when rounding carries into a new leading "1".
// keep may exceed digits.size() (zeros are appended) and may be 0.
std::string RoundDigits(const std::string& digits, std::size_t keep);

} // namespace rze
