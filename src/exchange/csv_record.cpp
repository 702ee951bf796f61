/*
 * Splits delimited records line by line and spots commas that cut a number apart.
 * CsvRecordSplitter is a state machine. AddLine starts a fresh record when the last one was
 * complete; otherwise it continues the open quoted field after a line end. Each character moves it
 * between field start, unquoted, quoted and quote-in-quoted. Count bounds every character and
 * delimiter of a record, so an unclosed quote raises CsvRecordTooLong instead of growing without
 * end. SplitDecimalCommaReason checks two neighbouring fields for a split decimal, and
 * GuessDelimiter counts candidates outside quotes in a header.
 */
#include "csv_record.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/text_routines.h"

#include <algorithm>
#include <array>

namespace rze {

CsvRecordSplitter::CsvRecordSplitter(char16_t delimiter, std::size_t max_length)
    : delimiter_(delimiter), max_length_(max_length) {}

void CsvRecordSplitter::Count() {
    // length_ runs from the start of the record, across all its lines and the line ends added
    // between them; it raises on character max_length_ + 1.
    if (++length_ > max_length_) {
        throw CsvRecordTooLong(
            Say(RZE_COUNTED("CsvRecord", "the record is longer than %n characters",
                            "the record is longer than %n character"),
                static_cast<std::int64_t>(max_length_)));
    }
}

void CsvRecordSplitter::Append(char16_t c) {
    Count();
    fields_.back() += c;
}

void CsvRecordSplitter::NextField() {
    // Delimiters count too: a record of empty fields over many lines is bounded like any other.
    Count();
    fields_.emplace_back();
    state_ = State::kFieldStart;
}

bool CsvRecordSplitter::AddLine(std::u16string_view line) {
    // The previous call completed its record, so its fields are dropped here; this is why fields()
    // holds only until the next call.
    if (complete_) {
        fields_.assign(1, std::u16string());
        length_ = 0;
        state_ = State::kFieldStart;
        complete_ = false;
    } else {
        // The line end belongs to the open quoted field.
        Append(u'\n');
    }
    for (const char16_t c : line) {
        switch (state_) {
        case State::kFieldStart:
            if (c == u'"') {
                state_ = State::kQuoted;
                break;
            }
            state_ = State::kUnquoted;
            // The first character of a field that is not a quote is handled as unquoted: a
            // delimiter there closes an empty field.
            [[fallthrough]];
        case State::kUnquoted:
            if (c == delimiter_) {
                NextField();
            } else {
                Append(c);
            }
            break;
        case State::kQuoted:
            if (c == u'"') {
                // A quote inside a quoted field is either half of a doubled quote or the closing
                // quote; the next character decides which.
                state_ = State::kQuoteInQuoted;
            } else {
                Append(c);
            }
            break;
        case State::kQuoteInQuoted:
            if (c == u'"') {
                Append(u'"');
                state_ = State::kQuoted;
            } else if (c == delimiter_) {
                NextField();
            } else {
                // fields_.size() is the number, counted from 1, of the field whose quote just
                // closed.
                throw Error(
                    Say(RZE_PHRASE("CsvRecord", "text follows the closing quote of field %1"),
                        {DecimalText(static_cast<std::int64_t>(fields_.size()))}));
            }
            break;
        }
    }
    // A record ends with its line unless a quoted field is still open; kQuoteInQuoted at the line
    // end means the field closed, so the record is complete.
    complete_ = state_ != State::kQuoted;
    return complete_;
}

std::u16string SplitDecimalCommaReason(char16_t delimiter, std::u16string_view field,
                                       std::u16string_view next) {
    const auto digits = [](std::u16string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), IsDecimalDigit);
    };
    field = TrimView(field);
    next = TrimView(next);
    // Both fields must be non-empty and all digits after trimming, and only a comma delimiter can
    // cut a decimal comma.
    if (delimiter != u',' || !digits(field) || !digits(next)) {
        return {};
    }
    // Three digits of a whole number are 100 to 999: a channel's whole megahertz, which a decimal
    // comma splits from decimals of any length ("462,5625"). A whole number of another length
    // (kilohertz, hertz) is a frequency of its own, and only three digits after it read as the
    // thousands it lost.
    if (field.size() != 3 && next.size() != 3) {
        // "461" with "025" gives a reason; "4610" with "25" returns empty.
        return {};
    }
    const std::u16string whole(field);
    const std::u16string decimals(next);
    return Say(RZE_PHRASE("CsvRecord", "\"%1\" and the next field \"%2\" read as %1,%2 split by "
                                       "the separator: write %1.%2 or quote the number"),
               {whole, decimals});
}

char16_t GuessDelimiter(std::u16string_view header) {
    constexpr std::array<char16_t, 3> kCandidates{u',', u';', u'\t'};
    std::array<std::size_t, 3> counts{};
    bool quoted = false;
    for (const char16_t c : header) {
        if (c == u'"') {
            // Each quote toggles quoted, so delimiters inside a quoted header name are not
            // counted; a doubled quote toggles twice and changes nothing.
            quoted = !quoted;
        }
        for (std::size_t i = 0; i < kCandidates.size(); ++i) {
            if (!quoted && c == kCandidates[i]) {
                ++counts[i];
            }
        }
    }
    // Only a strictly larger count replaces best, so ties go to the earlier candidate: with no
    // delimiter at all, or as many commas as semicolons, the comma wins.
    std::size_t best = 0;
    for (std::size_t i = 1; i < kCandidates.size(); ++i) {
        if (counts[i] > counts[best]) {
            best = i;
        }
    }
    return kCandidates[best];
}

} // namespace rze
