#pragma once

#include "base/errors.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "exchange/frequency_line.h"
#include "literal_algorithms.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The line rule of the frequency list file reader written step by step with copied texts and
// the literal token cut: trim, bank letter, channel field up to ":", Save's own line for an
// unused channel, frequency field up to a space, comma or tab, flag. ClassifyLine reads the line in
// place and is checked against it by the tests and the fuzz target.
namespace rze {

inline LineOutcome LiteralClassifyLine(std::u16string_view line) {
    LineOutcome outcome;
    std::u16string rest = Trim(line);
    if (rest.empty()) {
        return outcome;
    }
    if (rest[0] == u';') {
        outcome.kind = LineOutcome::Kind::Comment;
        return outcome;
    }
    const char16_t letter = rest[0];
    const int offset = letter == u'H' ? 2 * kRowsPerBank : letter == u'M' ? kRowsPerBank : 0;
    rest.erase(0, 1);
    const std::int32_t number = StrToIntOrZero(LiteralExtractToken(rest, u":"));
    outcome.row = std::int64_t{number} + offset;
    if (outcome.row < kFirstChannelRow || outcome.row > kLastChannelRow) {
        outcome.kind = LineOutcome::Kind::RowOutOfRange;
        return outcome;
    }
    const bool bank_named = letter == u'L' || letter == u'l' || letter == u'M' || letter == u'H';
    outcome.name_misread = !bank_named || number < 1 || number > 9;
    if (!outcome.name_misread && Trim(rest) == u"461.0000,U") {
        outcome.kind = LineOutcome::Kind::Unused;
        return outcome;
    }
    outcome.value = StrToFloatWith(LiteralExtractToken(rest, u" ,\t"), u'.', 0);
    const char16_t flag = FirstChar(rest);
    if (flag != u'A' && flag != u'a') {
        outcome.kind = LineOutcome::Kind::NotActive;
    } else if (!FloatInRange(outcome.value, 100, 800)) {
        outcome.kind = LineOutcome::Kind::InvalidFreq;
    } else {
        outcome.kind = LineOutcome::Kind::SetsRow;
    }
    return outcome;
}

// What a classification makes of the line, as text: its kind, row and exact value, or the
// message of the error it raises.
template <typename Classify>
std::string DescribeOutcome(Classify classify, std::u16string_view line) {
    try {
        const LineOutcome outcome = classify(line);
        char value[64];
        std::snprintf(value, sizeof value, "%La", outcome.value);
        return "kind " + std::to_string(static_cast<int>(outcome.kind)) + " row " +
               std::to_string(outcome.row) + " value " + value +
               (outcome.name_misread ? " misread" : "");
    } catch (const Error& error) {
        return std::string("error ") + error.what();
    }
}

} // namespace rze
