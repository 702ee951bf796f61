#include "base/code_page_1252.h"
#include "platform/ansi_code_page.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rze {
namespace {

// The ANSI code page is Windows-1252 without Windows, and on the usual Western Windows; other
// Windows code pages are tried in windows/windows_code_page_test.cpp.
class AnsiCodePageTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        if (::GetACP() != 1252) {
            GTEST_SKIP() << "the system's ANSI code page is " << ::GetACP() << ", not 1252";
        }
#endif
    }
};

TEST_F(AnsiCodePageTest, EveryByteDecodesToItsCharacter) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    std::u16string text = u"kept";
    EXPECT_EQ(AppendFromAnsiCodePage(text, bytes, false), bytes.size());
    ASSERT_EQ(text.size(), 4u + 256u);
    EXPECT_EQ(text.substr(0, 4), u"kept");
    for (std::size_t b = 0; b < 256; ++b) {
        EXPECT_EQ(text[4 + b], kCodePage1252[b]) << "byte " << b;
    }
}

TEST_F(AnsiCodePageTest, TextIsEncodedWithAQuestionMarkForWhatIsMissing) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"Line", u"L1:461.0250,A", "L1:461.0250,A"},
        {"Latin1AndEuro", u"\u00E9t\u00E9 \u20AC", "\xE9t\xE9 \x80"},
        {"UndefinedBytesKeepTheirControls", u"\u0081\u008D", "\x81\x8D"},
        // No look-alike: "ł" is not written as "l", nor "Ж" as anything but "?".
        {"NoBestFit", u"\u0142\u0416", "??"},
        {"SurrogatePairIsOneCharacter", u"a\U0001F600b", "a?b"},
        {"LoneSurrogates", u"\xD800x\xDC00", "?x?"},
        {"Empty", u"", ""},
    };
    for (const Case& c : cases) {
        std::string out = "old";
        AppendToAnsiCodePage(out, c.text);
        EXPECT_EQ(out, "old" + c.bytes) << c.name;
    }
}

} // namespace
} // namespace rze
