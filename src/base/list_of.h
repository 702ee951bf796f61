#pragma once

#include <string>
#include <vector>

namespace rze {

// The items as a sentence lists them: "a", "a and b", "a, b and c".
std::u16string ListOf(const std::vector<std::u16string>& items);

} // namespace rze
