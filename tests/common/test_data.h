#pragma once

#include <filesystem>
#include <string>

// The tests' data files (tests/data), at the path that the programs under test see
// (RZE_TEST_DATA_DIR, which every test program is given).
namespace rze::testing {

inline std::filesystem::path TestData(const std::string& relative) {
    return std::filesystem::path(RZE_TEST_DATA_DIR) / relative;
}

// The USA Standard preset as the editor saves it: the file the editor's, the tool's and the
// file layer's tests compare their saves with.
inline const std::filesystem::path kReferencePreset = TestData("usa_standard.cfg");

} // namespace rze::testing
