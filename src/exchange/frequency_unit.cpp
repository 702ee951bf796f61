/*
 * Finds whether a column name stands for a frequency and in what unit, and turns a number text
 * given in Hz or kHz into one in MHz by moving its decimal exponent, leaving its digits as
 * written. ClassifyFrequencyColumn splits the name into lower-case ASCII words and passes each to
 * UnitOfWord, which accepts only whole unit words and maps them through UnitNamedIn.
 */
#include "frequency_unit.h"

#include "base/text_basics.h"

#include <string>
#include <vector>

namespace rze {

namespace {

bool IsWordCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Any character that is not an ASCII letter or digit ends a word, so "Freq (MHz)" gives "freq" and
// "mhz".
std::vector<std::u16string> LowerWords(std::u16string_view name) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t c : name) {
        if (IsWordCharacter(c)) {
            word += LowerAscii(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// A word that is a unit alone; "hz" inside a longer word is no unit here.
std::optional<FrequencyUnit> UnitOfWord(std::u16string_view word) {
    if (word != u"hz" && word != u"khz" && word != u"mhz") {
        return std::nullopt;
    }
    return UnitNamedIn(word);
}

} // namespace

FrequencyUnit UnitNamedIn(std::u16string_view name) {
    // "mhz" and "khz" are tested before "hz", which each of them contains.
    if (ContainsIgnoringAsciiCase(name, u"mhz")) {
        return FrequencyUnit::kMegahertz;
    }
    if (ContainsIgnoringAsciiCase(name, u"khz")) {
        return FrequencyUnit::kKilohertz;
    }
    if (ContainsIgnoringAsciiCase(name, u"hz")) {
        return FrequencyUnit::kHertz;
    }
    return FrequencyUnit::kNone;
}

FrequencyColumn ClassifyFrequencyColumn(std::u16string_view name) {
    const std::vector<std::u16string> words = LowerWords(name);
    FrequencyColumn column;
    int units = 0;
    for (const auto& word : words) {
        if (word == u"frequency" || word == u"freq") {
            column.is_frequency = true;
        } else if (const auto unit = UnitOfWord(word)) {
            ++units;
            column.unit = unit;
        }
    }
    // A name that is only a unit word, such as "kHz", counts as a frequency column.
    if (words.size() == 1 && units == 1) {
        column.is_frequency = true;
    }
    // The unit holds only when exactly one unit word appears: "kHz or MHz" and "MHz MHz" keep
    // none.
    if (units != 1) {
        column.unit.reset();
    }
    return column;
}

std::u16string MegahertzText(std::u16string_view number, FrequencyUnit unit) {
    const int shift = unit == FrequencyUnit::kHertz ? 6 : unit == FrequencyUnit::kKilohertz ? 3 : 0;
    std::u16string text(number);
    if (shift == 0) {
        return text;
    }
    const std::size_t mark = text.find_first_of(u"eE");
    if (mark == std::u16string::npos) {
        // Without an exponent the shift is appended as one: "462550" in Hz becomes "462550E-6".
        return text + u"E-" + static_cast<char16_t>(u'0' + shift);
    }
    // Only a plain exponent of a few digits is changed; anything else is left for the number
    // reader to refuse.
    const std::u16string_view exponent = std::u16string_view(text).substr(mark + 1);
    std::size_t digits_from =
        exponent.empty() || (exponent[0] != u'+' && exponent[0] != u'-') ? 0 : 1;
    // At most six exponent digits keep the value within a long before the shift is taken from it.
    if (exponent.size() == digits_from || exponent.size() - digits_from > 6) {
        return text;
    }
    long value = 0;
    for (std::size_t i = digits_from; i < exponent.size(); ++i) {
        if (exponent[i] < u'0' || exponent[i] > u'9') {
            return text;
        }
        value = value * 10 + (exponent[i] - u'0');
    }
    // "4.6255e+5" in kHz gives 5 - 3 = 2 and so "4.6255e2": the mark keeps its case and the plus
    // sign is dropped.
    value = (digits_from == 1 && exponent[0] == u'-' ? -value : value) - shift;
    std::u16string result = text.substr(0, mark + 1);
    if (value < 0) {
        result += u'-';
        value = -value;
    }
    const std::string decimal = std::to_string(value);
    result.append(decimal.begin(), decimal.end());
    return result;
}

} // namespace rze
