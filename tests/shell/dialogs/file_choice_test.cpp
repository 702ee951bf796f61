// Choosing a file to write: the question before Save, Export CSV and Export PDF replace another
// file, the extension of a typed name kept, and the keys back in the window once a file dialog
// has closed.
#include "common/command_names.h"
#include "common/modal_answer.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "common/window_fixture.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/file_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <string>

namespace rze::testing {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// The plan site-a.cfg opened from a folder that also holds the files of another site.
class ReplaceTest : public WindowTest {
public:
    ReplaceTest() {
        fs::copy_file(kReferencePreset, dir_ / "site-a.cfg");
        window_.Document().OpenPath(U16(dir_ / "site-a.cfg"));
    }

    TempFolder dir_;
};

struct ReplaceCase {
    const char* item;
    const char* file; // an existing file of another site
};

void PrintTo(const ReplaceCase& c, std::ostream* out) {
    *out << c.item;
}

class ReplaceAnotherFileTest : public ReplaceTest,
                               public ::testing::WithParamInterface<ReplaceCase> {};

// "No" leaves the file as it was and shows the dialog again where the user was, named as
// chosen; "Yes" replaces it.
TEST_P(ReplaceAnotherFileTest, AsksBeforeReplacingItAndNamesIt) {
    const ReplaceCase& c = GetParam();
    const fs::path other = dir_ / c.file;
    WriteBytes(other, "another site's file\r\n");
    dialogs_.Choose(Q(other));
    dialogs_.AnswerReplace(false);
    RunCommandNamed(window_, c.item); // the dialog shown again is cancelled

    EXPECT_EQ(dialogs_.replace_asked, std::vector<std::u16string>{U16(other)});
    EXPECT_EQ(ReadBytes(other), "another site's file\r\n");
    ASSERT_EQ(dialogs_.setups.size(), 2U);
    EXPECT_EQ(dialogs_.setups[1].folder, QDir::toNativeSeparators(Q(dir_.path()) + "/"));
    EXPECT_EQ(dialogs_.setups[1].file_name, QString::fromLatin1(c.file));
    EXPECT_EQ(dialogs_.setups[1].kind, FileDialogKind::kSave);
    EXPECT_EQ(dialogs_.setups[1].title, dialogs_.setups[0].title);
    EXPECT_EQ(window_.SettingsFN, U16(dir_ / "site-a.cfg"));

    dialogs_.Choose(Q(other));
    dialogs_.AnswerReplace(true);
    RunCommandNamed(window_, c.item);
    EXPECT_EQ(dialogs_.replace_asked.size(), 2U);
    EXPECT_NE(ReadBytes(other), "another site's file\r\n");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, ReplaceAnotherFileTest,
                         ::testing::Values(ReplaceCase{"Save1", "site-b.cfg"},
                                           ReplaceCase{"ExportCsv1", "site-b.csv"},
                                           ReplaceCase{"ExportPdf1", "site-b.pdf"}),
                         [](const auto& info) { return std::string(info.param.item); });

// Save replaces the plan's own file as before, however the dialog spells its path, and writes a
// new file, without a question.
TEST_F(ReplaceTest, SaveAsksNothingForThePlansOwnFileOrANewOne) {
    const QString separator = QDir::separator();
    for (const QString& path :
         {Q(dir_ / "site-a.cfg"), Q(dir_.path()) + separator + "." + separator + "site-a.cfg",
          Q(dir_ / "site-c.cfg")}) {
        SetRows({{1, u"462.5"}});
        dialogs_.Choose(path);
        RunCommandNamed(window_, "Save1");
        EXPECT_FALSE(window_.HasUnsavedChanges()) << path.toStdString();
        EXPECT_NE(ReadBytes(path.toStdU16String()).find("462.5000"), std::string::npos)
            << path.toStdString();
        SetRows({{1, u""}});
    }
    EXPECT_TRUE(dialogs_.replace_asked.empty());
    EXPECT_EQ(dialogs_.setups.size(), 3U);
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
}

// The dialogs' own question stays off: it cannot tell the plan's own file from another.
TEST(ReplaceQuestion, TheDialogsOwnQuestionIsOff) {
    FileDialogSetup setup;
    setup.kind = FileDialogKind::kSave;
    setup.filters = FrequencyFileFilters();
    EXPECT_TRUE(MakeFileDialog(setup, nullptr)->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(ReplaceQuestion, NamesTheFileWithItsControlsEscapedAndDefaultsToNo) {
    const auto box = MakeReplaceFileBox("Ririzazozerozide", u"/plans/site\tb.cfg", nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("site\\tb.cfg already exists. Replace it?"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Ririzazozerozide"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&No"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
}

TEST(ReplaceQuestion, ReplacesOnlyOnYes) {
    QtFileDialogs dialogs;
    struct Answer {
        const char* name;
        std::function<void(QMessageBox&)> press;
        bool replace;
    };
    const Answer answers[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"CloseBox", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const Answer& answer : answers) {
        QString text;
        const ModalAnswer user([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            answer.press(*box);
        });
        EXPECT_EQ(dialogs.ConfirmReplace(u"/plans/site-b.cfg"), answer.replace) << answer.name;
        EXPECT_EQ(text, QStringLiteral("site-b.cfg already exists. Replace it?"));
    }
}

// Wine's save dialog adds the chosen type's first extension to a name that ends in another of
// its extensions; a name that ends in none of them, or a type of one extension, keeps what the
// dialog made of it.
TEST(TypedExtension, TheExtensionADialogAddedToAnotherOfTheTypeIsTakenOff) {
    const QString frequency = QStringLiteral("Frequency Files (*.cfg *.frq)");
    const struct {
        QString path;
        QString filter;
        QString kept;
    } cases[] = {
        {"/plans/gaps.frq.cfg", frequency, "/plans/gaps.frq"},
        {"/plans/gaps.FRQ.cfg", frequency, "/plans/gaps.FRQ"},
        {"/plans/gaps.frq.CFG", frequency, "/plans/gaps.frq"},
        {"/plans/gaps.cfg", frequency, "/plans/gaps.cfg"},
        {"/plans/gaps.frq", frequency, "/plans/gaps.frq"},
        {"/plans/gaps.txt.cfg", frequency, "/plans/gaps.txt.cfg"},
        {"/plans/gaps.cfg.cfg", frequency, "/plans/gaps.cfg.cfg"},
        {"/plans.frq/gaps.cfg", frequency, "/plans.frq/gaps.cfg"},
        {"C:\\plans\\gaps.frq.cfg", frequency, "C:\\plans\\gaps.frq"},
        {"/plans/gaps.prn.txt", "Text Files (*.txt *.prn *.csv)", "/plans/gaps.prn"},
        {"/plans/gaps.frq.csv", "CSV Files (*.csv)", "/plans/gaps.frq.csv"},
        {"/plans/gaps.frq", "All Files (*)", "/plans/gaps.frq"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithoutAddedExtension(c.path, c.filter), c.kept) << c.path.toStdString();
    }
}

// Typed into the save dialog with the first file type chosen, a name keeps the extension typed;
// one typed without gets ".frq".
TEST(TypedExtension, ANameTypedWithEitherExtensionKeepsIt) {
    TempFolder folder;
    QtFileDialogs dialogs;
    FileDialogSetup setup;
    setup.kind = FileDialogKind::kSave;
    setup.filters = FrequencyFileFilters();
    setup.default_suffix = QStringLiteral("frq");
    setup.folder = Q(folder.path());
    for (const auto& [typed, saved] :
         {std::pair{"gaps.frq", "gaps.frq"}, std::pair{"gaps.cfg", "gaps.cfg"},
          std::pair{"gaps.FRQ", "gaps.FRQ"}, std::pair{"gaps", "gaps.frq"}}) {
        const ModalAnswer user([typed = typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromLatin1(typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<ChosenFile> chosen = ChooseFile(dialogs, setup);
        ASSERT_TRUE(chosen.has_value()) << typed;
        EXPECT_EQ(chosen->path, U16(folder / saved)) << typed;
    }
}

// Another window that takes the activation a moment after a modal dialog closed, as a system
// may.
class ActivationThief final : public QObject {
public:
    explicit ActivationThief(QWidget& thief) : thief_(thief) { qApp->installEventFilter(this); }
    ~ActivationThief() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Hide && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isModal()) {
            QTimer::singleShot(0, &thief_, [this] { thief_.activateWindow(); });
        }
        return QObject::eventFilter(object, event);
    }

private:
    QWidget& thief_;
};

// Once a file dialog closes, accepted or not, its window is active again and the control that
// had the keys has them again, even when another window took the activation meanwhile. (Which
// window the system makes active needs a real display; the built editor's keys are tried on
// one by focus_keys_test.sh.)
TEST(FileDialogFocus, TheKeysGoBackToTheControlThatHadThem) {
    QWidget thief;
    thief.show();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    auto* second = new QLineEdit(&window);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const ActivationThief stealing(thief);

    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "L1:461.0250,A\r\n");
    QtFileDialogs dialogs(&window);
    FileDialogSetup setup;
    setup.filters = FrequencyFileFilters();
    setup.folder = Q(folder.path());
    setup.file_name = QStringLiteral("plan.cfg");
    for (const bool accept : {true, false}) {
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);
        const ModalAnswer user([accept] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject");
        });
        EXPECT_EQ(dialogs.Ask(setup).has_value(), accept);
        QTest::qWait(50);
        EXPECT_TRUE(window.isActiveWindow()) << accept;
        EXPECT_EQ(QApplication::focusWidget(), second) << accept;
    }
}

// The same for every dialog over the main window: the table has the keys again.
TEST_F(WindowTest, TheKeysGoBackToTheTableAfterAnyDialog) {
    QWidget thief;
    thief.show();
    ShowActive();
    const ActivationThief stealing(thief);
    QDialog dialog(&window_);
    const ModalAnswer user([&dialog] { dialog.accept(); });
    dialog.exec();
    QTest::qWait(50);
    EXPECT_TRUE(window_.isActiveWindow());
    // The cell editor, opened again as the table gets the keys.
    EXPECT_EQ(KeyTarget(), window_.Grid().OpenEditor());
    EXPECT_NE(KeyTarget(), nullptr);
}

} // namespace
} // namespace rze::testing
