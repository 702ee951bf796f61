// Conversions with given Windows code pages: the double-byte and UTF-8 cases that a Western
// system's ANSI code page never shows.
#include "platform/windows/windows_code_page.h"

#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

// Code page numbers passed as the first argument of both conversion functions: a double-byte page,
// UTF-8, and a single-byte Western page with no lead bytes.
constexpr unsigned kShiftJis = 932;
constexpr unsigned kUtf8 = 65001;
constexpr unsigned kWestern = 1252;

// "日本" in Shift-JIS: two characters of two bytes each.
const std::string kNihonShiftJis = "\x93\xFA\x96\x7B";

// With the last argument true nothing is held back, so the count covers every byte: 3 ASCII bytes
// plus two 2-byte pairs gives 7.
TEST(WindowsCodePageTest, DoubleByteCharactersAreDecoded) {
    std::u16string text;
    EXPECT_EQ(AppendFromWindowsCodePage(kShiftJis, text, "L1:" + kNihonShiftJis, true), 7u);
    EXPECT_EQ(text, u"L1:\u65E5\u672C");
}

// The count returned is the bytes consumed; with the last argument false an unfinished character
// at the end stays unconsumed for the next call. For example, "LeadAfterAPair" consumes 2 of 3
// bytes and leaves the lone 0x96.
TEST(WindowsCodePageTest, CharacterCutAtTheEndWaitsForItsLastByte) {
    struct Case {
        const char* name;
        unsigned code_page;
        std::string bytes;
        std::size_t decoded;
        std::u16string text;
    };
    const Case cases[] = {
        {"LeadByteAlone", kShiftJis, "a\x93", 1, u"a"},
        {"WholePairs", kShiftJis, kNihonShiftJis, 4, u"\u65E5\u672C"},
        {"LeadAfterAPair", kShiftJis, "\x93\xFA\x96", 2, u"\u65E5"},
        // The second 0x93 is a trail byte here, though 0x93 is also a lead byte.
        {"TrailThatLooksLikeALead", kShiftJis, "\x93\x93", 2, u"\u6D9B"},
        {"Utf8TwoOfThree", kUtf8, "x\xE2\x82", 1, u"x"},
        {"Utf8Whole", kUtf8, "x\xE2\x82\xAC", 4, u"x\u20AC"},
        {"Utf8FourByteCut", kUtf8, "\xF0\x9F\x98", 0, u""},
        {"SingleByteNeverWaits", kWestern, "a\x93", 2, u"a\u201C"},
    };
    // Each case starts from an empty string because the function appends to what it is given.
    for (const Case& c : cases) {
        std::u16string text;
        EXPECT_EQ(AppendFromWindowsCodePage(c.code_page, text, c.bytes, false), c.decoded)
            << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// For every cut from 0 to 9 bytes, the piece given first may leave bytes behind. The rest restarts
// at the count returned, not at the cut, so the result must match the whole decoding. For example,
// at cut 4 ("L1:" plus a lead byte) 3 bytes are decoded and the rest starts at 3.
TEST(WindowsCodePageTest, PiecesDecodeAsTheWhole) {
    const std::string whole = "L1:" + kNihonShiftJis + "\x93\xFA";
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        std::u16string text;
        const std::string first = whole.substr(0, cut);
        const std::size_t decoded = AppendFromWindowsCodePage(kShiftJis, text, first, false);
        const std::string rest = whole.substr(decoded);
        // The rest ends on a whole character, so the finishing call must take all of it.
        EXPECT_EQ(AppendFromWindowsCodePage(kShiftJis, text, rest, true), rest.size());
        EXPECT_EQ(text, u"L1:\u65E5\u672C\u65E5") << "cut at " << cut;
    }
}

// Completing takes the lone lead byte too (2 bytes counted) and emits some non-NUL unit for it;
// which unit is not fixed here.
TEST(WindowsCodePageTest, CompleteDecodingKeepsALoneLeadByteVisible) {
    std::u16string text;
    EXPECT_EQ(AppendFromWindowsCodePage(kShiftJis, text, "a\x93", true), 2u);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[0], u'a');
    EXPECT_NE(text[1], u'\0');
}

// Each character the code page lacks becomes exactly one '?', with no look-alike letter
// substituted. A surrogate pair counts as one character, while UTF-8 encodes it as four bytes.
TEST(WindowsCodePageTest, EncodingWritesAQuestionMarkForEveryMissingCharacter) {
    struct Case {
        const char* name;
        unsigned code_page;
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"DoubleByte", kShiftJis, u"\u65E5\u672C", kNihonShiftJis},
        {"NoBestFitInDoubleByte", kShiftJis, u"\u0142", "?"},
        {"NoBestFitInWestern", kWestern, u"\u0142\u0110", "??"},
        {"PairInDoubleByte", kShiftJis, u"\U0001F600", "?"},
        {"PairInWestern", kWestern, u"a\U0001F600", "a?"},
        {"PairInUtf8", kUtf8, u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"Utf8", kUtf8, u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendToWindowsCodePage(c.code_page, out, c.text);
        EXPECT_EQ(out, c.bytes) << c.name;
    }
}

TEST(WindowsCodePageTest, LongTextIsConvertedWhole) {
    // More than the slices handed to one system call; after the "x" every slice boundary of the
    // bytes falls inside a character.
    std::u16string text = u"x" + std::u16string(3 << 20, u'\u65E5');
    std::string bytes;
    AppendToWindowsCodePage(kShiftJis, bytes, text);
    // 'x' is one byte and each of the 3145728 doubled characters is two, so 6291457 bytes.
    ASSERT_EQ(bytes.size(), 1 + 2 * (text.size() - 1));
    // Both modes must take every byte, since the bytes end on a whole character.
    for (const bool complete : {false, true}) {
        std::u16string back;
        EXPECT_EQ(AppendFromWindowsCodePage(kShiftJis, back, bytes, complete), bytes.size());
        // Unlike EXPECT_EQ, comparing with == does not print millions of units on failure.
        EXPECT_TRUE(back == text) << complete;
    }
}

} // namespace
} // namespace rze
