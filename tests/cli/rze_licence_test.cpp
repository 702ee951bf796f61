// "rze check" against licence lists, band edges and a raster: the fixture plan site_a.cfg (six
// channels M1 to M6) against the same licence in each format; every line expected was worked
// out by hand from the fixtures.
#include "cli/rze_in_process.h"
#include "common/run_result.h"
#include "common/temp_folder.h"
#include "common/test_data.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// Folder of licence fixtures; Data joins a file name onto it.
const fs::path kLicenceData = rze::testing::TestData("licence");

std::string Data(const char* name) {
    return (kLicenceData / name).string();
}

using Result = rze::testing::RunResult;
using rze::testing::RunRzeInProcess;

// The lines every licence gives for the plan: three channels off it.
std::string OffLicence(const std::string& plan) {
    // M3 is 462.5000 − 462.4750 = 25.0 kHz away, M5 is 464.550051 − 464.5500 = 0.000051 MHz =
    // 0.051 kHz away, and M6 is 469.98125 − 469.9750 = 6.25 kHz away.
    return plan + ": M3 462.5000: not on the licence (nearest 462.4750, 25.0 kHz away)\n" + plan +
           ": M5 464.5500: not on the licence (nearest 464.550051, 0.051 kHz away)\n" + plan +
           ": M6 469.9750: not on the licence (nearest 469.98125, 6.25 kHz away)\n";
}

TEST(RzeCheckLicence, EveryFormatGivesItsFindings) {
    const std::string plan = Data("site_a.cfg");
    // Three of the six channels are off the licence, so three are on it.
    const std::string summary = plan + ": 3 of 6 channels on the licence\n";
    // 461.03125 is 461 + 5 × 0.00625 MHz. The plan's 461.0313 lies 0.00005 MHz, that is 0.05 kHz,
    // away from it.
    const std::string raster =
        plan + ": M2 461.0313: off the 6.25 kHz raster (nearest 461.03125, 0.05 kHz away)\n";
    struct Case {
        std::vector<std::string> licence_args;
        std::string out;
    };
    // Only cases that give --channel-width get "narrower than" lines, and those come before the
    // raster and off-licence lines.
    const Case cases[] = {
        {{"--licence", Data("plain_list.txt")}, raster + OffLicence(plan) + summary},
        {{"--licence", Data("spreadsheet.csv"), "--channel-width", "25"},
         plan +
             ": M1 461.0250: licensed for 11.2 kHz (11K2F1D), narrower than the 25.0 kHz "
             "channel\n" +
             plan +
             ": M2 461.0313: licensed for 6.25 kHz (6K25F1D), narrower than the 25.0 kHz "
             "channel\n" +
             raster + OffLicence(plan) + summary},
        {{"--licence=" + Data("uk_register.csv"), "--channel-width=12.5"},
         plan + ": M2 461.0313: licensed for 6.25 kHz, narrower than the 12.5 kHz channel\n" +
             raster + OffLicence(plan) + summary},
        {{"--licence", Data("device_details.csv"), "--channel-width", "25"},
         plan + ": M1 461.0250: licensed for 12.5 kHz, narrower than the 25.0 kHz channel\n" +
             plan +
             ": M2 461.0313: licensed for 6.25 kHz (6K25F1D), narrower than the 25.0 kHz "
             "channel\n" +
             raster + OffLicence(plan) + summary},
        // FR gives the frequencies, EM their emissions: 20K0 is the widest on 461.025.
        {{"--licence", Data("FR.dat"), "--licence", Data("EM.dat"), "--call-sign", "WQZZ123",
          "--channel-width", "25"},
         plan +
             ": M1 461.0250: licensed for 20.0 kHz (20K0F1D), narrower than the 25.0 kHz "
             "channel\n" +
             plan +
             ": M2 461.0313: licensed for 6.25 kHz (6K25F1D), narrower than the 25.0 kHz "
             "channel\n" +
             raster + OffLicence(plan) + summary},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.licence_args.begin(), c.licence_args.end());
        // Raster, band and plan follow the licence options in every case, so the cases differ only
        // in the licence and width arguments.
        args.insert(args.end(), {"--raster", "6.25", "--band", "403-473", plan});
        const Result result = RunRzeInProcess(args);
        EXPECT_EQ(result.status, 1);
        // The whole stdout is compared, so both the order of the lines and their exact wording are
        // part of the check.
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

TEST(RzeCheckLicence, ExitsZeroWhenEveryChannelIsOnTheLicence) {
    TempFolder folder;
    const auto licence = folder / "usa.txt";
    // Fifteen frequencies for the fifteen channels of usa_standard.cfg. Every channel is on the
    // licence, so only the summary is printed and the status is 0.
    WriteBytes(licence, "461.025\n461.075\n461.1\n461.15\n462.125\n462.375\n462.4\n464.5\n"
                        "464.55\n464.6\n464.625\n464.65\n464.7\n464.725\n464.75\n");
    const std::string plan = (fs::path(RZE_TEST_DATA_DIR) / "usa_standard.cfg").string();
    const Result result = RunRzeInProcess(
        {"check", "--licence", licence.string(), "--band", "403-473", "--raster", "12.5", plan});
    EXPECT_EQ(result.out, plan + ": 15 of 15 channels on the licence\n");
    EXPECT_EQ(result.status, 0);
    // One plan failing is enough for 1; a plan that cannot be read is reported as today.
    const Result two = RunRzeInProcess({"check", "--licence", licence.string(), plan,
                                        Data("site_a.cfg"), (folder / "absent.cfg").string()});
    // site_a.cfg has channels off the licence, which is enough for 1 even though the first plan
    // passes.
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(two.err, "rze: " + (folder / "absent.cfg").string() + ": File not found.\n");
}

TEST(RzeCheckLicence, ALicenceThatCannotBeReadStopsTheCheck) {
    const std::string plan = Data("site_a.cfg");
    const Result none =
        RunRzeInProcess({"check", "--licence", Data("FR.dat"), "--call-sign", "KZZ999", plan});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "rze: " + Data("FR.dat") + ": no frequency record of call sign KZZ999.\n");
    // A plan passed as a licence fails on its first line because no header column names a
    // frequency.
    const Result bad = RunRzeInProcess({"check", "--licence", plan, plan});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err,
              "rze: " + plan + ":1: no column of the header names a frequency (\"freq\")\n");
}

// A register's export of two licensees: refused with the licences listed until --call-sign names
// one, by its number, call sign or licensee; the width check then takes that licence's grants
// alone (461.0750 is Other Co's at 25 kHz, not ours).
TEST(RzeCheckLicence, AListOfSeveralLicencesNeedsTheChoiceOfOne) {
    TempFolder folder;
    const std::string list = (folder / "register.csv").string();
    WriteBytes(list, "Licence No,Call Sign,Licensee,Frequency (MHz),Bandwidth (kHz)\n"
                     "1000001,VK2ABC,Us Survey Ltd,461.0250,12.5\n"
                     "2000002,VK3XYZ,Other Co,461.0750,25\n"
                     "2000002,VK3XYZ,Other Co,462.1250,25\n");
    const std::string plan = (folder / "plan.cfg").string();
    WriteBytes(plan, "M1:461.0250,A\nM2:461.0750,A\nM3:462.1250,A\n");

    // Without --call-sign, status is 2 and stdout is empty. stderr lists each licence with its
    // count: 1 frequency, 2 frequencies.
    const Result unchosen = RunRzeInProcess({"check", "--licence", list, plan});
    EXPECT_EQ(unchosen.status, 2);
    EXPECT_EQ(unchosen.out, "");
    EXPECT_EQ(unchosen.err, "rze: " + list +
                                ": the list holds 2 licences.\n"
                                "rze:   Us Survey Ltd, licence 1000001: 1 frequency\n"
                                "rze:   Other Co, licence 2000002: 2 frequencies\n"
                                "rze: Choose one with --call-sign and its licence number, call "
                                "sign or licensee.\n");
    const Result unknown =
        RunRzeInProcess({"check", "--licence", list, "--call-sign", "VK9ZZZ", plan});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no licence of the list has the call sign, number or licensee "
                               "VK9ZZZ"),
              std::string::npos)
        << unknown.err;

    // The choice may be the licence number, the call sign in lower case, or the licensee's name;
    // each gives the same output.
    for (const char* choice : {"1000001", "vk2abc", "Us Survey Ltd"}) {
        SCOPED_TRACE(choice);
        const Result ours = RunRzeInProcess(
            {"check", "--licence", list, "--call-sign", choice, "--channel-width", "25", plan});
        EXPECT_EQ(ours.status, 1);
        // M1 is on the licence at 12.5 kHz, narrower than 25. M3's distance is 462.1250 − 461.0250
        // = 1.1 MHz = 1100.0 kHz. Only M1 is on the licence, so 1 of 3.
        EXPECT_EQ(
            ours.out,
            plan +
                ": M1 461.0250: licensed for 12.5 kHz, narrower than the 25.0 kHz "
                "channel\n" +
                plan + ": M2 461.0750: not on the licence (nearest 461.0250, 50.0 kHz away)\n" +
                plan + ": M3 462.1250: not on the licence (nearest 461.0250, 1100.0 kHz away)\n" +
                plan + ": 1 of 3 channels on the licence\n");
        EXPECT_EQ(ours.err, "");
    }
    // Other Co's grants are 25 kHz, the channel width, so no width line appears; only M1, 50.0 kHz
    // from 461.0750, is off.
    const Result theirs = RunRzeInProcess(
        {"check", "--licence", list, "--call-sign", "2000002", "--channel-width", "25", plan});
    EXPECT_EQ(theirs.out,
              plan + ": M1 461.0250: not on the licence (nearest 461.0750, 50.0 kHz away)\n" +
                  plan + ": 2 of 3 channels on the licence\n");
}

TEST(RzeCheckLicence, BandAndRasterWithoutALicence) {
    const std::string plan = Data("site_a.cfg");
    const Result result =
        RunRzeInProcess({"check", "--band", "403-464.5", "--raster", "6.25", plan});
    EXPECT_EQ(result.status, 1);
    // The band tops out at 464.5, so M5 at 464.5500 and M6 at 469.9750 fall outside it. M2 is off
    // the 6.25 kHz raster as in the licence cases.
    const std::string tail =
        plan + ": 6 channels set (M1-M6)\n" + plan +
        ": M2 461.0313: off the 6.25 kHz raster (nearest 461.03125, 0.05 kHz away)\n" + plan +
        ": M5 464.5500: outside the band 403.0000 to 464.5000 MHz\n" + plan +
        ": M6 469.9750: outside the band 403.0000 to 464.5000 MHz\n";
    // ASSERT_GE stops the test before substr, so a short output cannot give substr a position past
    // the end, which would throw.
    ASSERT_GE(result.out.size(), tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
    // Without any option the check is the line report alone.
    EXPECT_EQ(RunRzeInProcess({"check", plan}).status, 0);
}

TEST(RzeCheckLicence, OptionsThatAreNotUnderstoodAreUsageErrors) {
    const std::string plan = Data("site_a.cfg");
    // The cases cover a raster of 10, a reversed band, --band with no range of its own,
    // --call-sign or --channel-width with no licence, an unknown option, --licence with no plan,
    // and --licence alone.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"check", "--raster", "10", plan},
             {"check", "--channel-width", "20", "--licence", plan, plan},
             {"check", "--band", "473-403", plan},
             {"check", "--band", plan},
             {"check", "--call-sign", "WQZZ123", plan},
             {"check", "--channel-width", "25", plan},
             {"check", "--frobnicate", plan},
             {"check", "--licence", plan},
             {"check", "--licence"}}) {
        const Result result = RunRzeInProcess(args);
        EXPECT_EQ(result.status, 2) << args[1];
        // One line that says what was wrong, and where the usage is.
        EXPECT_TRUE(result.err.starts_with("rze: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nTry 'rze --help'.\n")) << result.err;
        // Exactly two newlines: the line saying what was wrong, and the "Try 'rze --help'." line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
    }
}

} // namespace
