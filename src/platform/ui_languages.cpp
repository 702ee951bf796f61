/*
 * Applies gettext's rules to the values of the locale variables and matches the result against the
 * translations on hand. GettextLanguages takes the locale from LC_ALL, then LC_MESSAGES, then
 * LANG, and gives nothing in the C or POSIX locale. Otherwise it prefers the colon-separated
 * LANGUAGE list and falls back to that locale. ChooseLanguage walks the list in order and stops at
 * English or at the first whole or language-only match.
 */
#include "platform/ui_languages.h"

#include <algorithm>
#include <string_view>

namespace rze {
namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// "de_DE.UTF-8@euro" without its code set and modifier; "de-DE" as gettext writes it.
std::string LocaleName(std::string_view name) {
    // find_first_of gives npos when neither sign is present, and substr then keeps the whole name:
    // "de_DE.UTF-8@euro" becomes "de_DE", "pt-BR" becomes "pt_BR".
    std::string plain(name.substr(0, name.find_first_of(".@")));
    std::replace(plain.begin(), plain.end(), '-', '_');
    return plain;
}

bool IsCLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

} // namespace

std::vector<std::string> GettextLanguages(const char* language, const char* lc_all,
                                          const char* lc_messages, const char* lang) {
    const char* locale = IsSet(lc_all) ? lc_all : IsSet(lc_messages) ? lc_messages : lang;
    if (!IsSet(locale) || IsCLocale(locale)) {
        return {};
    }
    std::vector<std::string> wanted;
    if (IsSet(language)) {
        std::string_view list(language);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // Empty entries, as in "de::fr" or a trailing colon, add nothing.
            if (const std::string name = LocaleName(list.substr(0, colon)); !name.empty()) {
                wanted.push_back(name);
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    if (wanted.empty()) {
        wanted.push_back(LocaleName(locale));
    }
    return wanted;
}

std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available) {
    const auto has = [&](const std::string& name) {
        return std::find(available.begin(), available.end(), name) != available.end();
    };
    for (const std::string& entry : wanted) {
        const std::string name = LocaleName(entry);
        const std::string alone = name.substr(0, name.find('_'));
        // English ends the search even when a later entry would match, so "en:de" gives English
        // although "de" is available.
        if (alone == "en") {
            return {};
        }
        if (has(name)) {
            return name;
        }
        if (has(alone)) {
            return alone;
        }
    }
    return {};
}

} // namespace rze
