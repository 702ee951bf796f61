// Which format a list's first line with content chooses: the table's order decides where a line
// would suit more than one.
#include "base/unicode.h"
#include "licence/licence_formats.h"

#include <gtest/gtest.h>

namespace rze {
namespace {

struct FirstLineCase {
    const char16_t* line;
    LicenceFormat format;
};

TEST(LicenceFormatOf, TheFirstLineWithContentChoosesTheFormat) {
    const FirstLineCase cases[] = {
        {u"461.025", LicenceFormat::kPlainList},
        {u"  461025000 Hz # base", LicenceFormat::kPlainList},
        {u"FR|1|||WQZZ123|A|1|1|FB2||461.025|", LicenceFormat::kUlsRecords},
        // A "|" makes ULS records even of a line that is a frequency otherwise.
        {u"461.025 # a|b", LicenceFormat::kUlsRecords},
        {u"Frequency;Bandwidth", LicenceFormat::kCsv},
        {u"461.025,12.5", LicenceFormat::kCsv},
        {u"Name,Power", LicenceFormat::kCsv},
    };
    for (const FirstLineCase& c : cases) {
        SCOPED_TRACE(ToUtf8(c.line));
        EXPECT_EQ(LicenceFormatOf(c.line).format, c.format);
    }
}

} // namespace
} // namespace rze
