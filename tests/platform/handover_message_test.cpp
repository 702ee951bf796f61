/*
 * Checks the handover message format. A 12-byte header holds the magic "RZEH", version 1 and the
 * body length, each as a little-endian 32-bit number. The body holds a path count and then paths,
 * each given as a length and its UTF-8 bytes. The tests cover round trips, the exact byte layout,
 * refusing to encode paths that would not decode unchanged, the count and size bounds, and
 * rejection of malformed input.
 */
#include "platform/handover_message.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

std::string Number(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        // Low byte first. For example, 4 becomes "\x04\0\0\0" and 0x12345678 becomes 78 56 34 12.
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    return bytes;
}

// A message put together by hand: header, then the body as given.
std::string Message(const std::string& body, std::uint32_t version = 1,
                    const std::string& magic = "RZEH") {
    // The length field counts the body only, not the 12 header bytes.
    return magic + Number(version) + Number(static_cast<std::uint32_t>(body.size())) + body;
}

std::string Path(const std::string& bytes) {
    return Number(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

TEST(HandoverMessage, PathsComeBackAsTheyWere) {
    const std::vector<std::vector<std::u16string>> cases = {
        {},
        {u"/home/surveyor/plans/site.cfg"},
        {u"/home/zo\u00eb/Pl\u00e4ne/\u7ad9\u70b9.cfg", u"C:\\Users\\Jos\u00e9\\\U0001D11E.cfg",
         u"/a b/\u00ab c \u00bb.cfg"},
        // A name that is not UTF-8 on disk travels as its bytes.
        {u"/media/stick/plan\xDCE9.cfg"},
    };
    for (const auto& paths : cases) {
        const auto message = EncodeHandover(paths);
        ASSERT_TRUE(message.has_value()) << paths.size();
        // HandoverMessageLength needs only the header and gives the header plus the announced
        // body, so it must equal the whole encoded size.
        EXPECT_EQ(HandoverMessageLength(*message), message->size());
        EXPECT_EQ(DecodeHandover(*message), paths);
    }
}

TEST(HandoverMessage, IsTheDocumentedLayout) {
    // "/pé" becomes a count of 1, a length of 4, then "/p" C3 A9. The é takes two UTF-8 bytes, so
    // the length counts bytes, not the 3 UTF-16 units.
    EXPECT_EQ(EncodeHandover({u"/p\u00e9"}), Message(Number(1) + Path("/p\xC3\xA9")));
}

TEST(HandoverMessage, PathsThatWouldNotArriveAsTheyAreAreNotSent) {
    const std::vector<std::vector<std::u16string>> cases = {
        {u""},
        {u"/ok.cfg", std::u16string(u"/a\0b.cfg", 8)},
        {u"/lone\xD800surrogate.cfg"},
        std::vector<std::u16string>(kHandoverMaxPaths + 1, u"/p.cfg"),
        // Each path fits, all together pass the size bound.
        std::vector<std::u16string>(3, u"/" + std::u16string(kHandoverMaxMessageBytes / 3, u'a')),
    };
    for (const auto& paths : cases) {
        // Encoding returns no message rather than one that DecodeHandover would refuse or read
        // back differently.
        EXPECT_FALSE(EncodeHandover(paths).has_value()) << paths.size();
    }
    EXPECT_TRUE(EncodeHandover(std::vector<std::u16string>(kHandoverMaxPaths, u"/p.cfg")));
    // One path that makes the message exactly as long as it may be: header, count and length
    // take 20 bytes.
    const std::u16string longest = u"/" + std::u16string(kHandoverMaxMessageBytes - 21, u'a');
    const auto message = EncodeHandover({longest});
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->size(), kHandoverMaxMessageBytes);
    EXPECT_FALSE(EncodeHandover({longest + u'a'}).has_value());
}

TEST(HandoverMessage, MalformedMessagesAreRejected) {
    const std::string two_paths = Number(2) + Path("/a.cfg") + Path("/b.cfg");
    const struct {
        const char* what;
        std::string message;
    } cases[] = {
        {"empty", ""},
        {"header alone", Message("").substr(0, kHandoverHeaderBytes)},
        {"wrong magic", Message(two_paths, 1, "RZEX")},
        {"wrong version", Message(two_paths, 2)},
        {"a byte too many", Message(two_paths) + "x"},
        {"body shorter than announced",
         Message(two_paths).substr(0, Message(two_paths).size() - 1)},
        {"body without count", Message("")},
        {"count beyond the paths", Message(Number(3) + Path("/a.cfg") + Path("/b.cfg"))},
        {"bytes after the last path", Message(Number(1) + Path("/a.cfg") + "zz")},
        {"path longer than the rest", Message(Number(1) + Number(100) + "/a.cfg")},
        {"too many paths", Message(Number(kHandoverMaxPaths + 1) + Path("/a.cfg"))},
        {"too many paths, all there",
         [] {
             // The count exceeds the limit while every path is actually present, so the count
             // bound itself is checked rather than a short body.
             std::string body = Number(kHandoverMaxPaths + 1);
             for (std::size_t i = 0; i <= kHandoverMaxPaths; ++i) {
                 body += Path("/a.cfg");
             }
             return Message(body);
         }()},
        {"empty path", Message(Number(1) + Path(""))},
        {"NUL in a path", Message(Number(1) + Path(std::string("/a\0b", 4)))},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DecodeHandover(c.message).has_value()) << c.what;
    }
}

TEST(HandoverMessage, HeaderAnnouncingTooMuchIsRejectedBeforeTheBody) {
    // A body of the full maximum plus 12 header bytes passes the bound. The value 0xFFFFFFFF would
    // overflow a 32-bit sum with the header and must still be refused.
    const std::string too_long = "RZEH" + Number(1) + Number(kHandoverMaxMessageBytes);
    EXPECT_FALSE(HandoverMessageLength(too_long).has_value());
    EXPECT_FALSE(HandoverMessageLength("RZEH" + Number(1) + Number(0xFFFFFFFF)).has_value());
    // A 4-byte body gives 12 + 4 = 16. An 8-byte prefix is too short to read the length at all.
    EXPECT_EQ(HandoverMessageLength("RZEH" + Number(1) + Number(4)), kHandoverHeaderBytes + 4);
    EXPECT_FALSE(HandoverMessageLength("RZEH" + Number(1)).has_value()); // cut short
}

} // namespace
} // namespace rze
