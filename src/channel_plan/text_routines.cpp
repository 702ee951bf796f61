#include "text_routines.h"

#include "text_views.h"

#include <algorithm>
#include <vector>

namespace rze {

namespace {

constexpr std::size_t kNotSearched = std::u16string::npos - 1;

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

std::u16string TokenString(const token_cut::TokenCut& cut) {
    std::u16string storage;
    return std::u16string(token_cut::TokenText(cut, storage));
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

TokenCursor::TokenCursor(std::u16string_view text, std::u16string_view delimiters)
    : text_(text), delimiters_(delimiters.empty() ? kDefaultTokenDelimiters : delimiters),
      found_(delimiters_.size(), kNotSearched), end_(text.size()) {}

std::u16string TokenCursor::Next() {
    const std::u16string_view trimmed = TrimView(Rest());
    begin_ = static_cast<std::size_t>(trimmed.data() - text_.data());
    end_ = begin_ + trimmed.size();
    if (begin_ == end_) {
        return {};
    }
    const auto cut = token_cut::CutTrimmedToken(Rest(), delimiters_.size(), [this](std::size_t k) {
        const std::size_t at = NextOccurrence(k);
        return at == std::u16string::npos ? at : at - begin_;
    });
    begin_ += cut.consumed;
    return TokenString(cut);
}

std::size_t TokenCursor::NextOccurrence(std::size_t k) {
    std::size_t& found = found_[k];
    if (found == std::u16string::npos) {
        return found; // absent from an earlier start to the end, so from here too
    }
    if (found == kNotSearched || found < begin_) {
        const std::size_t at = Rest().find(delimiters_[k]);
        found = at == std::u16string_view::npos ? at : begin_ + at;
    }
    return found < end_ ? found : std::u16string::npos;
}

token_cut::TokenCut token_cut::CutQuoted(std::u16string_view text) {
    const char16_t quote = text.front();
    const std::size_t close = text.find(quote, 1);
    if (close == std::u16string_view::npos) {
        return {text.substr(1), false, text.size()};
    }
    if (close == 1 && quote == u'\'') {
        return {{}, false, 2}; // an empty pair of single quotes gives an empty token
    }
    return {text.substr(0, close + 1), quote == u'\'', std::min(close + 2, text.size())};
}

// std::find rather than the view's own search: it is unrolled, and file lines are searched a lot.
std::size_t token_cut::Find(std::u16string_view text, char16_t c) {
    const auto at = std::find(text.begin(), text.end(), c);
    return at == text.end() ? std::u16string_view::npos
                            : static_cast<std::size_t>(at - text.begin());
}

std::u16string_view token_cut::Requoted(std::u16string_view span, std::u16string& storage) {
    storage.assign(1, u'"');
    storage.append(span.substr(1, span.size() - 2));
    storage += u'"';
    return storage;
}

std::u16string ExtractToken(std::u16string& s, std::u16string_view delimiters) {
    std::u16string_view rest = s;
    std::u16string storage;
    std::u16string token(ExtractTokenView(rest, delimiters, storage));
    const auto begin = static_cast<std::size_t>(rest.data() - s.data());
    s.erase(begin + rest.size());
    s.erase(0, begin);
    return token;
}

} // namespace rze
