#include "text_routines.h"

#include <algorithm>
#include <vector>

namespace rze {

namespace {

// Length of the longest proper prefix of old[0..i] that is also its suffix, for every i.
std::vector<std::size_t> PrefixFunction(std::u16string_view old_text) {
    std::vector<std::size_t> failure(old_text.size(), 0);
    std::size_t k = 0;
    for (std::size_t i = 1; i < old_text.size(); ++i) {
        while (k > 0 && old_text[i] != old_text[k]) {
            k = failure[k - 1];
        }
        if (old_text[i] == old_text[k]) {
            ++k;
        }
        failure[i] = k;
    }
    return failure;
}

// One step of the matcher: how much of old_text the text ends with after c.
std::size_t Advance(std::u16string_view old_text, const std::vector<std::size_t>& failure,
                    std::size_t state, char16_t c) {
    while (state > 0 && old_text[state] != c) {
        state = failure[state - 1];
    }
    return old_text[state] == c ? state + 1 : state;
}

} // namespace

// The result equals that of replacing the first occurrence again and again, each time searching
// from the start, but in one pass. The text is read one character at a time into `result`,
// which never contains old_text (so the first occurrence in the whole text is always the one
// that ends first). When the character just read completes old_text, that is the first
// occurrence: it is dropped from the end of `result` and new_text is read next, ahead of the
// rest of the input, because the text now reads result + new_text + rest. The matcher's state
// after the drop depends only on the last len(old) - 1 characters of `result`, so it is found
// again by running the matcher over them. Reading is amortised constant per character, and
// every occurrence dropped was read first, so the time is linear in the characters read: the
// input plus every inserted copy of new_text.
std::u16string ReplaceAllText(std::u16string_view s, std::u16string_view old_text,
                              std::u16string_view new_text) {
    if (old_text.empty() || new_text.find(old_text) != std::u16string_view::npos) {
        return std::u16string(s);
    }
    const std::vector<std::size_t> failure = PrefixFunction(old_text);
    const std::size_t m = old_text.size();
    std::u16string result;
    result.reserve(s.size());
    std::u16string pending; // inserted text still to be read, last character first
    std::size_t next = 0;
    std::size_t state = 0;
    for (;;) {
        char16_t c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else if (next < s.size()) {
            c = s[next++];
        } else {
            break;
        }
        result += c;
        state = Advance(old_text, failure, state, c);
        if (state == m) {
            result.resize(result.size() - m);
            pending.append(new_text.rbegin(), new_text.rend());
            state = 0;
            const std::size_t tail = std::min(m - 1, result.size());
            for (std::size_t i = result.size() - tail; i < result.size(); ++i) {
                state = Advance(old_text, failure, state, result[i]);
            }
        }
    }
    return result;
}

std::u16string ExtractToken(std::u16string_view& s, std::u16string_view delimiters) {
    if (delimiters.empty()) {
        delimiters = kDefaultTokenDelimiters;
    }
    s = TrimView(s);
    if (s.empty()) {
        return {};
    }
    const char16_t quote = s.front();
    if (quote == u'"' || quote == u'\'') {
        // The token runs to the closing quote; it and the one character after it are consumed.
        const std::size_t close = s.find(quote, 1);
        if (close == std::u16string_view::npos) {
            std::u16string token(s.substr(1));
            s = {};
            return token;
        }
        if (close == 1 && quote == u'\'') {
            s.remove_prefix(2); // an empty pair of single quotes: only the closing one goes
            return {};
        }
        // The token keeps its quotes, and single quotes become double ones.
        std::u16string token = u'"' + std::u16string(s.substr(1, close - 1)) + u'"';
        s.remove_prefix(std::min(close + 2, s.size()));
        return token;
    }
    for (const char16_t delimiter : delimiters) {
        // std::find rather than the view's own search: it is unrolled, and every line of a file
        // is cut this way.
        const auto at = std::find(s.begin(), s.end(), delimiter);
        if (at != s.end()) {
            std::u16string token(s.begin(), at);
            s.remove_prefix(static_cast<std::size_t>(at - s.begin()) + 1);
            return token;
        }
    }
    std::u16string token(s);
    s = {};
    return token;
}

} // namespace rze
