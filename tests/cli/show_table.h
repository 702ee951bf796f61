#pragma once

#include <string>
#include <vector>

// What "rze show" prints, for the tests of the tool.
namespace rze::testing {

// The table that "show" prints: 27 lines "CH nn<tab>text".
inline std::string Table(const std::vector<std::string>& rows) {
    std::string table;
    for (int row = 1; row <= 27; ++row) {
        table += std::string("CH ") + (row < 10 ? "0" : "") + std::to_string(row) + "\t" +
                 (row <= static_cast<int>(rows.size()) ? rows[row - 1] : "") + "\n";
    }
    return table;
}

// The saved preset opens as the preset stood.
inline const std::vector<std::string> kPresetAfterOpen = {
    "461.0250", "461.0750", "461.1000", "461.1500", "462.1250", "462.3750", "462.4000", "464.5000",
    "464.5500", "464.6000", "464.6250", "464.6500", "464.7000", "464.7250", "464.7500"};

} // namespace rze::testing
