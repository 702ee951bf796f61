// What Save compares the table with: the file the table was read from or saved to, as it stood
// then. Undo and redo of an Open give back the file that is current again, with what its read
// found; a file that changed on disk since is asked about before Save replaces it.
#include "common/command_names.h"
#include "common/window_fixture.h"
#include "shell/table/channel_grid_model.h"

#include <QFile>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

class PlanFileTest : public WindowFileTest {
public:
    void SetUp() override { ShowActive(); }

    QString Name(int row) {
        const QAbstractItemModel& model = *window_.Grid().model();
        return model.data(model.index(row, ChannelGridModel::kReceiverChannelColumn)).toString();
    }
    void Open(const char* name, const QByteArray& bytes) {
        WriteAll(PathOf(name), bytes);
        dialogs_.Choose(PathOf(name));
        RunCommandNamed(window_, "Open1");
    }
    void Save(const char* name) {
        dialogs_.Choose(PathOf(name));
        RunCommandNamed(window_, "Save1");
    }
    std::u16string Path() { return window_.Document().Path(); }
};

const QByteArray kPlanA = "L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\n";
const QByteArray kPlanB = "M1:462.5500,A\r\nM2:463.0000,A\r\n";

// Open a.cfg, Open b.cfg, Undo: the table is a.cfg's again, and so is what Save compares with:
// the column shows a.cfg's names and Save asks before it writes them as M1 to M3. Redo gives
// b.cfg back, which Save writes as it holds it.
TEST_F(PlanFileTest, UndoingAnOpenComparesWithTheFileThatIsCurrentAgain) {
    Open("a.cfg", kPlanA);
    ASSERT_EQ(Name(1), QStringLiteral("L1 \u2192 M1"));
    Open("b.cfg", kPlanB);
    ASSERT_EQ(Name(1), QStringLiteral("M1"));

    RunCommandNamed(window_, "Undo1");
    EXPECT_EQ(Row(1), u"461.0250");
    EXPECT_EQ(Path(), PathOf("a.cfg").toStdU16String());
    EXPECT_EQ(Name(1), QStringLiteral("L1 \u2192 M1"));
    EXPECT_EQ(Name(3), QStringLiteral("L3 \u2192 M3"));
    question_.AnswerWritingOtherwise(false);
    Save("a.cfg");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0],
              (std::vector<std::u16string>{u"L1 461.0250 will be written as M1.",
                                           u"L2 461.0750 will be written as M2.",
                                           u"L3 461.1000 will be written as M3."}));
    EXPECT_EQ(ReadAll(PathOf("a.cfg")), kPlanA) << "cancelled: nothing written";

    RunCommandNamed(window_, "Redo1");
    EXPECT_EQ(Path(), PathOf("b.cfg").toStdU16String());
    EXPECT_EQ(Name(1), QStringLiteral("M1"));
    Save("b.cfg");
    EXPECT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// A read that stopped at an error is asked about before Save replaces that file; a whole read of
// the mended file afterwards leaves nothing of that to ask.
TEST_F(PlanFileTest, AWholeReadOfTheMendedFileForgetsTheReadThatStopped) {
    Open("site.cfg", "L1:461.0250,A\r\nL2:x,A\r\nL3:461.1000,A\r\n");
    ASSERT_EQ(errors_.shown.size(), 1);
    Open("site.cfg", "L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\n");
    ASSERT_EQ(errors_.shown.size(), 1);

    Save("site.cfg");
    EXPECT_TRUE(question_.replace_asked.empty());
    EXPECT_TRUE(ReadAll(PathOf("site.cfg")).contains("M1:461.0250,A\r\nM2:461.0750,A\r\n"));
}

// What happens to the plan's file on disk between Open and Save.
struct DiskChangeCase {
    const char* name;
    std::function<void(const QString&)> change;
    bool asks;
};

void PrintTo(const DiskChangeCase& change, std::ostream* out) {
    *out << change.name;
}

class DiskChangeTest : public PlanFileTest, public ::testing::WithParamInterface<DiskChangeCase> {};

// Save over the plan's own file asks when the file changed since it was read, Cancel the default
// and writing nothing; a file untouched or gone is written without a word.
TEST_P(DiskChangeTest, SaveOverThePlansFileAsksWhenItChanged) {
    const DiskChangeCase& disk = GetParam();
    Open("plan.cfg", kPlanB);
    ASSERT_TRUE(errors_.shown.isEmpty());
    const QString path = PathOf("plan.cfg");
    disk.change(path);
    const QByteArray before = ReadAll(path);

    Save("plan.cfg");
    using Asked = FakeUnsavedChangesQuestion::ChangedQuestion;
    const std::vector<Asked> expected =
        disk.asks ? std::vector<Asked>{{path.toStdU16String(), FileChangeOnDisk::kChanged}}
                  : std::vector<Asked>{};
    EXPECT_EQ(question_.changed_asked, expected);
    if (disk.asks) {
        EXPECT_EQ(ReadAll(path), before) << "cancelled: the file stays as the other left it";
        // Replaced once the user says so; the file is then the one Save compares with.
        question_.AnswerReplaceChanged(true);
        Save("plan.cfg");
        Save("plan.cfg");
        EXPECT_EQ(question_.changed_asked.size(), 2U);
    }
    EXPECT_TRUE(ReadAll(path).contains(kPlanB)) << ReadAll(path).toStdString();
    EXPECT_TRUE(errors_.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    PlanFile, DiskChangeTest,
    ::testing::Values(
        DiskChangeCase{"untouched", [](const QString&) {}, false},
        DiskChangeCase{"rewritten with other channels",
                       [](const QString& p) {
                           WindowFileTest::WriteAll(p, "M1:464.5000,A\r\nM2:464.5500,A\r\n");
                       },
                       true},
        // The same size and time: only the content tells.
        DiskChangeCase{"one digit changed, time kept",
                       [](const QString& p) {
                           const auto time = std::filesystem::last_write_time(p.toStdU16String());
                           WindowFileTest::WriteAll(p, "M1:462.5500,A\r\nM2:463.5000,A\r\n");
                           std::filesystem::last_write_time(p.toStdU16String(), time);
                       },
                       true},
        DiskChangeCase{"removed", [](const QString& p) { QFile::remove(p); }, false}),
    [](const ::testing::TestParamInfo<DiskChangeCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

} // namespace
} // namespace rze::testing
