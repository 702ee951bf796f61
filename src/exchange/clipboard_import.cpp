#include "clipboard_import.h"

#include "base/errors.h"
#include "base/list_of.h"
#include "base/number_separators.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/dot_misreading.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/text_routines.h"

#include <string>
#include <utility>

namespace rze {

namespace {

// Misread numbers named in the summary; the count says how many were left out in all.
constexpr std::size_t kMisreadingsNamed = 3;

bool IsQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

std::u16string_view WithoutTrailingBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// The import's rule, read as steps over the whole text: cut the text at its first NUL; turn
// each separator into a space and every run of spaces into one; trim; then cut tokens at
// spaces, one after the other, trimming what remains before each cut; a token that begins with
// a quote runs to the matching quote, which and the character after it it takes along (and in
// single quotes it comes back in double quotes; '' is empty), or to the end of the text when
// none follows. Where the comma is the decimal separator, the first step keeps a comma that
// stands between two digits of the text and turns every other comma into a space. Here the same
// rule is followed one character at a time: a token is complete at the space after it, except
// that blanks at its end go when only blanks follow it to the end of the text, so it is held
// until the next token begins or the text ends; a comma after a digit waits for the next
// character. Where the comma separates numbers, a digit right after a comma that follows a digit
// joins the token it begins to the text of the token before, for the note on what the comma
// split.
TextImport::TextImport(CellStore& store, ImportWatcher watcher, CommaSplitWatcher splits)
    : store_(store), watcher_(std::move(watcher)), split_watcher_(std::move(splits)),
      comma_separates_(DecimalSeparatorChar() != u','), decimal_(DecimalSeparatorChar()) {}

void TextImport::Add(std::u16string_view piece) {
    for (const char16_t c : piece) {
        if (ended_) {
            // Past the NUL nothing is read; what stands there is only looked at.
            if (!IsBlank(c)) {
                summary_.text_after_nul = summary_.nul_line != 0;
                return;
            }
            continue;
        }
        Feed(c);
    }
}

void TextImport::Feed(char16_t c) {
    // A line feed after a carriage return ends the line that return ended.
    if (c == u'\r' || (c == u'\n' && previous_ != u'\r')) {
        ++line_;
    }
    if (comma_separates_) {
        joins_ = joining_comma_ && IsDecimalDigit(c);
        joining_comma_ = c == u',' && IsDecimalDigit(previous_) && !number_has_decimal_;
        if (c == decimal_) {
            number_has_decimal_ = true;
        } else if (c == u',' || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u';') {
            number_has_decimal_ = false;
        }
    }
    if (pending_comma_) {
        pending_comma_ = false;
        Take(IsDecimalDigit(c) ? u',' : u' ');
    }
    if (c == u',' && !comma_separates_ && IsDecimalDigit(previous_)) {
        pending_comma_ = true;
    } else {
        Take(c == u',' && !comma_separates_ ? u' ' : c);
    }
    previous_ = c;
}

void TextImport::Take(char16_t c) {
    if (c == u'\0') {
        ended_ = true;
        summary_.nul_line = line_;
        return;
    }
    const bool separator = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u';' ||
                           (c == u',' && comma_separates_);
    if (separator) {
        if (after_space_) {
            return; // one space stands for the whole run
        }
        c = u' ';
    }
    after_space_ = separator;
    switch (state_) {
    case State::kSkipOne:
        state_ = State::kBetween;
        return;
    case State::kBetween:
        if (IsBlank(c)) {
            return;
        }
        EmitHeld(false);
        token_joins_ = joins_;
        token_line_ = line_;
        ++tokens_;
        if (IsQuote(c)) {
            quote_ = c;
            state_ = State::kQuoted;
        } else {
            Grow(c);
            state_ = State::kPlain;
        }
        return;
    case State::kPlain:
        if (c == u' ') {
            held_ = true;
            state_ = State::kBetween;
        } else {
            Grow(c);
        }
        return;
    case State::kQuoted:
        if (c != quote_) {
            Grow(c);
            return;
        }
        if (token_.empty() && quote_ == u'\'') {
            Emit(u"");
        } else {
            Emit(u"\"" + token_ + u"\"");
        }
        token_.clear();
        state_ = State::kSkipOne;
        return;
    }
}

void TextImport::Grow(char16_t c) {
    if (token_.size() == kMaxImportTokenLength) {
        throw Error(Say(RZE_COUNTED("ClipboardImport", "Number %1 is longer than %n characters",
                                    "Number %1 is longer than %n character"),
                        static_cast<std::int64_t>(kMaxImportTokenLength), {DecimalText(tokens_)}));
    }
    token_ += c;
}

// The held token, untouched when another token follows it, without its blanks at the end of
// the text.
void TextImport::EmitHeld(bool at_end) {
    if (!held_) {
        return;
    }
    held_ = false;
    const std::u16string token = std::move(token_);
    token_.clear();
    Emit(at_end ? WithoutTrailingBlanks(token) : std::u16string_view(token));
}

void TextImport::Finish() {
    if (pending_comma_ && !ended_) {
        pending_comma_ = false;
        Take(u' ');
    }
    if (state_ == State::kPlain || state_ == State::kQuoted) {
        held_ = true; // a quoted token without its closing quote ends with the text
    }
    EmitHeld(true);
    CloseSplit();
    state_ = State::kBetween;
    ended_ = true;
    ClearAll(store_);
    int row = kFirstChannelRow;
    for (const std::u16string& text : rows_) {
        SetRowText(store_, row++, text);
    }
}

void TextImport::Emit(std::u16string_view token) {
    const long double value = LocaleStrToFloat(token);
    ImportedNumber taken{tokens_, token, value, ImportedNumber::Outcome::kPlaced, 0};
    // Values after the 27th in the range are read, and dropped.
    if (!FloatInRange(value, kLowestImported, kHighestImported)) {
        taken.outcome = ImportedNumber::Outcome::kOutOfRange;
        ++summary_.out_of_range;
        if (summary_.misreadings.size() < kMisreadingsNamed) {
            std::u16string note = DotMisreadingNote(token);
            if (!note.empty()) {
                summary_.misreadings.push_back(std::move(note));
            }
        }
    } else if (rows_.size() < std::size_t{kLastChannelRow}) {
        // As many decimals as the number holds: a fifth is shown and marked, never rounded unseen.
        rows_.push_back(FrequencyText(value));
        summary_.placed = rows_.size();
        taken.row = static_cast<int>(rows_.size());
    } else {
        taken.outcome = ImportedNumber::Outcome::kAfterLastRow;
        ++summary_.after_last_row;
    }
    if (!token_joins_) {
        CloseSplit();
        split_line_ = token_line_;
    }
    split_.Add(token, value, taken.outcome, taken.row);
    if (watcher_) {
        watcher_(taken);
    }
}

void TextImport::CloseSplit() {
    if (split_.IsSplit()) {
        std::u16string note = split_.Note();
        ++summary_.comma_splits;
        for (const int row : split_.Rows()) {
            summary_.row_notes.push_back({row, note});
        }
        if (split_watcher_) {
            split_watcher_(split_line_, note);
        }
        if (summary_.comma_notes.size() < kMisreadingsNamed) {
            summary_.comma_notes.push_back(std::move(note));
        }
    }
    split_.Clear();
}

ImportSummary ImportText(CellStore& store, std::u16string_view text) {
    TextImport import(store);
    import.Add(text);
    import.Finish();
    return import.Summary();
}

std::u16string ImportSummaryText(const ImportSummary& summary) {
    const auto left_out = [](std::size_t n, ImportOutcome why) {
        return Say(
            RZE_COUNTED("ClipboardImport", "%n values left out: %1", "%n value left out: %1"),
            static_cast<std::int64_t>(n), {LeftOutReason(why)});
    };
    // The status is a sentence of clauses, each a whole phrase.
    std::u16string status =
        Say(RZE_COUNTED("ClipboardImport", "Imported %n values", "Imported %n value"),
            static_cast<std::int64_t>(summary.placed));
    if (summary.out_of_range > 0) {
        AddClause(status, left_out(summary.out_of_range, ImportOutcome::kOutOfRange));
    }
    if (summary.after_last_row > 0) {
        AddClause(status, left_out(summary.after_last_row, ImportOutcome::kAfterLastRow));
    }
    for (const std::u16string& note : summary.misreadings) {
        AddClause(status, note);
    }
    for (const std::u16string& note : summary.comma_notes) {
        AddClause(status, note);
    }
    if (summary.comma_splits > summary.comma_notes.size()) {
        AddClause(status, MoreCommaSplitsText(static_cast<std::int64_t>(
                              summary.comma_splits - summary.comma_notes.size())));
    }
    return status;
}

} // namespace rze
