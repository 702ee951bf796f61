#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The texts a person reads, in the user's language. Each is written where it is made as one
// whole English sentence: %1 to %9 stand for values, %n for a count. The macros below mark
// them, so that scripts/update-translations.sh collects them into the catalogues, and Say looks
// them up in the catalogue of the user's language when the text is made.
//
// The libraries below the window have no Qt, so their texts cannot use tr(); they say them
// through the catalogue each program hands to UseCatalogue when it starts. Tests and tools that
// hand in none get the English.
namespace rze {

// A text without a count. `context` groups the texts of one part of the program for the
// translator, as a class name does for tr().
struct Phrase {
    const char* context;
    const char* english;
};

// A text that depends on a count: its English plural and singular, each with %n where the count
// stands. The catalogue gives each language its own forms.
struct CountedPhrase {
    const char* context;
    const char* plural;
    const char* singular;
};

// The catalogue of the user's language.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of `source` in `context` (with `disambiguation`, and the form for the
    // count `n` where n >= 0), its placeholders unreplaced; empty when it has none.
    virtual std::u16string Find(const char* context, const char* source, const char* disambiguation,
                                int n) const = 0;
};

// Sets the catalogue Say consults from now on (nullptr: English). The program sets it once, at
// start, before any text is made; the catalogue must outlive every call of Say.
void UseCatalogue(const Catalogue* catalogue);

// The phrase in the user's language with %1, %2, ... replaced by `values`, in one pass: a value
// that holds "%2" stays as it is.
std::u16string Say(Phrase phrase, std::initializer_list<std::u16string_view> values = {});
// The form for `count`, with %n replaced by the count in plain digits and %1, ... by `values`.
std::u16string Say(CountedPhrase phrase, std::int64_t count,
                   std::initializer_list<std::u16string_view> values = {});

// The same, with every placeholder replaced but untranslated: the English of a text that must
// read the same whatever the language (a file's contents, JSON for scripts).
std::u16string SayInEnglish(Phrase phrase, std::initializer_list<std::u16string_view> values = {});
std::u16string SayInEnglish(CountedPhrase phrase, std::int64_t count,
                            std::initializer_list<std::u16string_view> values = {});

// The same with values gathered at run time.
std::u16string Say(Phrase phrase, std::span<const std::u16string_view> values);
std::u16string Say(CountedPhrase phrase, std::int64_t count,
                   std::span<const std::u16string_view> values);
std::u16string SayInEnglish(Phrase phrase, std::span<const std::u16string_view> values);
std::u16string SayInEnglish(CountedPhrase phrase, std::int64_t count,
                            std::span<const std::u16string_view> values);

} // namespace rze

// Mark a phrase for the catalogues (lupdate reads them as QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP3: a counted phrase's singular is its comment there).
#define RZE_PHRASE(context, english) (::rze::Phrase{context, english})
#define RZE_COUNTED(context, plural, singular) (::rze::CountedPhrase{context, plural, singular})
