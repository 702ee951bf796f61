// The general error report, the program title it shows, and Qt's real file dialog as the
// window's dialogs set it up.
#include "base/errors.h"
#include "fake_services.h"
#include "modal_answer.h"
#include "shell/error_report.h"
#include "shell/file_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace rze::testing {
namespace {

// Each case shows how the title comes from the path. "/usr/bin/my.Editor.bin" keeps only "my", the
// text before the first full stop. "/usr/bin/ABC" keeps its first letter and lowers the rest to
// "Abc". "/usr/bin/.hidden" gives "" because its full stop is the first character.
TEST(ProgramTitle, FileNameCutAtTheFirstFullStopWithTheRestInLowerCase) {
    struct Case {
        const char* path;
        const char* title;
    };
    for (const Case& c :
         {Case{"/opt/rze/RiriZazozErozide", "Ririzazozerozide"},
          Case{"RiriZazozErozide.exe", "Ririzazozerozide"}, Case{"/usr/bin/my.Editor.bin", "my"},
          Case{"/usr/bin/ABC", "Abc"}, Case{"/usr/bin/x", "x"}, Case{"/usr/bin/.hidden", ""}}) {
        // The path is streamed so that a failure names the case that broke.
        EXPECT_EQ(ProgramTitle(QString::fromUtf8(c.path)), c.title) << c.path;
    }
}

// One command run through the reporter, and the single text it should show; when shown is null,
// the command must complete and show nothing.
struct ReportCase {
    const char* name;
    std::function<void()> command;
    const char* shown; // nullptr: nothing shown
};

// Lets gtest print a case by its name instead of dumping the struct's bytes, which include the
// std::function.
void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class RunReportingErrorsTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RunReportingErrorsTest, ShowsTheMessageWithItsFullStopAndCarriesOn) {
    RecordingErrorReporter reporter;
    const ReportCase& c = GetParam();
    // The result is true exactly when nothing was shown, so completion and a shown message never
    // come together.
    const bool completed = RunReportingErrors(reporter, c.command);
    EXPECT_EQ(completed, c.shown == nullptr);
    EXPECT_EQ(reporter.shown, c.shown == nullptr ? QStringList() : QStringList(c.shown));
}

// A full stop is added unless the text already ends in a full stop, "!" or a space. A trailing
// slash still gets one, so "/tmp/" becomes "/tmp/.". A throw that is not an exception shows a
// fixed text. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Errors, RunReportingErrorsTest,
    ::testing::Values(ReportCase{"Completes", [] {}, nullptr},
                      ReportCase{"FullStopAdded", [] { throw InOutError(2); }, "File not found."},
                      ReportCase{"ConversionError", [] { throw ConversionError(u"x"); },
                                 "'x' is not a valid floating point value."},
                      ReportCase{"EndsInFullStop", [] { throw Error(u"Done."); }, "Done."},
                      ReportCase{"EndsInLowerCode", [] { throw Error(u"Stop!"); }, "Stop!"},
                      ReportCase{"EndsInSpace", [] { throw Error(u"Unable to write to "); },
                                 "Unable to write to "},
                      ReportCase{"EndsInSlash", [] { throw Error(u"/tmp/"); }, "/tmp/."},
                      ReportCase{"OtherException", [] { throw std::runtime_error("disk on fire"); },
                                 "disk on fire."},
                      ReportCase{"NotAnException", [] { throw 42; }, "Unexpected error."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorBox, HasTheErrorIconOneOkButtonTheTitleAndTheText) {
    // With no parent widget, the box stands on its own.
    const auto box = MakeErrorBox("Ririzazozerozide", "File not found.", nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowTitle(), "Ririzazozerozide");
    EXPECT_EQ(box->text(), "File not found.");
    // With plain text, markup characters in an error message are shown as they are.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(ErrorBox, IsShownModallyAndClosedWithOk) {
    MessageBoxErrorReporter reporter("Ririzazozerozide");
    QString seen_title;
    QString seen_text;
    // The answer reads the box as the active modal widget, so it must run while ShowError is
    // waiting on it. The Ok click ends that wait, and only then are the seen texts checked.
    const ModalAnswer user([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen_title = box->windowTitle();
        seen_text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    reporter.ShowError("Disk full.");
    EXPECT_EQ(seen_title, "Ririzazozerozide");
    EXPECT_EQ(seen_text, "Disk full.");
}

FileDialogSetup DialogSetup(FileDialogKind kind, const QString& folder, int filter_index) {
    FileDialogSetup setup;
    setup.kind = kind;
    setup.title = kind == FileDialogKind::kOpen ? "Open From Frequency List File"
                                                : "Save to Frequency List File";
    setup.filters = FrequencyFileFilters();
    setup.filter_index = filter_index;
    setup.default_suffix = "frq";
    setup.folder = folder;
    setup.file_name = "plan.cfg";
    return setup;
}

// Reads the items of the file type list found by its object name. The list is empty when no such
// combo box is a child of the dialog.
QStringList TypeListTexts(const QFileDialog& dialog) {
    QStringList texts;
    const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    for (int i = 0; types != nullptr && i < types->count(); ++i) {
        texts << types->itemText(i);
    }
    return texts;
}

TEST(QtFileDialog, ShowsTheFileTypesTitleAndPresetOfTheSetup) {
    QTemporaryDir folder;
    for (const FileDialogKind kind : {FileDialogKind::kOpen, FileDialogKind::kSave}) {
        const auto dialog = MakeFileDialog(DialogSetup(kind, folder.path(), 1), nullptr);
        EXPECT_EQ(dialog->windowTitle(), DialogSetup(kind, {}, 0).title);
        EXPECT_EQ(TypeListTexts(*dialog), FrequencyFileFilters());
        EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentIndex(), 1);
        EXPECT_EQ(dialog->defaultSuffix(), "frq");
        EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
        // The preset name "plan.cfg" joined to the folder is the first selected file before the
        // user does anything.
        EXPECT_EQ(dialog->selectedFiles().value(0), QDir(folder.path()).filePath("plan.cfg"));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
        EXPECT_TRUE(dialog->isSizeGripEnabled());
        // Qt matches names with patterns that name each extension on its own.
        EXPECT_EQ(dialog->nameFilters().value(1), "Text Files (*.txt *.prn *.csv)");
        EXPECT_EQ(dialog->nameFilters().value(2), "All Files (*)");
    }
    // Open and save differ only in the modes checked below; everything else was checked for both
    // in the loop above.
    const auto open = MakeFileDialog(DialogSetup(FileDialogKind::kOpen, folder.path(), 0), nullptr);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    const auto save = MakeFileDialog(DialogSetup(FileDialogKind::kSave, folder.path(), 0), nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(QtFileDialog, AnswersWithThePathAndTheFileTypeLeftSelected) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("list.csv");
    QFile file(path);
    // The open dialog is in ExistingFile mode, so the chosen file has to exist. An empty file is
    // enough.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtFileDialogs dialogs;
    // Picks the second file type, then the file, then accepts. The answer must report both the
    // path, in native separators, and the type index 1.
    ModalAnswer user([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>("fileTypeCombo")->setCurrentIndex(1);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto answer = dialogs.Ask(DialogSetup(FileDialogKind::kOpen, folder.path(), 0));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->path, QDir::toNativeSeparators(path));
    EXPECT_EQ(answer->filter_index, 1);

    // A second queued answer closes the next dialog without accepting it, so Ask returns no value
    // even though filter index 2 was preset.
    user.Post([] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->close();
    });
    EXPECT_FALSE(dialogs.Ask(DialogSetup(FileDialogKind::kSave, folder.path(), 2)).has_value());
}

} // namespace
} // namespace rze::testing
