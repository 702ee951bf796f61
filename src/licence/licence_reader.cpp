/*
 * Finds the first line with content, skipping blank lines and lines whose trimmed text starts with
 * "#". LicenceFormatOf picks a format reader from that line, and the reader gets the line, the
 * remaining lines and the trimmed call sign. A list from which no frequency was read is refused,
 * with the error naming the file as a whole.
 */
#include "licence_reader.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "licence_formats.h"
#include "numbered_lines.h"

#include <utility>

namespace rze {

namespace {

bool IsBlankOrComment(std::u16string_view line) {
    const std::u16string_view content = TrimView(line);
    return content.empty() || content.front() == u'#';
}

} // namespace

LicenceFormat ReadLicence(const std::u16string& path, const std::u16string& call_sign,
                          Licence& licence) {
    NumberedLines lines(path);
    std::u16string line;
    // The first line with content tells the format; a plain list may open with comments.
    bool has_content = false;
    while (!has_content && lines.Next(line)) {
        has_content = !IsBlankOrComment(line);
    }
    if (!has_content) {
        // Reached by an empty file or one of blanks and comments only.
        lines.FailAt(0, Say(RZE_PHRASE("LicenceReader", "the list holds no frequency")));
    }
    const LicenceFormatReader& reader = LicenceFormatOf(line);
    reader.read(std::move(line), lines, TrimView(call_sign), licence);
    // The format reader can finish without adding any frequency even though the file had content.
    if (licence.empty()) {
        lines.FailAt(0, Say(RZE_PHRASE("LicenceReader", "the list holds no frequency")));
    }
    return reader.format;
}

} // namespace rze
