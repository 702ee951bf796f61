#include "platform/number_format.h"

#include <array>
#include <windows.h>

namespace rze {

namespace {

// The first unit of a separator of the user's regional settings, or `fallback` where it is
// empty or cannot be read.
char16_t LocaleSeparator(LCTYPE which, char16_t fallback) {
    std::array<wchar_t, 8> text{};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, which, text.data(),
                          static_cast<int>(text.size())) == 0 ||
        text[0] == L'\0') {
        return fallback;
    }
    return static_cast<char16_t>(text[0]);
}

} // namespace

// Windows keeps the number format in the user's regional settings, which the C library there
// does not follow.
NumberSeparators SystemNumberSeparators() {
    return {LocaleSeparator(LOCALE_SDECIMAL, u'.'), LocaleSeparator(LOCALE_STHOUSAND, 0)};
}

} // namespace rze
