#include "band_text.h"

#include "base/text_basics.h"
#include "licence_check.h"

#include <cstddef>

namespace rze {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// How many digits follow position `at`.
std::size_t DigitsAfter(std::u16string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - at - 1;
}

} // namespace

UserBand ReadUserBand(std::u16string_view text, NumberSeparators separators) {
    UserBand band;
    std::u16string file_form = Trim(text);
    for (std::size_t at = 0; at < file_form.size(); ++at) {
        const char16_t c = file_form[at];
        const bool decimal = c == u'.' || c == separators.decimal;
        // A "," that is no decimal separator here groups thousands, or parts two values, or is a
        // decimal comma after all; a "." that groups thousands here before three digits may
        // mean either.
        if ((c == u',' && !decimal) ||
            (c == u'.' && separators.thousands == u'.' && DigitsAfter(file_form, at) == 3)) {
            band.outcome = UserBand::Outcome::kUnclear;
            band.unclear = c;
            return band;
        }
        if (decimal) {
            file_form[at] = u'.';
        }
    }
    if (ParseBand(file_form)) {
        band.outcome = UserBand::Outcome::kBand;
        band.text = std::move(file_form);
    }
    return band;
}

} // namespace rze
