#include "base/phrase.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>

namespace rze::testing {
namespace {

// A catalogue of a language with a plural for counts other than one, and a third form for none.
class TestCatalogue : public Catalogue {
public:
    std::u16string Find(const char* context, const char* source, const char* disambiguation,
                        int n) const override {
        const auto found = texts_.find({context, source});
        if (found == texts_.end()) {
            return {};
        }
        seen_disambiguation_ = disambiguation != nullptr ? disambiguation : "";
        return n == 0 ? u"keine (%n)" : found->second;
    }
    std::map<std::tuple<std::string, std::string>, std::u16string> texts_;
    mutable std::string seen_disambiguation_;
};

class PhraseTest : public ::testing::Test {
protected:
    ~PhraseTest() override { UseCatalogue(nullptr); }
    TestCatalogue catalogue_;
};

TEST_F(PhraseTest, EnglishWithoutACatalogue) {
    EXPECT_EQ(Say(RZE_PHRASE("T", "Cannot read %1: %2")), u"Cannot read %1: %2");
    EXPECT_EQ(Say(RZE_PHRASE("T", "Cannot read %1: %2"), {u"a.cfg", u"File not found"}),
              u"Cannot read a.cfg: File not found");
    const auto differ =
        RZE_COUNTED("T", "%n channels differ from %1", "%n channel differs from %1");
    EXPECT_EQ(Say(differ, 1, {u"b.cfg"}), u"1 channel differs from b.cfg");
    EXPECT_EQ(Say(differ, 0, {u"b.cfg"}), u"0 channels differ from b.cfg");
    EXPECT_EQ(Say(differ, 27, {u"b.cfg"}), u"27 channels differ from b.cfg");
}

TEST_F(PhraseTest, ValuesAreFilledInOnePassAndOthersStay) {
    const auto phrase = RZE_PHRASE("T", "%2 before %1, 100% sure, %3 has no value");
    // A value holding a placeholder is not filled again; a placeholder without a value stays.
    EXPECT_EQ(Say(phrase, {u"%2", u"%1"}), u"%1 before %2, 100% sure, %3 has no value");
    EXPECT_EQ(Say(RZE_PHRASE("T", "ends in %")), u"ends in %");
    // %n is a count's alone.
    EXPECT_EQ(Say(RZE_PHRASE("T", "%n stays")), u"%n stays");
}

TEST_F(PhraseTest, TheCatalogueTranslatesAndChoosesTheForm) {
    catalogue_.texts_[{"T", "Cannot read %1"}] = u"%1 kann nicht gelesen werden";
    catalogue_.texts_[{"T", "%n channels"}] = u"%n Kanäle";
    UseCatalogue(&catalogue_);
    EXPECT_EQ(Say(RZE_PHRASE("T", "Cannot read %1"), {u"a.cfg"}),
              u"a.cfg kann nicht gelesen werden");
    EXPECT_EQ(Say(RZE_COUNTED("T", "%n channels", "%n channel"), 3), u"3 Kanäle");
    EXPECT_EQ(catalogue_.seen_disambiguation_, "%n channel");
    EXPECT_EQ(Say(RZE_COUNTED("T", "%n channels", "%n channel"), 0), u"keine (0)");
    // What the catalogue lacks stays English, and English on request is English.
    EXPECT_EQ(Say(RZE_PHRASE("T", "Ready")), u"Ready");
    EXPECT_EQ(SayInEnglish(RZE_PHRASE("T", "Cannot read %1"), {u"a.cfg"}), u"Cannot read a.cfg");
    EXPECT_EQ(SayInEnglish(RZE_COUNTED("T", "%n channels", "%n channel"), 1), u"1 channel");
}

} // namespace
} // namespace rze::testing
