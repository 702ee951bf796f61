#include "base/unicode.h"
#include "platform/number_format.h"

#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace rze {

namespace {

// The first UTF-16 unit of a separator given in the locale's encoding (UTF-8 or ASCII in
// practice), or `fallback` where it is empty or not readable as UTF-8.
char16_t FirstUnit(const char* text, char16_t fallback) {
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    const std::u16string unicode = FromUtf8(text);
    // A byte that is not UTF-8 comes back as a lone surrogate standing for it.
    return unicode.empty() || IsEscapedByte(unicode.front()) ? fallback : unicode.front();
}

} // namespace

NumberSeparators SystemNumberSeparators() {
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", locale_t{});
    if (locale == locale_t{}) {
        return {u'.', 0};
    }
    const NumberSeparators separators{FirstUnit(::nl_langinfo_l(RADIXCHAR, locale), u'.'),
                                      FirstUnit(::nl_langinfo_l(THOUSEP, locale), 0)};
    ::freelocale(locale);
    return separators;
}

} // namespace rze
