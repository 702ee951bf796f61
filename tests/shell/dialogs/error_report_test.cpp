// The general error report, the program title it shows, and Qt's real file dialog as the
// window's dialogs set it up: the folder it starts in and a file list that never opens a file.
#include "base/errors.h"
#include "common/fake_services.h"
#include "common/modal_answer.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace rze::testing {
namespace {

// The expected titles show the rule: take the name after the last folder, cut it at its first full
// stop, keep the first letter and lower the rest. So "my.Editor.bin" gives "my", "ABC" gives
// "Abc", and ".hidden" is cut at once to an empty title.
TEST(ProgramTitle, FileNameCutAtTheFirstFullStopWithTheRestInLowerCase) {
    struct Case {
        const char* path;
        const char* title;
    };
    for (const Case& c :
         {Case{"/opt/rze/RiriZazozErozide", "Ririzazozerozide"},
          Case{"RiriZazozErozide.exe", "Ririzazozerozide"}, Case{"/usr/bin/my.Editor.bin", "my"},
          Case{"/usr/bin/ABC", "Abc"}, Case{"/usr/bin/x", "x"}, Case{"/usr/bin/.hidden", ""}}) {
        // Streaming the path labels a failing case with its input, since every case runs inside
        // this one test.
        EXPECT_EQ(ProgramTitle(QString::fromUtf8(c.path)), c.title) << c.path;
    }
}

// One run of RunReportingErrors: the name of the generated test, the command to run, and the text
// the reporter should receive.
struct ReportCase {
    const char* name;
    std::function<void()> command;
    const char* shown; // nullptr: nothing shown
};

// Googletest finds this through argument-dependent lookup, so failure output names the case
// instead of dumping the struct's bytes.
void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class RunReportingErrorsTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RunReportingErrorsTest, ShowsTheMessageWithItsFullStopAndCarriesOn) {
    RecordingErrorReporter reporter;
    const ReportCase& c = GetParam();
    // The result is false exactly when a message is expected, that is, when the command threw
    // rather than finished.
    const bool completed = RunReportingErrors(reporter, c.command);
    EXPECT_EQ(completed, c.shown == nullptr);
    // The reporter records each message it is given; a throwing command must yield exactly one and
    // a finished command none.
    EXPECT_EQ(reporter.shown, c.shown == nullptr ? QStringList() : QStringList(c.shown));
}

// The InOutError message and "/tmp/" each gain a full stop, while "Done.", "Stop!" and a text
// ending in a space stay as thrown. A std::exception gives its what() text with a full stop, and a
// thrown int becomes "Unexpected error.". The last argument names each generated test after its
// case, so case names must stay valid identifiers.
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

// The box is built with no parent and never shown, so only its settings are checked. Plain text
// format keeps markup characters in a message from being read as rich text.
TEST(ErrorBox, HasTheErrorIconOneOkButtonTheTitleAndTheText) {
    const auto box = MakeErrorBox("Ririzazozerozide", "File not found.", nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowTitle(), "Ririzazozerozide");
    EXPECT_EQ(box->text(), "File not found.");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(ErrorBox, IsShownModallyAndClosedWithOk) {
    MessageBoxErrorReporter reporter("Ririzazozerozide");
    QString seen_title;
    QString seen_text;
    // The answer finds the box as the active modal widget, so it has to act while ShowError is
    // waiting on the box. Clicking Ok is what lets ShowError return.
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

// The box's frame centre lies on the window's.
void ExpectCentredOver(const QWidget& box, const QWidget& window) {
    // The allowance of 1 in Manhattan length absorbs rounding: when a frame has an odd width or
    // height, its integer centre falls half a pixel off.
    const QPoint offset = box.frameGeometry().center() - window.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1)
        << "box " << box.frameGeometry().x() << "," << box.frameGeometry().y() << " "
        << box.frameGeometry().width() << "x" << box.frameGeometry().height();
}

TEST(ErrorBox, ShortMessageKeepsTheTitleWholeAndTheBoxCentredOverTheWindow) {
    QWidget window;
    window.setGeometry(140, 70, 560, 430);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The messages run from a few characters to a long sentence, so the box must stay centred
    // whether it is held at its minimum width or sized by its text.
    for (const QString& text :
         {QStringLiteral("x."), QStringLiteral("File access denied."),
          QStringLiteral("Unable to write to the settings file of this program in "
                         "the folder where it keeps them.")}) {
        const auto box = MakeErrorBox("Ririzazozerozide", text, &window);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // ErrorBoxMinimumWidth takes only the title, so the same floor applies to every message.
        EXPECT_GE(box->width(), ErrorBoxMinimumWidth("Ririzazozerozide"));
        ExpectCentredOver(*box, window);
        // The box works out its size again at each change of its layout, as it does on a
        // desktop once the window manager has framed it.
        QEvent layout_request(QEvent::LayoutRequest);
        // sendEvent delivers the request at once, and processEvents then runs any events the box
        // posted in answer before its size and place are checked again.
        QCoreApplication::sendEvent(box.get(), &layout_request);
        QCoreApplication::processEvents();
        EXPECT_GE(box->width(), ErrorBoxMinimumWidth("Ririzazozerozide"));
        ExpectCentredOver(*box, window);
    }
    // The floor leaves more than 100 pixels beyond the title's width in the application font, so
    // the title fits with room to spare.
    EXPECT_GT(ErrorBoxMinimumWidth("Ririzazozerozide"),
              QFontMetrics(QApplication::font()).horizontalAdvance("Ririzazozerozide") + 100);
}

// An error while the window starts comes before the window is on the screen: the box stands
// where the window will appear.
TEST(ErrorBox, IsCentredOverAWindowNotYetShown) {
    QWidget window;
    // The window is only given a geometry and never mapped, so the box has to centre on that
    // frame.
    window.setGeometry(30, 120, 560, 430);
    const auto box = MakeErrorBox("Ririzazozerozide", "File not found.", &window);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    ExpectCentredOver(*box, window);
}

TEST(ErrorBox, ReporterShowsItOverTheWindowItWasGiven) {
    QWidget window;
    window.setGeometry(60, 40, 600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MessageBoxErrorReporter reporter("Ririzazozerozide");
    // SetParent must come before ShowError; the box shown then takes the window as its parent,
    // which is read back after the answer.
    reporter.SetParent(&window);
    const QWidget* parent = nullptr;
    const ModalAnswer user([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        ExpectCentredOver(*box, window);
        box->button(QMessageBox::Ok)->click();
    });
    reporter.ShowError("Disk full.");
    EXPECT_EQ(parent, &window);
}

// Builds the setup used in these tests; the title depends only on the kind. This is why a call
// with an empty folder and index 0 serves just to fetch the expected title.
FileDialogSetup DialogSetup(FileDialogKind kind, const QString& folder, int filter_index) {
    FileDialogSetup setup;
    setup.kind = kind;
    setup.title = kind == FileDialogKind::kOpen ? "Open From Frequency List File"
                                                : "Save to Frequency List File";
    setup.filters = FrequencyFileFilters();
    setup.filter_index = filter_index;
    setup.default_suffix = "frq";
    setup.folder = folder;
    // The preset name has a .cfg extension while default_suffix is "frq", and the name is expected
    // back unchanged in the selected files.
    setup.file_name = "plan.cfg";
    return setup;
}

// Reads the entries of the file type list, found by its object name in Qt's widget-based dialog.
// With no such child it returns an empty list, so comparisons fail instead of crashing.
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
        // Index 1 selects the second filter, so the checks see a preset other than the default
        // first entry.
        const auto dialog = MakeFileDialog(DialogSetup(kind, folder.path(), 1), nullptr);
        EXPECT_EQ(dialog->windowTitle(), DialogSetup(kind, {}, 0).title);
        EXPECT_EQ(TypeListTexts(*dialog), FrequencyFileFilters());
        EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentIndex(), 1);
        EXPECT_EQ(dialog->defaultSuffix(), "frq");
        EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
        // value(0) gives an empty string when nothing is selected, so a missing preset fails the
        // comparison.
        EXPECT_EQ(dialog->selectedFiles().value(0), QDir(folder.path()).filePath("plan.cfg"));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
        EXPECT_TRUE(dialog->isSizeGripEnabled());
        // Qt matches names with patterns that name each extension on its own.
        EXPECT_EQ(dialog->nameFilters().value(1), "Text Files (*.txt *.prn *.csv)");
        EXPECT_EQ(dialog->nameFilters().value(2), "All Files (*)");
    }
    // An open dialog accepts only an existing file; a save dialog is set not to ask itself before
    // overwriting.
    const auto open = MakeFileDialog(DialogSetup(FileDialogKind::kOpen, folder.path(), 0), nullptr);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    const auto save = MakeFileDialog(DialogSetup(FileDialogKind::kSave, folder.path(), 0), nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(QtFileDialog, AnswersWithThePathAndTheFileTypeLeftSelected) {
    QTemporaryDir folder;
    // The file must exist, because a dialog in ExistingFile mode accepts only existing files.
    const QString path = QDir(folder.path()).filePath("list.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtFileDialogs dialogs;
    ModalAnswer user([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Choosing the second type by hand shows that Ask reports the type left selected, not the
        // index 0 given in the setup.
        dialog->findChild<QComboBox*>("fileTypeCombo")->setCurrentIndex(1);
        dialog->selectFile(path);
        // accept is a slot, so it can be invoked by name on the dialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto answer = dialogs.Ask(DialogSetup(FileDialogKind::kOpen, folder.path(), 0));
    ASSERT_TRUE(answer.has_value());
    // Ask answers in native separators, so the expected path is converted the same way.
    EXPECT_EQ(answer->path, QDir::toNativeSeparators(path));
    EXPECT_EQ(answer->filter_index, 1);

    // Post queues an answer for the next modal dialog on the same helper. Closing that dialog
    // without accepting makes Ask return no value.
    user.Post([] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->close();
    });
    EXPECT_FALSE(dialogs.Ask(DialogSetup(FileDialogKind::kSave, folder.path(), 2)).has_value());
}

// Where a dialog starts: the remembered file's folder when it exists, the home folder
// otherwise; never the working folder.
TEST(QtFileDialog, StartsInTheRememberedFolderOrAtHome) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("plans"));
    QFile file(QDir(folder.path()).filePath("plan.cfg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Kept so that the test ends with the working folder it started with.
    const QString working = QDir::currentPath();
    // With the temporary folder as the working folder, the relative name "plans" names a real
    // folder, yet its case still expects the home folder.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    struct Case {
        QString folder;
        QString start;
    };
    const QString plans = QDir(folder.path()).filePath("plans");
    // A folder that exists comes back as given, trailing slash included. A missing folder, an
    // empty string, a relative name and a file's path all give the home folder.
    for (const Case& c :
         {Case{plans, plans}, Case{plans + "/", plans + "/"},
          Case{QDir(folder.path()).filePath("gone"), QDir::homePath()},
          Case{QString(), QDir::homePath()}, Case{QStringLiteral("plans"), QDir::homePath()},
          Case{file.fileName(), QDir::homePath()}}) {
        EXPECT_EQ(DialogStartFolder(c.folder), c.start) << c.folder.toStdString();
    }
    // With an empty folder, the dialog itself starts at home. Its icon provider is the one that
    // names types from file names.
    const auto dialog = MakeFileDialog(DialogSetup(FileDialogKind::kSave, QString(), 0), nullptr);
    EXPECT_EQ(QDir(dialog->directory()), QDir(QDir::homePath()));
    EXPECT_NE(dynamic_cast<NameOnlyIconProvider*>(dialog->iconProvider()), nullptr);
    ASSERT_TRUE(QDir::setCurrent(working));
}

// A file whose start says "PDF" but whose name says nothing: Qt's own file list would read it
// to name its type, and reading a file such as /proc/kmsg waits for ever. The dialog's list
// names the type from the name alone.
TEST(QtFileDialog, FileListNamesTypesWithoutReadingTheFiles) {
    QTemporaryDir folder;
    // The name has no extension, so only the file's content could make it a PDF.
    const QString path = QDir(folder.path()).filePath("notes");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    const QMimeDatabase mime_types;
    // These two asserts pin down the premise: reading the content finds a PDF, while matching by
    // name alone does not.
    ASSERT_EQ(mime_types.mimeTypeForFile(path).name(), "application/pdf") << "read, it is a PDF";
    const QMimeType by_name = mime_types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    ASSERT_NE(by_name.name(), "application/pdf");

    const auto dialog =
        MakeFileDialog(DialogSetup(FileDialogKind::kOpen, folder.path(), 2), nullptr);
    dialog->show();
    auto* files = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    // The model gathers file details in the background, so the test polls for up to five seconds
    // until the file, and then its type, appear.
    QTRY_VERIFY_WITH_TIMEOUT(files->index(path).isValid(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!files->type(files->index(path)).isEmpty(), 5000);
    // The type shown matches the name-based type's comment, so the model took it from the provider
    // rather than from the file's bytes.
    EXPECT_EQ(files->type(files->index(path)), by_name.comment());
    const NameOnlyIconProvider& provider = NameOnlyIconProvider::Instance();
    EXPECT_EQ(provider.type(QFileInfo(path)), by_name.comment());
    // Folders get the fixed type text "Folder", and the file still gets a non-null icon.
    EXPECT_EQ(provider.type(QFileInfo(folder.path())), "Folder");
    EXPECT_FALSE(provider.icon(QFileInfo(path)).isNull());
}

} // namespace
} // namespace rze::testing
