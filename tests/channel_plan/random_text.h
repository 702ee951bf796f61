#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace rze::testing {

// Up to max_length characters drawn from the alphabet; the same generator state gives the same
// text, so that a failing case can be found again.
inline std::u16string RandomText(std::mt19937& random, std::u16string_view alphabet,
                                 int max_length) {
    std::uniform_int_distribution<int> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::u16string text;
    for (int n = length(random); n > 0; --n) {
        text += alphabet[pick(random)];
    }
    return text;
}

} // namespace rze::testing
