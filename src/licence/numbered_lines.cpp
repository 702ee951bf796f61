/*
 * Wraps a TextFileReader so that every licence format reads lines that are counted and bounded in
 * length. Errors raised through Fail or FailAt name the path and the line number. AddTo turns a
 * refused Licence::Add into such an error at the current line.
 */
#include "numbered_lines.h"

#include "base/phrase.h"
#include "channel_plan/text_routines.h"
#include "licence_reader.h"

namespace rze {

// Lists come from any program: a lone CR ends a line too.
NumberedLines::NumberedLines(const std::u16string& path)
    : path_(path), reader_(path, LineEnds::kAny) {}

bool NumberedLines::Next(std::u16string& line) {
    const LineRead read = reader_.ReadLine(line, kMaxLicenceLineLength, false);
    if (read == LineRead::kEnd) {
        return false;
    }
    // The count goes up before the length check, so the error for a cut line names that line
    // itself.
    ++number_;
    if (read == LineRead::kCut) {
        Fail(Say(RZE_COUNTED("NumberedLines", "the line is longer than %n characters",
                             "the line is longer than %n character"),
                 static_cast<std::int64_t>(kMaxLicenceLineLength)));
    }
    return true;
}

void NumberedLines::FailAt(std::int64_t line, const std::u16string& reason) const {
    // path_ is a reference to the caller's string, which is why the path must outlive this object.
    throw LicenceReadError(path_, line, reason);
}

void AddTo(Licence& licence, const LicensedFrequency& entry, const NumberedLines& lines) {
    // A false result is taken as the licence already holding kMostLicensedFrequencies, and the
    // error names the line whose entry did not fit.
    if (!licence.Add(entry)) {
        lines.Fail(Say(RZE_COUNTED("NumberedLines",
                                   "more than %n different frequencies: choose one licence of "
                                   "the list",
                                   "more than %n different frequency: choose one licence of the "
                                   "list"),
                       static_cast<std::int64_t>(kMostLicensedFrequencies)));
    }
}

} // namespace rze
