// Every value the window says, it says as its table shows it: in the locale's form, whatever the
// file holds. The question before Save, a row's tooltip, the status line and the Log after Save
// and the comparison with a file, in a locale that writes decimals with "," and in one that
// writes them with ".".
#include "common/command_names.h"
#include "common/locale_fixture.h"
#include "common/log_text.h"
#include "common/window_fixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

struct SaidCase {
    const char* locale;
    NumberSeparators separators;
    std::u16string typed; // a fifth decimal typed into row 2
    QString shown;        // the file's L1 in the table
    QString tooltip;
    std::vector<std::u16string> question;
    QString status; // a part of the status line after Save, also in the Log
    QString compared;
};

void PrintTo(const SaidCase& c, std::ostream* out) {
    *out << c.locale;
}

class SaidNumbersWindowTest : public WindowFileTest,
                              public ::testing::WithParamInterface<SaidCase> {
public:
    void SetUp() override { ShowActive(); }

    QVariant Data(int row, int role) {
        const QAbstractItemModel& model = *window_.Grid().model();
        return model.data(model.index(row, kFrequencyColumn), role);
    }
    void Choose(const char* file, const char* item) {
        dialogs_.Choose(PathOf(file));
        RunCommandNamed(window_, item);
        ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    }
    QString Log() { return PlainLogText(window_.LogMemo()); }

private:
    ScopedNumberSeparators separators_{GetParam().separators};
};

TEST_P(SaidNumbersWindowTest, ValuesAreSaidAsTheTableShowsThem) {
    const SaidCase& c = GetParam();
    WriteAll(PathOf("plan.cfg"), "L1:470.00625,A\r\n");
    Choose("plan.cfg", "Open1");
    EXPECT_EQ(Data(1, Qt::DisplayRole).toString(), c.shown);
    EXPECT_EQ(Data(1, Qt::ToolTipRole).toString(), c.tooltip);
    EXPECT_TRUE(Log().contains(QString::fromStdU16String(u"  " + c.question.back())))
        << Log().toStdString();

    SetRows({{2, c.typed}});
    Choose("plan.cfg", "Save1");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0], c.question);
    // The file holds its own form in every locale.
    EXPECT_TRUE(ReadAll(PathOf("plan.cfg")).contains("M1:470.0063,A\r\nM2:470.0063,A\r\n"));
    EXPECT_TRUE(window_.StatusText().contains(c.status)) << window_.StatusText().toStdString();
    EXPECT_TRUE(Log().contains(c.status)) << Log().toStdString();

    WriteAll(PathOf("other.cfg"), "M1:470.0063,A\r\nM2:462.55625,A\r\n");
    Choose("other.cfg", "Compare1");
    EXPECT_TRUE(Log().endsWith(c.compared)) << Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SaidNumbersWindowTest,
    ::testing::Values(
        SaidCase{"de_DE",
                 {u',', u'.'},
                 u"470,00625",
                 QStringLiteral("470,00625"),
                 QStringLiteral("470,00625 is written as 470,0063: the frequency list file keeps "
                                "four decimals"),
                 {u"CH 02, \"470,00625\", will be written as M2 470,0063: the frequency list file "
                  u"keeps four decimals.",
                  u"L1 470,00625 will be written as M1 470,0063: the frequency list file keeps "
                  u"four decimals."},
                 QStringLiteral("row 2 \"470,00625\" written as 470,0063"),
                 QStringLiteral("\n  M2: 470,0063 -> 462,55625")},
        // English as it always was, byte for byte.
        SaidCase{"en_US",
                 {u'.', u','},
                 u"470.00625",
                 QStringLiteral("470.00625"),
                 QStringLiteral("470.00625 is written as 470.0063: the frequency list file keeps "
                                "four decimals"),
                 {u"CH 02, \"470.00625\", will be written as M2 470.0063: the frequency list file "
                  u"keeps four decimals.",
                  u"L1 470.00625 will be written as M1 470.0063: the frequency list file keeps "
                  u"four decimals."},
                 QStringLiteral("row 2 \"470.00625\" written as 470.0063"),
                 QStringLiteral("\n  M2: 470.0063 -> 462.55625")}),
    [](const ::testing::TestParamInfo<SaidCase>& info) { return std::string(info.param.locale); });

} // namespace
} // namespace rze::testing
