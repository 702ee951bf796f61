// Bytes that are not UTF-8 travel through the UTF-16 texts and come back unchanged; the
// conversion error quotes a long text short.
#include "base/errors.h"
#include "base/escaped_controls.h"
#include "base/unicode.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace rze {
namespace {

TEST(Utf8, UndecodableBytesBecomeLoneSurrogatesAndComeBack) {
    struct Case {
        std::string bytes;
        std::u16string text;
    } const cases[] = {
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"caf\xE9", u"caf\xDCE9"},
        {"\xFF\xFE", u"\xDCFF\xDCFE"},
        {"\xC3", u"\xDCC3"},                               // cut sequence
        {"\xE2\x82", u"\xDCE2\xDC82"},                     // cut in the middle
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                     // overlong "/"
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, // beyond U+10FFFF
        {"a\x80z\xF0\x9F\x98\x80", u"a\xDC80z\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(ToUtf8(c.text), c.bytes) << c.bytes;
    }
}

TEST(Utf8, AnyBytesRoundTrip) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 12, '\0');
        for (char& b : bytes) {
            b = static_cast<char>(random() % 4 == 0 ? random() % 128 : 128 + random() % 128);
        }
        EXPECT_EQ(ToUtf8(FromUtf8(bytes)), bytes);
    }
}

TEST(Utf8, SurrogatesThatStandForNoByte) {
    struct Case {
        std::u16string text;
        bool unencodable;
        bool survives;
    } const cases[] = {
        {u"plain \u00E9 \U0001F600", false, true},
        {u"\xDCE9", false, true},
        {u"\xDC7F", true, false}, // a low surrogate below the escaped bytes
        {u"\xD800", true, false},
        {u"\xD800\xDCE9", false, true},  // a pair, not an escaped byte: U+100E9
        {u"\xDCC3\xDCA9", false, false}, // escaped bytes that spell "é"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasUnencodableSurrogate(c.text), c.unencodable)
            << ::testing::PrintToString(c.text);
        EXPECT_EQ(SurvivesUtf8(c.text), c.survives) << ::testing::PrintToString(c.text);
    }
    EXPECT_EQ(ToUtf8(u"\xDC7F"), "\xEF\xBF\xBD");
}

TEST(Utf8Decoder, PiecesGiveWhatTheWholeGives) {
    const std::string bytes = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE9z\xC3\xF0\x9F";
    for (std::size_t first = 0; first <= bytes.size(); ++first) {
        for (std::size_t second = first; second <= bytes.size(); ++second) {
            Utf8Decoder decoder;
            std::u16string text;
            decoder.Decode(bytes.substr(0, first), text);
            decoder.Decode(bytes.substr(first, second - first), text);
            decoder.Decode(bytes.substr(second), text);
            decoder.Finish(text);
            EXPECT_EQ(text, FromUtf8(bytes)) << first << " " << second;
        }
    }
}

TEST(ConversionErrorText, QuotesAtMost80Characters) {
    const std::u16string tail = u"' is not a valid floating point value";
    struct Case {
        std::u16string text;
        std::u16string quoted;
    } const cases[] = {
        {u"abc", u"abc"},
        {std::u16string(80, u'7'), std::u16string(80, u'7')},
        {std::u16string(81, u'7'), std::u16string(80, u'7') + u"\u2026"},
        {std::u16string(20'000'000, u'7'), std::u16string(80, u'7') + u"\u2026"},
        // A surrogate pair across the cut is left out whole.
        {std::u16string(79, u'7') + u"\U0001F600" + u"x", std::u16string(79, u'7') + u"\u2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConversionError(c.text).message(), u"'" + c.quoted + tail) << c.text.size();
    }
}

// A name shown in a message stays on one line and reads as typed otherwise.
TEST(EscapedControls, EveryControlIsWrittenAsItsEscape) {
    struct Case {
        std::u16string text;
        std::u16string shown;
    } const cases[] = {
        {u"plan\nrze: fake.cfg", u"plan\\nrze: fake.cfg"},
        {u"a\tb\rc", u"a\\tb\\rc"},
        {u"\x1b[31mred", u"\\x1b[31mred"},
        {std::u16string(1, u'\0') + u"\x01\x1f\x7f", u"\\x00\\x01\\x1f\\x7f"},
        {u"\u0085\u009b\u2028\u2029", u"\\u0085\\u009b\\u2028\\u2029"},
        // What is not a control stays, the backslash of a Windows path included.
        {u"C:\\Users\\Jos\u00e9\\\u20ac \U0001F600.cfg",
         u"C:\\Users\\Jos\u00e9\\\u20ac \U0001F600.cfg"},
        {u"caf\xDCE9", u"caf\xDCE9"}, // a byte that is not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithControlsEscaped(std::u16string_view(c.text)), c.shown) << ToUtf8(c.shown);
        EXPECT_EQ(WithControlsEscaped(std::string_view(ToUtf8(c.text))), ToUtf8(c.shown));
    }
}

} // namespace
} // namespace rze
