#pragma once

#include "base/number_separators.h"
#include "channel_plan/text_routines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The token, replacement and number prefix rules written as plainly as possible, with no care
// for speed: the routines of text_routines.h are checked against them by the tests and the
// fuzz targets.
namespace rze {

// ExtractToken step by step: trim, quotes, then the first delimiter of D found anywhere in S.
inline std::u16string LiteralExtractToken(std::u16string& s, std::u16string_view delimiters) {
    const std::u16string d(delimiters.empty() ? kDefaultTokenDelimiters : delimiters);
    s = Trim(s);
    if (s.empty()) {
        return {};
    }
    if (s[0] == u'"' || s[0] == u'\'') {
        const char16_t quote = s[0];
        s.erase(0, 1);
        const std::size_t p = s.find(quote);
        std::u16string token;
        if (p == std::u16string::npos) {
            token = s;
            s.clear();
        } else if (p == 0 && quote == u'"') {
            token = u"\"\"";
            s.erase(0, 2);
        } else if (p == 0) {
            s.erase(0, 1);
        } else {
            token = u"\"" + s.substr(0, p) + u"\"";
            s.erase(0, p + 2);
        }
        return token;
    }
    std::size_t p = std::u16string::npos;
    for (const char16_t delimiter : d) {
        p = s.find(delimiter);
        if (p != std::u16string::npos) {
            break;
        }
    }
    std::u16string token;
    if (p == std::u16string::npos) {
        token = s;
        s.clear();
    } else {
        token = s.substr(0, p);
        s.erase(0, p + 1);
    }
    return token;
}

// Replacement from the start again and again. Some rules make the text grow very fast or take
// very many steps: the result is nothing when the text grows past max_length or more than
// max_steps replacements are made.
inline std::optional<std::u16string>
LiteralReplaceAll(std::u16string s, std::u16string_view old_text, std::u16string_view new_text,
                  std::size_t max_length = 2000, std::size_t max_steps = 100000) {
    if (old_text.empty() || new_text.find(old_text) != std::u16string_view::npos) {
        return s;
    }
    std::size_t steps = 0;
    for (std::size_t p = s.find(old_text); p != std::u16string::npos; p = s.find(old_text)) {
        s.replace(p, old_text.size(), new_text);
        if (s.size() > max_length || ++steps > max_steps) {
            return std::nullopt;
        }
    }
    return s;
}

// NumericPrefix step by step: trim, erase every thousands separator, then keep characters from
// the front while they are "+", "-", a digit or the decimal separator.
inline std::u16string LiteralNumericPrefix(std::u16string_view s) {
    std::u16string text = Trim(s);
    if (ThousandSeparatorChar() != 0) { // 0: the locale has none
        std::erase(text, ThousandSeparatorChar());
    }
    std::u16string prefix;
    for (const char16_t c : text) {
        if (c != u'+' && c != u'-' && !(c >= u'0' && c <= u'9') && c != DecimalSeparatorChar()) {
            break;
        }
        prefix += c;
    }
    return prefix;
}

} // namespace rze
