// Every file command reaches a file whose name is not UTF-8 (Latin-1 bytes, from an old system):
// Qt's dialogs give such a name with U+FFFD where it was typed, or with the program's escaped
// bytes where it was preset from a path of the program's. Windows names are UTF-16 throughout.
#include "base/unicode.h"
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/modal_answer.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "common/window_fixture.h"
#include "shell/commands/licence_checking.h"
#include "shell/commands/recent_files.h"
#include "shell/commands/window_commands.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/file_dialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <filesystem>
#include <string>

namespace rze::testing {
namespace {

#ifndef _WIN32

namespace fs = std::filesystem;

// The path as the program keeps it: each byte that is not UTF-8 escaped.
std::u16string Kept(const fs::path& path) {
    return FromUtf8(path.string());
}

// How a dialog gives the path back.
enum class Answer {
    kTyped,  // decoded by Qt: U+FFFD for the bytes
    kPreset, // the program's own text of it
};

QString AsTheDialogGivesIt(const fs::path& path, Answer answer) {
    return answer == Answer::kTyped ? QString::fromUtf8(path.string())
                                    : QString::fromStdU16String(Kept(path));
}

class UndecodableNameTest : public WindowTest {
public:
    QString LogText() const { return PlainLogText(window_.LogMemo()); }

    TempFolder dir_;
};

struct CommandCase {
    const char* item;
    const char* name; // bytes
    const char* content;
    // What the command needs besides the file (a saved plan); may be null.
    void (*arrange)(UndecodableNameTest& test, const fs::path& file);
    // What shows that the command reached the file.
    void (*check)(UndecodableNameTest& test, const fs::path& file);
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.item;
}

void OpenAPlan(UndecodableNameTest& test, const fs::path&) {
    fs::copy_file(kReferencePreset, test.dir_ / "plan.cfg");
    test.window_.Document().OpenPath(U16(test.dir_ / "plan.cfg"));
}

const CommandCase kCommands[] = {
    {"Open1", "caf\xe9.cfg", "L1:461.0250,A\r\n", nullptr,
     [](UndecodableNameTest& test, const fs::path& file) {
         EXPECT_EQ(test.Row(1), u"461.0250");
         EXPECT_EQ(test.window_.SettingsFN, Kept(file));
     }},
    {"Save1", "caf\xe9.cfg", "L1:461.0250,A\r\n",
     [](UndecodableNameTest& test, const fs::path&) {
         test.SetRows({{1, u"462.5"}});
     },
     [](UndecodableNameTest& test, const fs::path& file) {
         EXPECT_NE(ReadBytes(file).find("462.5000"), std::string::npos);
         EXPECT_EQ(test.window_.SettingsFN, Kept(file));
         EXPECT_EQ(test.dialogs_.replace_asked, std::vector<std::u16string>{Kept(file)});
     }},
    {"Compare1", "caf\xe9.cfg", "L1:461.0250,A\r\n", nullptr,
     [](UndecodableNameTest& test, const fs::path& file) {
         EXPECT_TRUE(test.LogText().startsWith("Compared the table (as it would be saved) with " +
                                               QString::fromStdU16String(Kept(file)) +
                                               ": 1 channel differs"))
             << test.LogText().toStdString();
     }},
    {"ImportCsv1", "caf\xe9.csv", "bank,channel,frequency_mhz\r\nL,1,461.025\r\n", nullptr,
     [](UndecodableNameTest& test, const fs::path&) {
         EXPECT_EQ(test.Row(1), u"461.0250");
     }},
    {"ExportCsv1", "caf\xe9.csv", "old\r\n", OpenAPlan,
     [](UndecodableNameTest& test, const fs::path& file) {
         EXPECT_EQ(ReadBytes(file).rfind("bank,channel,frequency_mhz", 0), 0U);
         EXPECT_EQ(test.dialogs_.replace_asked, std::vector<std::u16string>{Kept(file)});
     }},
    {"ExportPdf1", "caf\xe9.pdf", "old\r\n", OpenAPlan,
     [](UndecodableNameTest& test, const fs::path& file) {
         EXPECT_EQ(ReadBytes(file).rfind("%PDF", 0), 0U);
         EXPECT_EQ(test.dialogs_.replace_asked, std::vector<std::u16string>{Kept(file)});
     }},
    {"LicenceList1", "licence \xe9t\xe9.txt", "403.0000\n", nullptr,
     [](UndecodableNameTest& test, const fs::path& file) {
         EXPECT_TRUE(test.window_.Licence().HasLicence());
         EXPECT_TRUE(test.LogText().contains("Licence list read from " +
                                             QString::fromStdU16String(Kept(file))))
             << test.LogText().toStdString();
     }},
};

class UndecodableNameCommandTest
    : public UndecodableNameTest,
      public ::testing::WithParamInterface<std::tuple<CommandCase, Answer>> {};

TEST_P(UndecodableNameCommandTest, ReachesTheFile) {
    const auto& [c, answer] = GetParam();
    const fs::path file = dir_ / c.name;
    WriteBytes(file, c.content);
    if (c.arrange != nullptr) {
        c.arrange(*this, file);
    }
    dialogs_.Choose(AsTheDialogGivesIt(file, answer));
    RunCommandNamed(window_, c.item);

    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    c.check(*this, file);
    // No other file was made under the name as Qt decoded it.
    for (const std::string& entry : dir_.Entries()) {
        EXPECT_EQ(entry.find("\xef\xbf\xbd"), std::string::npos) << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, UndecodableNameCommandTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::Values(Answer::kTyped, Answer::kPreset)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).item) +
                                    (std::get<1>(info.param) == Answer::kTyped ? "_Typed"
                                                                               : "_Preset");
                         });

// A recent file with such a name is no file gone: it opens and stays in the list.
TEST_F(UndecodableNameTest, ARecentFileOpens) {
    const fs::path file = dir_ / "caf\xe9.cfg";
    WriteBytes(file, "L1:461.0250,A\r\n");
    WriteBytes(dir_ / "plan.cfg", "L1:462.5000,A\r\n");
    window_.Document().OpenPath(Kept(file));
    window_.Document().OpenPath(U16(dir_ / "plan.cfg"));
    RunCommandNamed(window_, "RecentFile2");

    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(window_.SettingsFN, Kept(file));
    EXPECT_EQ(Row(1), u"461.0250");
    EXPECT_TRUE(window_.Owners().Recent().Files().contains(QString::fromStdU16String(Kept(file))));
}

// Qt's own open dialog neither lists such a file nor finds it, and would refuse its name as a
// file not found; it accepts the name typed or preset, and still refuses a file that is not
// there.
TEST(UndecodableNameDialog, TheOpenDialogAcceptsANameThatReachesAFile) {
    TempFolder folder;
    const fs::path file = folder / "caf\xe9.cfg";
    WriteBytes(file, "L1:461.0250,A\r\n");
    QtFileDialogs dialogs;
    FileDialogSetup setup;
    setup.filters = FrequencyFileFilters();
    setup.folder = QString::fromStdU16String(Kept(folder.path()));
    for (const Answer answer : {Answer::kTyped, Answer::kPreset}) {
        setup.file_name = QString::fromStdU16String(Kept(file.filename()));
        const ModalAnswer user([answer, &file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            if (answer == Answer::kTyped) {
                name->setText(QString::fromUtf8(file.filename().string()));
            } else {
                EXPECT_EQ(name->text(), QString::fromStdU16String(Kept(file.filename())));
            }
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<ChosenFile> chosen = ChooseFile(dialogs, setup);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->path, Kept(file));
    }

    setup.file_name = QString::fromUtf8("gone\xef\xbf\xbd.cfg");
    bool refused = false;
    const ModalAnswer user([&refused] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, [&refused] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            refused = box != nullptr;
            if (box != nullptr) {
                box->close();
            }
        });
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    EXPECT_FALSE(ChooseFile(dialogs, setup).has_value());
    EXPECT_TRUE(refused);
}

#endif

} // namespace
} // namespace rze::testing
