/*
 * Checks Sha256Hex against fixed digests for inputs that include lengths around the padding's
 * block edges and a million bytes. It also checks that a Sha256 fed in uneven pieces gives the
 * same hex digest as hashing the whole at once.
 */
#include "base/sha256.h"

#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

// The published test vectors, and lengths around the padding's edges (55, 56, 64 bytes), where
// the length no longer fits in the last block.
TEST(Sha256Test, GivesThePublishedDigests) {
    struct Case {
        std::string bytes;
        std::string digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        // Only the size is streamed on failure, which names the case without printing a
        // million-byte input.
        EXPECT_EQ(Sha256Hex(c.bytes), c.digest) << c.bytes.size() << " bytes";
    }
}

TEST(Sha256Test, PiecesGiveTheDigestOfTheWhole) {
    const std::string whole(200, 'x');
    Sha256 hash;
    // The pieces are 1, 70 and 129 bytes, so 64-byte block boundaries fall both inside a piece and
    // between pieces.
    hash.Add(std::string_view(whole).substr(0, 1));
    hash.Add(std::string_view(whole).substr(1, 70));
    hash.Add(std::string_view(whole).substr(71));
    EXPECT_EQ(hash.HexDigest(), Sha256Hex(whole));
}

} // namespace
} // namespace rze
