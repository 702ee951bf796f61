/*
 * Checks the version block, which EncodeVersionBlock lays out as a header of magic, block size and
 * record count, then for each record its two lengths, the key and the value, each ended by a NUL.
 * QueryVersionValue finds a value by its exact key or gives nullopt. The run-time vector and the
 * compile-time array must match byte for byte, a cut or damaged block must find nothing, and
 * ProgramVersionBlock and EmbeddedVersionBlock serve the program's own strings.
 */
#include "platform/embedded_version_block.h"
#include "platform/version_block.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

constexpr VersionString kStrings[] = {
    {u"StringFileInfo\\040904E4\\CompanyName", u"Vessik"},
    {u"StringFileInfo\\040904E4\\Empty", u""},
    {u"StringFileInfo\\040904E4\\Wide", u"\u00C9t\u00E9 \u20AC\U0001F600"},
    {u"StringFileInfo\\040904E4\\FileVersion", u"2023.5.16.1002"},
};

TEST(VersionBlockTest, EveryStringIsFoundUnderItsExactKey) {
    const std::vector<std::byte> block = EncodeVersionBlock(kStrings);
    for (const VersionString& s : kStrings) {
        EXPECT_EQ(QueryVersionValue(block, s.key), std::u16string(s.value));
    }
    // Keys are compared exactly, so a prefix of a key, a key in other case and the empty key all
    // find nothing.
    EXPECT_EQ(QueryVersionValue(block, u"StringFileInfo\\040904E4\\File"), std::nullopt);
    EXPECT_EQ(QueryVersionValue(block, u"stringfileinfo\\040904e4\\FileVersion"), std::nullopt);
    EXPECT_EQ(QueryVersionValue(block, u""), std::nullopt);
}

TEST(VersionBlockTest, CompileTimeAndRunTimeBlocksAreTheSame) {
    // The size from VersionBlockSize lets the whole block be built as a constant array.
    constexpr auto fixed = EncodeVersionBlock<VersionBlockSize(kStrings)>(kStrings);
    const std::vector<std::byte> built = EncodeVersionBlock(kStrings);
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), built.begin(), built.end()));
}

TEST(VersionBlockTest, OneRecordIsLaidOutByteForByte) {
    // Key and value of different lengths, so that the order of the two lengths shows.
    constexpr VersionString strings[] = {{u"KY", u"v"}};
    // The block is 26 bytes: 12 of header, 4 for the two 16-bit lengths, 6 for KY and its NUL and
    // 4 for v and its NUL. Lengths count UTF-16 units without the NUL, and all numbers are
    // little-endian.
    constexpr unsigned char kExpected[] = {
        'R', 'Z', 'V', 'B', 26, 0, 0, 0, 1, 0, 0, 0, // magic, block size, number of records
        2,   0,   1,   0,                            // key length, value length
        'K', 0,   'Y', 0,   0,  0,                   // key and its NUL
        'v', 0,   0,   0,                            // value and its NUL
    };
    std::vector<std::byte> expected;
    for (const unsigned char b : kExpected) {
        expected.push_back(std::byte{b});
    }
    EXPECT_EQ(EncodeVersionBlock(strings), expected);
    constexpr auto fixed = EncodeVersionBlock<VersionBlockSize(strings)>(strings);
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), expected.begin(), expected.end()));
}

TEST(VersionBlockTest, ValueIsCutAtItsFirstNul) {
    // The value holds a NUL at index 2, so only ab comes back.
    constexpr VersionString strings[] = {{u"K", std::u16string_view(u"ab\0cd", 5)}};
    EXPECT_EQ(QueryVersionValue(EncodeVersionBlock(strings), u"K"), u"ab");
}

// A damaged block must never be read past its end (the sanitizer build watches this).
TEST(VersionBlockTest, DamagedBlocksFindNothing) {
    const std::vector<std::byte> block = EncodeVersionBlock(kStrings);
    // Asking for the last key makes the reader walk every record, so each cut lands inside a
    // record it must check.
    const std::u16string_view last_key = kStrings[3].key;
    for (std::size_t length = 0; length < block.size(); ++length) {
        std::vector<std::byte> cut(block.begin(),
                                   block.begin() + static_cast<std::ptrdiff_t>(length));
        if (length >= kVersionBlockHeaderSize) {
            // A header that states the cut size lets the reader walk the records into the cut.
            for (std::size_t i = 0; i < 4; ++i) {
                // Bytes 4 to 7 hold the block size little-endian, so a cut of 40 bytes writes 40,
                // 0, 0, 0.
                cut[4 + i] = static_cast<std::byte>(length >> (8 * i));
            }
        }
        EXPECT_EQ(QueryVersionValue(cut, last_key), std::nullopt) << length;
    }
    EXPECT_EQ(QueryVersionValue(std::vector<std::byte>(block.size()), last_key), std::nullopt);

    std::vector<std::byte> bad_count = block;
    // Byte 8 is the low byte of the record count, so the count of 4 becomes 255.
    bad_count[8] = std::byte{0xFF}; // more records than the block holds
    EXPECT_EQ(QueryVersionValue(bad_count, u"no such key"), std::nullopt);
}

TEST(EmbeddedVersionBlockTest, ServesTheProjectsVersionStrings) {
    const std::span<const std::byte> block = ProgramVersionBlock();
    EXPECT_EQ(QueryVersionValue(block, u"StringFileInfo\\040904E4\\FileVersion"),
              u"2023.5.16.1002");
    EXPECT_EQ(QueryVersionValue(block, u"StringFileInfo\\040904E4\\ProductVersion"), u"1.0.0.0");
    EXPECT_EQ(QueryVersionValue(block, u"StringFileInfo\\040904E4\\CompanyName"), u"Vessik");
    EXPECT_EQ(QueryVersionValue(block, u"StringFileInfo\\040904E4\\Comments"), std::nullopt);

    const EmbeddedVersionBlock source;
    // The reader reports the same size as the served span and copies only into a buffer that holds
    // the whole block, so a buffer one byte short is refused.
    ASSERT_EQ(source.BlockSize(), block.size());
    std::vector<std::byte> buffer(block.size());
    ASSERT_TRUE(source.ReadBlock(buffer));
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), block.begin(), block.end()));
    std::vector<std::byte> small(block.size() - 1);
    EXPECT_FALSE(source.ReadBlock(small));
}

} // namespace
} // namespace rze
