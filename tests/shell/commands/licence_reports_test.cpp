// What the licence commands say: the status line tells what Licence List... and Check Band and
// Raster... did, the Log lists the findings when a check makes them, and Save lists them only
// where the Log does not show them already.
#include "common/command_names.h"
#include "common/licence_window_fixture.h"
#include "profile/licence_settings_store.h"
#include "shell/commands/licence_checking.h"
#include "shell/commands/licence_report.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rze::testing {
namespace {

// One case of CheckedAgainst: a name for the test, the licence list's file name, the settings, and
// the words expected.
struct AgainstCase {
    const char* name;
    const char* list;
    LicenceSettings settings;
    const char* against;
};

// Lets gtest print a case by its name.
void PrintTo(const AgainstCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckedAgainstTest : public ::testing::TestWithParam<AgainstCase> {};

// The phrase is built from the list's name and from the band, raster and channel width in the
// settings.
TEST_P(CheckedAgainstTest, NamesWhatTheCheckUses) {
    const AgainstCase& c = GetParam();
    EXPECT_EQ(CheckedAgainst(QString::fromUtf8(c.list), c.settings).toStdString(), c.against);
}

// The settings' last three fields are the band, the raster and the channel width; the first two
// stay empty in every case. Two parts are joined by "and", more by commas with "and" before the
// last. A band written high to low, 473-403, and an empty width are dropped, so the raster is left
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedAgainstTest,
    ::testing::Values(
        AgainstCase{"nothing", "", {}, ""},
        AgainstCase{"the_list_alone", "site.csv", {}, "the licence list site.csv"},
        AgainstCase{"two",
                    "",
                    {{}, {}, u"403-473", u"", u"25"},
                    "the band 403-473 MHz and the 25 kHz channel width"},
        AgainstCase{"all_four",
                    "site.csv",
                    {{}, {}, u"403-473", u"6.25", u"12.5"},
                    "the licence list site.csv, the band 403-473 MHz, the 6.25 kHz raster and "
                    "the 12.5 kHz channel width"},
        // The check leaves out what is not a value of its kind, and so does its name.
        AgainstCase{"an_option_that_is_no_value",
                    "",
                    {{}, {}, u"473-403", u"6.25", u""},
                    "the 6.25 kHz raster"}),
    [](const ::testing::TestParamInfo<AgainstCase>& info) { return std::string(info.param.name); });

// A check with the given number of findings, each made by default; the reports go by the count
// alone.
PlanCheck WithFindings(int count) {
    PlanCheck check;
    check.findings.resize(static_cast<std::size_t>(count));
    return check;
}

// Each count in its own form: one in the singular, others in the plural.
struct CountedReportCase {
    const char* name;
    // The text is built only when the test runs, by the report function under test.
    std::function<QString()> said;
    const char* expected;
};

void PrintTo(const CountedReportCase& c, std::ostream* out) {
    *out << c.name;
}

class CountedReportTest : public ::testing::TestWithParam<CountedReportCase> {};

TEST_P(CountedReportTest, SaysEachCountInItsForm) {
    EXPECT_EQ(GetParam().said().toStdString(), GetParam().expected);
}

// The phrase CheckedAgainst gives for this band alone, used by the cases below.
const QString kBand = QStringLiteral("the band 403-473 MHz");

// No findings are said as "no findings", and the Log is not mentioned. One finding is singular and
// two are plural. Only a status with findings adds ", listed in the Log"; the Log heading ends at
// the count. A "%1" in a name stays as it is written.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountedReportTest,
    ::testing::Values(
        CountedReportCase{"list_of_one_frequency_without_findings",
                          [] { return ListReadStatus("a.csv", 1, WithFindings(0)); },
                          "Licence list read from a.csv: 1 frequency; no findings on the plan"},
        CountedReportCase{"list_of_one_frequency_with_one_finding",
                          [] { return ListReadStatus("a.csv", 1, WithFindings(1)); },
                          "Licence list read from a.csv: 1 frequency; 1 finding on the plan, "
                          "listed in the Log"},
        CountedReportCase{"list_of_two_frequencies_with_two_findings",
                          [] { return ListReadStatus("a.csv", 2, WithFindings(2)); },
                          "Licence list read from a.csv: 2 frequencies; 2 findings on the plan, "
                          "listed in the Log"},
        CountedReportCase{"check_with_one_finding",
                          [] { return CheckStatus(kBand, WithFindings(1)); },
                          "Plan checked against the band 403-473 MHz: 1 finding, listed in the "
                          "Log"},
        CountedReportCase{"log_heading_with_one_finding",
                          [] { return CheckLogHeading(kBand, WithFindings(1)); },
                          "Plan checked against the band 403-473 MHz: 1 finding"},
        // A file name that holds a placeholder stays as it is.
        CountedReportCase{
            "a_name_with_a_placeholder",
            [] { return CheckLogHeading("the licence list %1.csv", WithFindings(2)); },
            "Plan checked against the licence list %1.csv: 2 findings"}),
    [](const ::testing::TestParamInfo<CountedReportCase>& info) {
        return std::string(info.param.name);
    });

// A licence command on the window: the status line it leaves and the lines it adds to the Log.
struct LicenceCommandCase {
    // The case name, used for the test name.
    const char* name;
    // Sets up the window before the command runs.
    std::function<void(LicenceWindowTest&)> arrange;
    // Runs the command under test.
    std::function<void(LicenceWindowTest&)> command;
    // The status line expected afterwards; it is empty where a cancel leaves nothing to say.
    const char* status;
    // The lines expected in the Log, where "DATA/" stands for the folder of the licence data.
    QStringList logged;
};

void PrintTo(const LicenceCommandCase& c, std::ostream* out) {
    *out << c.name;
}

class LicenceCommandReportTest : public LicenceWindowTest,
                                 public ::testing::WithParamInterface<LicenceCommandCase> {};

TEST_P(LicenceCommandReportTest, SaysWhatItDidAndLogsTheFindings) {
    const LicenceCommandCase& c = GetParam();
    // Runs the case's set-up step on this fixture before anything else.
    c.arrange(*this);
    // The previous command's text goes whatever the command does.
    RunCommandNamed(window_, "PacK1");
    // Some status text must be there first, so an empty status expected afterwards shows that the
    // command cleared it.
    ASSERT_FALSE(window_.StatusText().isEmpty());
    // The Log is kept as it stands, so only the lines the command adds are compared.
    const QString before = Log();
    c.command(*this);
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(window_.StatusText().toStdString(), c.status);
    // The command may only add to the Log, never change what was there.
    ASSERT_TRUE(Log().startsWith(before));
    const QString added = Log().mid(before.size());
    QStringList logged = c.logged;
    // "DATA/" becomes the data folder's path, as the Log names the list by its full path while the
    // status line uses its bare name.
    for (QString& line : logged) {
        line.replace(QStringLiteral("DATA/"), LicenceData(""));
    }
    // The added text is split into lines, empty ones skipped, and compared in order.
    EXPECT_EQ(added.split(u'\n', Qt::SkipEmptyParts), logged) << added.toStdString();
}

// Set-up step that only opens the plan.
void OpenSiteA(LicenceWindowTest& t) {
    t.OpenPlan();
}

// The answer is set before the command asks for band and raster. An empty optional stands for a
// cancelled question.
std::function<void(LicenceWindowTest&)> BandAndRaster(std::optional<LicenceSettings> chosen) {
    return [chosen](LicenceWindowTest& t) {
        t.questions_.band_and_raster = chosen;
        RunCommandNamed(t.window_, "CheckBandRaster1");
    };
}

// With the list alone, the plan has 3 findings, M3, M5 and M6, each logged under the heading
// indented by two spaces. With band, raster and width added, M1 and M2 bring 3 more, 6 in all. A
// check with nothing to check against sets the status line and adds nothing to the Log, and each
// cancel leaves both empty.
const LicenceCommandCase kLicenceCommands[] = {
    {"ListWithFindings",
     OpenSiteA,
     [](LicenceWindowTest& t) { t.OpenLicence("plain_list.txt"); },
     "Licence list read from plain_list.txt: 6 frequencies; 3 findings on the plan, listed in "
     "the Log",
     {QStringLiteral("Licence list read from DATA/plain_list.txt: 6 frequencies"),
      QStringLiteral("Plan checked against the licence list plain_list.txt: 3 findings"),
      QStringLiteral("  ") + kM3, QStringLiteral("  ") + kM5, QStringLiteral("  ") + kM6}},
    {"ListOnAnEmptyPlan",
     [](LicenceWindowTest&) {},
     [](LicenceWindowTest& t) { t.OpenLicence("plain_list.txt"); },
     "Licence list read from plain_list.txt: 6 frequencies; no findings on the plan",
     {QStringLiteral("Licence list read from DATA/plain_list.txt: 6 frequencies"),
      QStringLiteral("Plan checked against the licence list plain_list.txt: no findings")}},
    {"ListCancelled",
     OpenSiteA,
     [](LicenceWindowTest& t) {
         // The file dialog is set to cancel, so the List command reads nothing.
         t.dialogs_.Cancel();
         RunCommandNamed(t.window_, "LicenceList1");
     },
     "",
     {}},
    {"CallSignCancelled",
     OpenSiteA,
     [](LicenceWindowTest& t) {
         // The call-sign question is cancelled, so FR.dat is not read.
         t.questions_.call_sign = std::nullopt;
         t.OpenLicence("FR.dat");
     },
     "",
     {}},
    {"BandRasterAndWidthWithTheList",
     [](LicenceWindowTest& t) {
         // The list is read before the check, so the check takes it in with the band, raster and
         // width.
         t.OpenPlan();
         t.OpenLicence("spreadsheet.csv");
     },
     BandAndRaster(LicenceSettings{{}, {}, u"403-473", u"6.25", u"25"}),
     "Plan checked against the licence list spreadsheet.csv, the band 403-473 MHz, the 6.25 kHz "
     "raster and the 25 kHz channel width: 6 findings, listed in the Log",
     {QStringLiteral("Plan checked against the licence list spreadsheet.csv, the band 403-473 "
                     "MHz, the 6.25 kHz raster and the 25 kHz channel width: 6 findings"),
      QStringLiteral("  M1 461.0250: licensed for 11.2 kHz (11K2F1D), narrower than the 25.0 kHz "
                     "channel"),
      QStringLiteral("  M2 461.0313: licensed for 6.25 kHz (6K25F1D), narrower than the 25.0 kHz "
                     "channel"),
      QStringLiteral("  M2 461.0313: off the 6.25 kHz raster (nearest 461.03125, 0.05 kHz away)"),
      QStringLiteral("  ") + kM3, QStringLiteral("  ") + kM5, QStringLiteral("  ") + kM6}},
    {"BandAloneWithoutFindings",
     OpenSiteA,
     BandAndRaster(LicenceSettings{{}, {}, u"403-473", u"", u""}),
     "Plan checked against the band 403-473 MHz: no findings",
     {QStringLiteral("Plan checked against the band 403-473 MHz: no findings")}},
    {"NothingToCheckAgainst",
     OpenSiteA,
     BandAndRaster(LicenceSettings{}),
     "No licence list, band, raster or channel width to check against: the plan is not checked",
     {}},
    {"BandAndRasterCancelled", OpenSiteA, BandAndRaster(std::nullopt), "", {}},
};

// Each case runs under its own name.
INSTANTIATE_TEST_SUITE_P(Commands, LicenceCommandReportTest, ::testing::ValuesIn(kLicenceCommands),
                         [](const ::testing::TestParamInfo<LicenceCommandCase>& info) {
                             return std::string(info.param.name);
                         });

// Save lists the findings it saved with where the Log does not show them as they are: after
// an edit changed them, not again after a second Save of the same table.
TEST_F(LicenceWindowTest, SaveListsFindingsTheLogDoesNotShowAlready) {
    // The saved file goes into a temporary folder.
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out.cfg"));
    OpenPlan();
    OpenLicence("plain_list.txt");
    // The question before Save is answered yes.
    questions_.save = true;
    SetRowText(window_.Cells(), 3, u"462.4750"); // M3 licensed now
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    // Four of the list's six channels are licensed once M3 is changed.
    const QString summary = QStringLiteral("4 of 6 channels on the licence (plain_list.txt)");
    // The edit changed the findings the Log showed, 3 of them, to 2, so Save lists M5 and M6 after
    // the summary.
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Saved ") + out +
                               QStringLiteral(" with 2 findings: ") + summary +
                               QStringLiteral("\n  ") + kM5 + QStringLiteral("\n  ") + kM6))
        << Log().toStdString();

    // A second Save of the same table refers to the findings above and lists them no more.
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Saved ") + out +
                               QStringLiteral(" with the 2 findings listed above: ") + summary))
        << Log().toStdString();
}

// One finding is named in the singular, listed or not.
TEST_F(LicenceWindowTest, SaveNamesOneFindingInTheSingular) {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out.cfg"));
    OpenPlan();
    OpenLicence("plain_list.txt");
    questions_.save = true;
    SetRowText(window_.Cells(), 3, u"462.4750"); // M3 licensed now
    // With M6's row emptied, 5 channels are left, 4 of them licensed, and M5 alone is a finding.
    SetRowText(window_.Cells(), 6, u"");         // M6 gone
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const QString summary = QStringLiteral("4 of 5 channels on the licence (plain_list.txt)");
    // One finding is said in the singular and listed.
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Saved ") + out +
                               QStringLiteral(" with 1 finding: ") + summary +
                               QStringLiteral("\n  ") + kM5))
        << Log().toStdString();

    // The second Save also names the single finding in the singular.
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Saved ") + out +
                               QStringLiteral(" with the 1 finding listed above: ") + summary))
        << Log().toStdString();
}

// A list remembered from the last run is checked against the plan start-up opened, and the Log
// lists the findings; the status line keeps what start-up says.
TEST_F(LicenceWindowTest, TheRememberedListsFindingsAreLoggedAtStart) {
    QTemporaryDir folder;
    const std::u16string settings =
        folder.filePath(QStringLiteral("Settings.ini")).toStdU16String();
    // The settings name the list by its full path, with band, raster and width left empty.
    WriteLicenceSettings(settings,
                         {LicenceData("plain_list.txt").toStdU16String(), u"", u"", u"", u""});
    OpenPlan();
    // A status is set first, so the test can show that Restore leaves it alone.
    window_.Stat(QStringLiteral("Ready..."));
    // Restore reads the list named in the settings and checks the plan that is already open
    // against it.
    window_.Licence().Restore(settings);
    EXPECT_EQ(window_.StatusText(), QStringLiteral("Ready..."));
    // The Log gets the check's heading and its 3 findings.
    EXPECT_TRUE(Log().endsWith(
        QStringLiteral("Plan checked against the licence list plain_list.txt: 3 findings\n  ") +
        kM3 + QStringLiteral("\n  ") + kM5 + QStringLiteral("\n  ") + kM6))
        << Log().toStdString();
}

} // namespace
} // namespace rze::testing
