#pragma once

#include <string>
#include <string_view>

// On Windows a wchar_t is a UTF-16 unit: the program's text goes to the system's W functions and
// comes back unit for unit.
namespace rze {

inline std::wstring ToWide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string FromWide(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

} // namespace rze
