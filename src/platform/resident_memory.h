#pragma once

#include <cstdint>
#include <optional>

namespace rze {

// The bytes of this process's memory that are in RAM now (its resident set, on Windows its
// working set); nothing where the system does not tell it.
std::optional<std::int64_t> ResidentBytes();

} // namespace rze
