#pragma once

#include "licence.h"
#include "platform/text_file.h"

#include <cstdint>
#include <string>

// The lines of a licence list as every format reads them: numbered, bounded in length, and
// failing with an error that names the file and the line.
namespace rze {

class NumberedLines {
public:
    // Opens the list; raises InOutError. `path` must outlive the lines.
    explicit NumberedLines(const std::u16string& path);

    // The next line; false at the end. Lines end at LF, CR LF or a lone CR. A line longer than
    // kMaxLicenceLineLength is an error naming it, raised once the limit is passed, without
    // reading the rest of the line.
    bool Next(std::u16string& line);
    // The number of the last line read, 0 before the first.
    std::int64_t number() const { return number_; }
    const std::u16string& path() const { return path_; }

    // Raises LicenceReadError at the last line read, or at `line` (0 for the file as a whole).
    [[noreturn]] void Fail(const std::u16string& reason) const { FailAt(number_, reason); }
    [[noreturn]] void FailAt(std::int64_t line, const std::u16string& reason) const;

private:
    const std::u16string& path_;
    TextFileReader reader_;
    std::int64_t number_ = 0;
};

// Adds the entry, or fails at the last line read when the licence holds
// kMostLicensedFrequencies already.
void AddTo(Licence& licence, const LicensedFrequency& entry, const NumberedLines& lines);

} // namespace rze
