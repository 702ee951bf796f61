/*
 * Tests how SpecialFolderPath turns a platform folder lookup into a path string, using a fake that
 * gives the same answer to every lookup or throws. The fake remembers the last folder asked about,
 * so the tests can also check which folder each named helper requests.
 */
#include "platform/path_syntax.h"
#include "support/known_folders.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace rze {
namespace {

// Answers every lookup the same way, or raises.
class FakeSpecialFolders final : public SpecialFolders {
public:
    explicit FakeSpecialFolders(std::optional<std::u16string> answer, bool raises = false)
        : answer_(std::move(answer)), raises_(raises) {}

    std::optional<std::u16string> Find(SpecialFolder folder) const override {
        // Set before the throw, so a lookup that raises is recorded too.
        asked = folder;
        if (raises_) {
            throw std::runtime_error("shell unavailable");
        }
        return answer_;
    }

    mutable std::optional<SpecialFolder> asked;

private:
    std::optional<std::u16string> answer_;
    bool raises_;
};

TEST(KnownFoldersTest, AnswerGetsATrailingSeparatorOrBecomesEmpty) {
    // The platform's own separator is appended; on Windows the "/" counts as one already.
    const std::u16string separator(1, kNativePathSyntax.separator);
    struct Case {
        const char* name;
        FakeSpecialFolders folders;
        std::u16string expected;
    };
    // An answer is cut at its first NUL and gets the native separator unless it already ends in
    // one. An empty answer, a missing answer and a thrown lookup all give the empty string.
    const Case cases[] = {
        {"Found", FakeSpecialFolders(u"/home/u/.config"), u"/home/u/.config" + separator},
        {"FoundWithSeparator", FakeSpecialFolders(u"/home/u/.config/"), u"/home/u/.config/"},
        {"EmptyAnswer", FakeSpecialFolders(u""), u""},
        {"CutAtNul", FakeSpecialFolders(std::u16string(u"/data\0junk", 10)), u"/data" + separator},
        {"NotFound", FakeSpecialFolders(std::nullopt), u""},
        {"LookupRaises", FakeSpecialFolders(u"/x", true), u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialFolderPath(c.folders, SpecialFolder::kDocuments), c.expected) << c.name;
    }
}

TEST(KnownFoldersTest, EachFolderAsksForItself) {
    const FakeSpecialFolders folders(u"/f");
    // asked keeps only the latest request, so each helper is checked right after it is called.
    LocalAppDataFolder(folders);
    EXPECT_EQ(folders.asked, SpecialFolder::kLocalAppData);
    DocumentsFolder(folders);
    EXPECT_EQ(folders.asked, SpecialFolder::kDocuments);
}

} // namespace
} // namespace rze
