// Clauses of one sentence and lists are joined by the catalogue's phrases, the same below the
// window and in it: French puts a no-break space before the semicolon, English joins as before.
#include "base/list_of.h"
#include "exchange/clipboard_import.h"
#include "platform/qt/program_catalogues.h"
#include "shell/commands/text_joining.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

struct Joints {
    std::string language;
    std::u16string joint;
    std::u16string clauses;
    std::u16string list;
    std::u16string sentence_list;
};

TEST(TextJoining, FollowsTheLanguageBelowTheWindowAndInIt) {
    const Joints cases[] = {
        {"", u"; ", u"%2; b; c", u"%2, b, c", u"%2, b and c"},
        {"fr", u"\u00a0; ", u"%2\u00a0; b\u00a0; c", u"%2, b, c", u"%2, b et c"},
    };
    // An item holding a placeholder stays as it is.
    const std::vector<std::u16string> items = {u"%2", u"b", u"c"};
    const QStringList shown = {QStringLiteral("%2"), QStringLiteral("b"), QStringLiteral("c")};
    for (const Joints& c : cases) {
        ProgramCatalogues catalogues(c.language);
        catalogues.Install();
        std::u16string clauses;
        for (const std::u16string& item : items) {
            AddClause(clauses, item);
        }
        EXPECT_EQ(clauses, c.clauses) << c.language;
        EXPECT_EQ(TextJoining::Clauses(shown).toStdU16String(), c.clauses) << c.language;
        EXPECT_EQ(JoinedList(items), c.list) << c.language;
        EXPECT_EQ(TextJoining::List(shown).toStdU16String(), c.list) << c.language;
        EXPECT_EQ(ListOf(items), c.sentence_list) << c.language;
        // One of the sentences the libraries make so.
        ImportSummary summary;
        summary.placed = 1;
        summary.out_of_range = 1;
        EXPECT_NE(ImportSummaryText(summary).find(c.joint), std::u16string::npos) << c.language;
    }
}

TEST(TextJoining, OneItemOrNoneIsNoList) {
    std::u16string clauses;
    AddClause(clauses, u"a");
    EXPECT_EQ(clauses, u"a");
    EXPECT_EQ(JoinedList({}), u"");
    EXPECT_EQ(JoinedList({u"a"}), u"a");
    EXPECT_EQ(ListOf({u"a"}), u"a");
    EXPECT_EQ(TextJoining::Clauses({}), QString());
    EXPECT_EQ(TextJoining::List({QStringLiteral("a")}), QStringLiteral("a"));
}

} // namespace
} // namespace rze::testing
