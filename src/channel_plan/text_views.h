#pragma once

#include "text_routines.h"

#include <string>
#include <string_view>

// The rules of text_routines.h on views, for callers that handle many texts in a row (the
// frequency list file reader reads a line in a few of these steps). Each is the one
// implementation of its rule: the routines of text_routines.h call them and copy the result.
// A result is a view into the text given, or into `storage` when the rule has to build a text
// that does not stand in the given one; it stays valid while both of those do.
namespace rze {

namespace token_cut {

// One cut by the rules of ExtractToken from the front of a trimmed, non-empty text.
struct TokenCut {
    std::u16string_view span; // where the token stands in the text, with its quotes if any
    bool requote = false;     // the token is `span` with its single quotes made double
    std::size_t consumed = 0; // how many characters of the text the cut takes
};

// A text that starts with a quote runs to the closing quote, which and the one character after
// it are consumed.
TokenCut CutQuoted(std::u16string_view text);

// Otherwise the first delimiter in D's order that occurs anywhere decides the cut: first_of(k)
// is the position of the first occurrence of the k-th delimiter, or npos. A text cut once
// searches with Find; TokenCursor remembers its searches between cuts.
template <typename FirstOf>
TokenCut CutTrimmedToken(std::u16string_view text, std::size_t delimiter_count, FirstOf first_of) {
    if (text.front() == u'"' || text.front() == u'\'') {
        return CutQuoted(text);
    }
    for (std::size_t k = 0; k < delimiter_count; ++k) {
        const std::size_t at = first_of(k);
        if (at != std::u16string_view::npos) {
            return {text.substr(0, at), false, at + 1};
        }
    }
    return {text, false, text.size()};
}

// The first position of c in the text, or npos.
std::size_t Find(std::u16string_view text, char16_t c);

// The single-quoted span in double quotes, built in `storage`.
std::u16string_view Requoted(std::u16string_view span, std::u16string& storage);

inline std::u16string_view TokenText(const TokenCut& cut, std::u16string& storage) {
    return cut.requote ? Requoted(cut.span, storage) : cut.span;
}

} // namespace token_cut

// ExtractToken on a view: the token cut from the front of S; S becomes what ExtractToken leaves.
// Only a token in single quotes (which comes back in double quotes) is built in `storage`.
// Inline, as the file reader cuts every line with it twice.
inline std::u16string_view ExtractTokenView(std::u16string_view& s, std::u16string_view delimiters,
                                            std::u16string& storage) {
    if (delimiters.empty()) {
        delimiters = kDefaultTokenDelimiters;
    }
    s = TrimView(s);
    if (s.empty()) {
        return {};
    }
    const std::u16string_view text = s;
    const token_cut::TokenCut cut =
        token_cut::CutTrimmedToken(text, delimiters.size(), [&](std::size_t k) {
            return token_cut::Find(text, delimiters[k]);
        });
    s.remove_prefix(cut.consumed);
    return token_cut::TokenText(cut, storage);
}

// DigitRunText and NumericPrefix; `storage` is used only when a thousands separator stands
// inside the run.
std::u16string_view DigitRunView(std::u16string_view s, std::u16string& storage);
std::u16string_view NumericPrefixView(std::u16string_view s, std::u16string& storage);

// S without any `separator` character: S itself when it holds none or `separator` is 0 (there
// is no separator), else built in `storage`.
std::u16string_view WithoutSeparatorView(std::u16string_view s, char16_t separator,
                                         std::u16string& storage);

} // namespace rze
