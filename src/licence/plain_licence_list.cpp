/*
 * Reads a plain list one line at a time: the text before the first "#" is trimmed and read as a
 * frequency. There is no column unit, so the unit comes from the text or from the size rule, and
 * "." is the only decimal mark.
 */
#include "plain_licence_list.h"

#include "base/text_basics.h"
#include "licence_values.h"

#include <utility>

namespace rze {

namespace {

std::u16string_view WithoutComment(std::u16string_view line) {
    return TrimView(line.substr(0, line.find(u'#')));
}

void ReadPlainLine(std::u16string_view line, Licence& licence, const NumberedLines& lines) {
    const std::u16string_view text = WithoutComment(line);
    if (text.empty()) {
        return;
    }
    // Passing false for comma_decimal means "461,025" is not a frequency in a plain list.
    const auto frequency = FrequencyOf(text, FrequencyUnit::kNone, false);
    if (!frequency) {
        lines.Fail(NotAValueReason(text, ValueKind::kFrequency, false));
    }
    LicensedFrequency entry;
    entry.frequency = *frequency;
    AddTo(licence, entry, lines);
}

} // namespace

bool IsPlainListLine(std::u16string_view first_line) {
    // "461.025 # rx" counts as a plain-list line, but a header such as "Frequency;Bandwidth" does
    // not.
    return ParseLicenceNumber(WithoutComment(first_line), false).has_value();
}

void ReadPlainList(std::u16string first_line, NumberedLines& lines, std::u16string_view,
                   Licence& licence) {
    std::u16string line = std::move(first_line);
    // The first line was already consumed while finding the format, so it is read before Next is
    // asked for more.
    do {
        ReadPlainLine(line, licence, lines);
    } while (lines.Next(line));
}

} // namespace rze
