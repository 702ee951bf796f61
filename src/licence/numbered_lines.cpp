#include "numbered_lines.h"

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
    ++number_;
    if (read == LineRead::kCut) {
        Fail(u"the line is longer than " +
             DecimalText(static_cast<std::int64_t>(kMaxLicenceLineLength)) + u" characters");
    }
    return true;
}

void NumberedLines::FailAt(std::int64_t line, const std::u16string& reason) const {
    throw LicenceReadError(path_, line, reason);
}

void AddTo(Licence& licence, const LicensedFrequency& entry, const NumberedLines& lines) {
    if (!licence.Add(entry)) {
        lines.Fail(u"more than " +
                   DecimalText(static_cast<std::int64_t>(kMostLicensedFrequencies)) +
                   u" different frequencies: choose one licence of the list");
    }
}

} // namespace rze
