#include "cli/said.h"

#include "base/list_of.h"
#include "base/unicode.h"

#include <cstddef>
#include <span>

namespace rze {

namespace {

// The values as the phrases take them: bytes that are not UTF-8 (a file's name as the system
// gave it) travel escaped and come back as they were (ToUtf8).
template <typename Values> std::vector<std::u16string> FromUtf8Each(const Values& values) {
    std::vector<std::u16string> texts;
    texts.reserve(values.size());
    for (const std::string_view value : values) {
        texts.push_back(FromUtf8(value));
    }
    return texts;
}

template <typename Say>
std::string SaidWith(std::initializer_list<std::string_view> values, Say say) {
    const std::vector<std::u16string> texts = FromUtf8Each(values);
    const std::vector<std::u16string_view> views(texts.begin(), texts.end());
    return ToUtf8(say(std::span<const std::u16string_view>(views)));
}

} // namespace

std::string SayUtf8(Phrase phrase, std::initializer_list<std::string_view> values, Speech speech) {
    return SaidWith(values, [&](std::span<const std::u16string_view> texts) {
        return speech == Speech::kScript ? SayInEnglish(phrase, texts) : Say(phrase, texts);
    });
}

std::string SayUtf8(CountedPhrase phrase, std::int64_t count,
                    std::initializer_list<std::string_view> values, Speech speech) {
    return SaidWith(values, [&](std::span<const std::u16string_view> texts) {
        return speech == Speech::kScript ? SayInEnglish(phrase, count, texts)
                                         : Say(phrase, count, texts);
    });
}

std::string Listed(const std::vector<std::string>& names, Phrase last_two) {
    return ToUtf8(ListOf(FromUtf8Each(names), last_two));
}

} // namespace rze
