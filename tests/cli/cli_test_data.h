#pragma once

#include "common/test_data.h"

#include <filesystem>
#include <string>

// The data files of rze's tests, and the reference preset's path as rze's operand.
namespace rze::testing {

inline const std::filesystem::path kCliData = TestData("cli");
inline const std::string kReferencePresetOperand = kReferencePreset.string();

} // namespace rze::testing
