/*
 * Asks Windows for the user's preferred display languages and returns them as narrow strings, most
 * wanted first; the list is empty when either call fails.
 */
#include "platform/ui_languages.h"

#include <windows.h>

namespace rze {

std::vector<std::string> DesktopLanguages() {
    // The user's display languages, most wanted first, as "de-DE", each ended by a null.
    ULONG count = 0;
    ULONG length = 0;
    // The first call passes no buffer and only learns the length, in wide characters, of the
    // null-separated list.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0) {
        return {};
    }
    std::wstring names(length, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) {
        return {};
    }
    std::vector<std::string> wanted;
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = names.find(L'\0', start);
        std::string name;
        for (std::size_t i = start; i < end; ++i) {
            name += static_cast<char>(names[i] < 0x80 ? names[i] : L'?');
        }
        wanted.push_back(name);
        start = end + 1;
    }
    return wanted;
}

} // namespace rze
