#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rze::testing {

// The columns of a standard console. A line that fills the last one leaves an empty line after
// it in the Windows console, so a text meant for it keeps one column free.
inline constexpr std::size_t kConsoleColumns = 80;
inline constexpr std::size_t kLongestConsoleLine = kConsoleColumns - 1;

// The lines of a UTF-8 text that take more than kLongestConsoleLine columns, counted in
// characters, not bytes; empty when every line fits.
inline std::vector<std::string> LinesTooWide(std::string_view text) {
    std::vector<std::string> too_wide;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        std::size_t characters = 0;
        for (const char c : line) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        if (characters > kLongestConsoleLine) {
            too_wide.emplace_back(line);
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return too_wide;
}

} // namespace rze::testing
