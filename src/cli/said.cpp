#include "cli/said.h"

#include "base/unicode.h"

#include <cstddef>

namespace rze {

namespace {

// Each placeholder said as itself, so that the phrase comes back in its language with the
// placeholders where that language puts them.
constexpr std::initializer_list<std::u16string_view> kKeptPlaceholders = {
    u"%1", u"%2", u"%3", u"%4", u"%5", u"%6", u"%7", u"%8", u"%9"};

// The placeholders of the said text replaced by the values, in one pass as Say does it.
std::string Filled(const std::u16string& said, std::initializer_list<std::string_view> values) {
    const std::string text = ToUtf8(said);
    const std::vector<std::string_view> listed(values);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '1') < listed.size()) {
            filled += listed[static_cast<std::size_t>(text[i + 1] - '1')];
            ++i;
            continue;
        }
        filled += text[i];
    }
    return filled;
}

} // namespace

std::string SayUtf8(Phrase phrase, std::initializer_list<std::string_view> values, Speech speech) {
    return Filled(speech == Speech::kScript ? SayInEnglish(phrase, kKeptPlaceholders)
                                            : Say(phrase, kKeptPlaceholders),
                  values);
}

std::string SayUtf8(CountedPhrase phrase, std::int64_t count,
                    std::initializer_list<std::string_view> values, Speech speech) {
    return Filled(speech == Speech::kScript ? SayInEnglish(phrase, count, kKeptPlaceholders)
                                            : Say(phrase, count, kKeptPlaceholders),
                  values);
}

std::string Listed(const std::vector<std::string>& names, Phrase last_two) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0) {
            text = names[i];
        } else if (i + 1 < names.size()) {
            text += ", " + names[i];
        } else {
            text = SayUtf8(last_two, {text, names[i]});
        }
    }
    return text;
}

} // namespace rze
