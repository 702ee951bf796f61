/*
 * Gathers the numbers that commas between digits cut from one text and words a note on them. Add
 * rebuilds the text by joining each token with a comma, capped at
 * ConversionError::kMaxQuotedLength. It keeps the first five values with their outcomes, counts
 * every number, and records the rows the placed ones filled; Clear resets all of it before the
 * next text. Note lists the kept values, names why each left-out one was dropped, counts the rest,
 * and ends with Advice, which tries to read the rebuilt text as a single frequency.
 */
#include "comma_split.h"

#include "base/errors.h"
#include "base/list_of.h"
#include "base/number_separators.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "base/unicode.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/reading_note.h"
#include "channel_plan/text_routines.h"

#include <optional>

namespace rze {

namespace {

// The numbers of a split text named one by one; the rest are counted.
constexpr std::size_t kReadingsNamed = 5;

// `candidate` as one frequency the import takes, written with the locale's decimal separator.
bool IsOneImportedNumber(std::u16string_view candidate) {
    // The value is read with the locale's separator, so Advice has to put that separator in place
    // of each comma first; a value outside kLowestImported to kHighestImported counts as no match.
    const std::optional<long double> value = ParseDecimal(candidate, DecimalSeparatorChar());
    return value && FloatInRange(*value, kLowestImported, kHighestImported);
}

} // namespace

void CommaSplit::Clear() {
    text_.clear();
    cut_ = false;
    readings_.clear();
    count_ = 0;
    rows_.clear();
}

void CommaSplit::Add(std::u16string_view token, long double value, ImportOutcome outcome, int row) {
    if (!cut_) {
        if (count_ > 0) {
            text_ += u',';
        }
        text_ += token;
        // Once cut_ is set, no more tokens are appended, so text_ stays bounded however long the
        // text runs; readings_ and count_ still grow.
        if (text_.size() > ConversionError::kMaxQuotedLength) {
            std::size_t length = ConversionError::kMaxQuotedLength;
            // A cut between a high and a low surrogate would leave half a character, so the cut
            // moves back one unit: with a limit of L and a pair at L-1 and L, text_ keeps L-1
            // units.
            if (IsHighSurrogate(text_[length - 1]) && IsLowSurrogate(text_[length])) {
                --length;
            }
            text_.resize(length);
            cut_ = true;
        }
    }
    // Only the first kReadingsNamed values are kept to name, while count_ counts all of them, so
    // Note can say how many more there were.
    if (readings_.size() < kReadingsNamed) {
        readings_.push_back({value, outcome});
    }
    ++count_;
    // rows_ holds the rows of placed numbers only, in the order they were added.
    if (outcome == ImportOutcome::kPlaced) {
        rows_.push_back(row);
    }
}

// One frequency, when the text reads as one with the comma as a decimal separator ("462,550")
// or as one that groups thousands ("1,000"); else how to write frequencies so that the import
// reads each whole.
std::u16string CommaSplit::Advice() const {
    const char16_t decimal = DecimalSeparatorChar();
    // A cut text cannot be read whole, so it gets only the general advice.
    if (!cut_) {
        std::u16string as_decimal = text_;
        std::u16string grouped;
        // One pass builds two readings: as_decimal swaps each comma for the decimal separator, and
        // grouped drops the commas. With ".", "462,550" gives "462.550" and "462550".
        for (char16_t& c : as_decimal) {
            if (c == u',') {
                c = decimal;
            } else {
                grouped += c;
            }
        }
        // The decimal reading is tried only for exactly two numbers, because one number holds one
        // decimal separator.
        if (count_ == 2 && IsOneImportedNumber(as_decimal)) {
            return Say(RZE_PHRASE("CommaSplit", "write one frequency as %1"), {as_decimal});
        }
        if (IsOneImportedNumber(grouped)) {
            return Say(RZE_PHRASE("CommaSplit", "write one frequency as %1"), {grouped});
        }
    }
    return Say(RZE_PHRASE("CommaSplit",
                          "write each frequency with \"%1\" before its decimals and no \",\""),
               {std::u16string(1, decimal)});
}

std::u16string CommaSplit::Note() const {
    std::vector<std::u16string> named;
    for (const Reading& reading : readings_) {
        std::u16string item = ShortNumberText(reading.value);
        if (reading.outcome != ImportOutcome::kPlaced) {
            item = Say(RZE_PHRASE("CommaSplit", "%1 (left out: %2)"),
                       {item, LeftOutReason(reading.outcome)});
        }
        named.push_back(std::move(item));
    }
    // With 7 numbers and 5 kept, "2 more" follows the five named values.
    if (count_ > static_cast<std::int64_t>(readings_.size())) {
        named.push_back(Say(RZE_COUNTED("CommaSplit", "%n more", "%n more"),
                            count_ - static_cast<std::int64_t>(readings_.size())));
    }
    // A cut text gets an ellipsis after its quote, so that it does not read as the whole text.
    return Say(RZE_COUNTED("CommaSplit",
                           "\"%1\" was read as %n numbers, %2, because \",\" separates numbers "
                           "here: %3",
                           "\"%1\" was read as %n number, %2, because \",\" separates numbers "
                           "here: %3"),
               count_, {text_ + (cut_ ? u"\u2026" : u""), ListOf(named), Advice()});
}

std::u16string MoreCommaSplitsText(std::int64_t count) {
    return Say(RZE_COUNTED("CommaSplit",
                           "%n more texts with a comma between digits were read as several "
                           "numbers",
                           "%n more text with a comma between digits was read as several numbers"),
               count);
}

} // namespace rze
