// Finding the file that a name decoded with U+FFFD stands for: only when one entry of its folder
// reads that way.
#include "base/unicode.h"
#include "common/temp_folder.h"
#include "platform/undecoded_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

struct RecoveryCase {
    const char* name;
    std::vector<std::string> files; // the folder's entries, as bytes
    std::u16string asked;           // the file name as the dialog gave it
    std::string found;              // the entry recovered; empty: the name comes back as asked
};

void PrintTo(const RecoveryCase& c, std::ostream* out) {
    *out << c.name;
}

class RecoverUndecodedNameTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RecoverUndecodedNameTest, FindsTheOneEntryThatReadsAsTheName) {
    const RecoveryCase& c = GetParam();
    TempFolder folder;
    for (const std::string& file : c.files) {
        WriteBytes(folder.path() / file, "L1:461.0250,A\r\n");
    }
    const std::u16string prefix = FromUtf8(folder.path().string()) + u"/";
    const std::u16string expected = c.found.empty() ? prefix + c.asked : prefix + FromUtf8(c.found);
    EXPECT_EQ(RecoverUndecodedName(prefix + c.asked), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecoverUndecodedNameTest,
    ::testing::Values(
        RecoveryCase{"OneLatin1Byte", {"caf\xe9.cfg", "cafe.cfg"}, u"caf\xFFFD.cfg", "caf\xe9.cfg"},
        RecoveryCase{
            "ARunOfBytes", {"\xe9t\xe9\xe9.cfg"}, u"\xFFFDt\xFFFD.cfg", "\xe9t\xe9\xe9.cfg"},
        RecoveryCase{
            "OneReplacementPerByte", {"x\xe9\xe8.cfg"}, u"x\xFFFD\xFFFD.cfg", "x\xe9\xe8.cfg"},
        // Two files read the same: which one was meant is not known.
        RecoveryCase{"TwoCandidates", {"caf\xe9.cfg", "caf\xe8.cfg"}, u"caf\xFFFD.cfg", ""},
        // A name that holds U+FFFD itself is a name of its own.
        RecoveryCase{"ARealReplacementCharacter",
                     {"caf\xef\xbf\xbd.cfg", "caf\xe9.cfg"},
                     u"caf\xFFFD.cfg",
                     ""},
        RecoveryCase{"NoEntryReadsSo", {"caf\xe9.txt"}, u"caf\xFFFD.cfg", ""},
        RecoveryCase{"PlainNamesAreLeftAlone", {"plan.cfg"}, u"plan.cfg", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rze
