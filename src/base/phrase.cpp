/*
 * Turns marked phrases into the texts a user reads. Say looks each phrase up in the catalogue set
 * by UseCatalogue, takes the English written in the code when there is no catalogue or it gives an
 * empty text, and fills the placeholders through Fill. A counted phrase picks its form by a count
 * clamped by CatalogueCount, while %n receives the exact digits of the count. SayInEnglish skips
 * the lookup. The initializer_list overloads only forward to the span ones.
 */
#include "base/phrase.h"

#include "base/unicode.h"

#include <atomic>

namespace rze {
namespace {

// One pointer shared by every Say; atomic so that the store in UseCatalogue and the loads in Say
// do not race. nullptr means English.
std::atomic<const Catalogue*> g_catalogue{nullptr};

// One pass from left to right, so an inserted value is never scanned again: "%1 and %2" with
// {"%2", "x"} gives "%2 and x". A %n without a count, %0, a %digit beyond the values ("%3" with
// two values) and a final lone % are copied as they stand.
std::u16string Fill(std::u16string_view text, const std::u16string* count,
                    std::span<const std::u16string_view> listed) {
    std::u16string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size()) {
            const char16_t next = text[i + 1];
            if (next == u'n' && count != nullptr) {
                filled += *count;
                ++i;
                continue;
            }
            if (next >= u'1' && next <= u'9' &&
                static_cast<std::size_t>(next - u'1') < listed.size()) {
                filled += listed[static_cast<std::size_t>(next - u'1')];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::u16string Translated(const char* context, const char* source, const char* disambiguation,
                          int n) {
    // No catalogue gives the same empty answer as a catalogue without the text, so every caller
    // falls back to English in both cases.
    if (const Catalogue* catalogue = g_catalogue.load(); catalogue != nullptr) {
        return catalogue->Find(context, source, disambiguation, n);
    }
    return {};
}

// The count as the catalogue's plural rules take it: large counts all choose the same form.
int CatalogueCount(std::int64_t count) {
    constexpr std::int64_t kLargest = 1'000'000'000;
    // A negative count reaches the catalogue as -1, the value Say passes for a phrase without a
    // count. 5'000'000'000 reaches it as 1'000'000'000, which also fits in int.
    return static_cast<int>(count < 0 ? -1 : (count > kLargest ? kLargest : count));
}

std::u16string EnglishOf(const CountedPhrase& phrase, std::int64_t count) {
    // Only exactly 1 takes the English singular; 0 and negative counts take the plural.
    return FromUtf8(count == 1 ? phrase.singular : phrase.plural);
}

} // namespace

void UseCatalogue(const Catalogue* catalogue) {
    g_catalogue.store(catalogue);
}

std::u16string Say(Phrase phrase, std::span<const std::u16string_view> values) {
    std::u16string text = Translated(phrase.context, phrase.english, nullptr, -1);
    if (text.empty()) {
        text = FromUtf8(phrase.english);
    }
    return Fill(text, nullptr, values);
}

std::u16string Say(CountedPhrase phrase, std::int64_t count,
                   std::span<const std::u16string_view> values) {
    std::u16string text =
        Translated(phrase.context, phrase.plural, phrase.singular, CatalogueCount(count));
    if (text.empty()) {
        text = EnglishOf(phrase, count);
    }
    // std::to_string gives plain ASCII digits with a leading "-" and no separators: 1234 becomes
    // "1234", not "1,234".
    const std::u16string digits = FromUtf8(std::to_string(count));
    return Fill(text, &digits, values);
}

std::u16string SayInEnglish(Phrase phrase, std::span<const std::u16string_view> values) {
    return Fill(FromUtf8(phrase.english), nullptr, values);
}

std::u16string SayInEnglish(CountedPhrase phrase, std::int64_t count,
                            std::span<const std::u16string_view> values) {
    const std::u16string digits = FromUtf8(std::to_string(count));
    return Fill(EnglishOf(phrase, count), &digits, values);
}

std::u16string Say(Phrase phrase, std::initializer_list<std::u16string_view> values) {
    return Say(phrase, std::span(values.begin(), values.size()));
}

std::u16string Say(CountedPhrase phrase, std::int64_t count,
                   std::initializer_list<std::u16string_view> values) {
    return Say(phrase, count, std::span(values.begin(), values.size()));
}

std::u16string SayInEnglish(Phrase phrase, std::initializer_list<std::u16string_view> values) {
    return SayInEnglish(phrase, std::span(values.begin(), values.size()));
}

std::u16string SayInEnglish(CountedPhrase phrase, std::int64_t count,
                            std::initializer_list<std::u16string_view> values) {
    return SayInEnglish(phrase, count, std::span(values.begin(), values.size()));
}

} // namespace rze
