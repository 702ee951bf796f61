/*
 * Gives the exact decimal digits of a long double using unsigned big integers held as
 * little-endian vectors of 32-bit limbs. ExpandExactly splits the value into an odd integer
 * mantissa and a power of two. It scales the mantissa by that power of two, or by the matching
 * power of five, and DecimalText turns the integer into digits by repeated division by 10^9.
 * RoundDigits works on digit strings alone.
 */
#include "exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rze {

namespace {

// An unsigned integer of any size, least significant 32-bit limb first.
using BigInt = std::vector<std::uint32_t>;

void MultiplySmall(BigInt& n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry));
    }
}

void ShiftLeft(BigInt& n, int bits) {
    // Whole limbs go first: each zero inserted at the low end shifts by 32 bits.
    n.insert(n.begin(), static_cast<std::size_t>(bits / 32), 0);
    const int rest = bits % 32;
    if (rest == 0) {
        return;
    }
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : n) {
        // rest is 1 to 31 here, so neither shift reaches the 32 bits a 32-bit shift may not use.
        const std::uint32_t next_carry = limb >> (32 - rest);
        limb = (limb << rest) | carry;
        carry = next_carry;
    }
    if (carry != 0) {
        n.push_back(carry);
    }
}

// Divides n by divisor in place and returns the remainder.
std::uint32_t DivideSmall(BigInt& n, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = n.rbegin(); limb != n.rend(); ++limb) {
        const std::uint64_t current = (remainder << 32) | *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    while (!n.empty() && n.back() == 0) {
        n.pop_back();
    }
    return static_cast<std::uint32_t>(remainder);
}

std::string DecimalText(BigInt n) {
    constexpr std::uint32_t kChunk = 1'000'000'000;
    std::string reversed;
    while (!n.empty()) {
        std::uint32_t chunk = DivideSmall(n, kChunk);
        for (int i = 0; i < 9; ++i) {
            reversed += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (!reversed.empty() && reversed.back() == '0') {
        reversed.pop_back(); // the leading zeros of the highest chunk
    }
    return {reversed.rbegin(), reversed.rend()};
}

} // namespace

// magnitude = m × 2^e with an integer m. For e < 0 that is m × 5^-e / 10^-e, so the digits are
// those of the integer m × 5^-e; for e >= 0 they are those of m × 2^e.
ExactDecimal ExpandExactly(long double magnitude) {
    if (magnitude == 0) {
        return {};
    }
    int binary_exponent = 0;
    const long double fraction = std::frexp(magnitude, &binary_exponent);
    // fraction lies in [0.5, 1), so all 64 mantissa bits land in an integer below 2^64; 12 gives
    // 0.75 × 2^4, mantissa 3 × 2^62, e = -60.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    int e = binary_exponent - 64;
    // Dropping trailing zero bits keeps the power of five as small as it can be; for 12 the loop
    // ends with mantissa 3, e = 2.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++e;
    }
    BigInt n{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
    if (n.back() == 0) {
        n.pop_back();
    }
    if (e >= 0) {
        ShiftLeft(n, e);
    } else {
        // 5^13, the largest power of five that fits in 32 bits.
        constexpr std::uint32_t kFivePow13 = 1'220'703'125;
        int fives = -e;
        for (; fives >= 13; fives -= 13) {
            MultiplySmall(n, kFivePow13);
        }
        for (; fives > 0; --fives) {
            MultiplySmall(n, 5);
        }
    }
    ExactDecimal result;
    result.digits = DecimalText(std::move(n));
    // Taken before trailing zeros go, which only shortens digits: 0.5 gives m = 1, e = -1, digits
    // "5", exponent 1 - 1 = 0.
    result.exponent = static_cast<int>(result.digits.size()) + std::min(e, 0);
    while (result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

std::string RoundDigits(const std::string& digits, std::size_t keep) {
    std::string kept = digits.substr(0, std::min(keep, digits.size()));
    kept.resize(keep, '0');
    // Only the first dropped digit decides.
    if (keep >= digits.size() || digits[keep] < '5') {
        return kept;
    }
    auto digit = kept.rbegin();
    // Nines become zeros as the carry moves left: "995" with keep 2 becomes "100".
    for (; digit != kept.rend() && *digit == '9'; ++digit) {
        *digit = '0';
    }
    if (digit == kept.rend()) {
        kept.insert(kept.begin(), '1');
    } else {
        ++*digit;
    }
    return kept;
}

} // namespace rze
