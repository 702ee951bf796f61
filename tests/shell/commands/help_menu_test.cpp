// The Help menu: About names the program, its version, its licence, the Qt it runs with and the
// settings file; F1 opens the built-in manual once, whose links and search work by keys;
// Language... keeps the language chosen for the next start.
#include "common/temp_folder.h"
#include "common/window_fixture.h"
#include "profile/language_setting.h"
#include "shell/commands/help_commands.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/language_choice.h"
#include "shell/dialogs/manual_window.h"
#include "support/version_info.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace rze::testing {
namespace {

TEST(HeadingAnchor, IsTheNameTheManualsLinksUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"The question before Save", "the-question-before-save"},
        {"The command-line tool rze", "the-command-line-tool-rze"},
        {"For scripts: JSON", "for-scripts-json"},
        {"Files, errors and output", "files-errors-and-output"},
    };
    for (const auto& [heading, anchor] : cases) {
        EXPECT_EQ(HeadingAnchor(QString::fromLatin1(heading)), QString::fromLatin1(anchor));
    }
}

TEST(AboutText, NamesProgramVersionLicenceQtAndSettings) {
    const QString text = AboutText({QStringLiteral("Ver: 1.2.3.4"), QStringLiteral("6.9.1"),
                                    QStringLiteral("/home/ann/.local/share/Vessik/Settings.ini")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("Riri Zazoz Erozide\n"))) << text.toStdString();
    for (const char* part : {"Ver: 1.2.3.4", "Licence: proprietary", "Runs with Qt 6.9.1.",
                             "Settings file: /home/ann/.local/share/Vessik/Settings.ini"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
    }
    EXPECT_TRUE(AboutText({QStringLiteral("Ver: 1"), QStringLiteral("6"), QString()})
                    .contains(QStringLiteral("The settings file is not known yet.")));
}

class HelpMenuTest : public WindowTest {
protected:
    ManualWindow* OpenManualByKey() {
        QTest::keyClick(KeyTarget(), Qt::Key_F1);
        auto* manual = window_.Help().ManualShown();
        if (manual != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(manual));
        }
        return manual;
    }
};

TEST_F(HelpMenuTest, AboutShowsTheRunningProgramsFacts) {
    window_.ChProgINIFilename = u"/home/ann/.local/share/Vessik/Settings.ini";
    ShowActive();
    Item("About1")->trigger();
    auto* about = window_.findChild<AboutDialog*>(QStringLiteral("AboutDialog"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const QString text = about->Text().text();
    // The version as the title shows it.
    const QString version = QString::fromStdU16String(VersionCaption());
    EXPECT_TRUE(window_.windowTitle().contains(version));
    for (const QString& part :
         {QStringLiteral("Riri Zazoz Erozide"), version, QStringLiteral("Qt ") + qVersion(),
          QStringLiteral("/home/ann/.local/share/Vessik/Settings.ini")}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    about->accept();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_.findChild<AboutDialog*>(), nullptr);
}

TEST(LanguageEntries, TheDesktopsFirstThenEnglishThenEachInItsOwnName) {
    const std::vector<LanguageEntry> entries = LanguageEntries({"de", "pt_BR"});
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].setting, "");
    EXPECT_EQ(entries[0].name, QStringLiteral("The desktop's language"));
    EXPECT_EQ(entries[1].setting, "en");
    EXPECT_EQ(entries[1].name, QStringLiteral("English"));
    EXPECT_EQ(entries[2].name, QStringLiteral("Deutsch"));
    EXPECT_EQ(entries[3].setting, "pt_BR");
    EXPECT_EQ(entries[3].name, QStringLiteral("português (Brasil)"));
}

TEST_F(HelpMenuTest, LanguageIsKeptForTheNextStart) {
    TempFolder folder;
    window_.ChProgINIFilename = (folder.path() / "Settings.ini").u16string();
    ShowActive();
    const auto choose = [&](const QString& name) {
        Item("Language1")->trigger();
        auto* dialog = window_.findChild<QInputDialog*>(QStringLiteral("LanguageDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        dialog->setTextValue(name);
        dialog->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choose(QStringLiteral("Deutsch"));
    EXPECT_EQ(ReadLanguageSetting(window_.ChProgINIFilename), "de");
    EXPECT_EQ(window_.StatusText(), "The editor speaks the language chosen from its next start.");
    // The dialog offers the kept choice first; English and the desktop's are choices too.
    Item("Language1")->trigger();
    auto* again = window_.findChild<QInputDialog*>(QStringLiteral("LanguageDialog"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->textValue(), QStringLiteral("Deutsch"));
    again->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    choose(QStringLiteral("English"));
    EXPECT_EQ(ReadLanguageSetting(window_.ChProgINIFilename), "en");
    choose(QStringLiteral("The desktop's language"));
    EXPECT_EQ(ReadLanguageSetting(window_.ChProgINIFilename), "");
}

TEST_F(HelpMenuTest, F1OpensTheManualOnceWithItsTextFocused) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_FALSE(manual->isModal());
    const QTextBlock first = manual->Browser().document()->firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("Riri Zazoz Erozide: the manual"));
    EXPECT_EQ(first.blockFormat().headingLevel(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));
    EXPECT_EQ(QApplication::focusWidget(), &manual->Browser());

    // F1 again, from the editor, brings the same window forward.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    window_.Grid().setFocus();
    EXPECT_EQ(OpenManualByKey(), manual);
    EXPECT_EQ(window_.findChildren<ManualWindow*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(manual));
}

TEST_F(HelpMenuTest, AManualLinkMovesToItsHeading) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    QTextBrowser& browser = manual->Browser();
    ASSERT_EQ(browser.verticalScrollBar()->value(), 0);
    emit browser.anchorClicked(QUrl(QStringLiteral("#the-question-before-save")));
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    EXPECT_EQ(browser.textCursor().block().text(), QStringLiteral("The question before Save"));
    // The whole manual is still shown: a link to a file outside it opens nothing.
    emit browser.anchorClicked(QUrl(QStringLiteral("safe-save.md")));
    EXPECT_EQ(browser.document()->firstBlock().text(),
              QStringLiteral("Riri Zazoz Erozide: the manual"));
}

TEST_F(HelpMenuTest, FindByKeysSelectsEachMatchInTurnAndEscapeClosesTheField) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));
    QTextBrowser& browser = manual->Browser();

    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(manual->FindField().isVisible());
    ASSERT_EQ(KeyTarget(), &manual->FindField());
    Type("licence list");
    Press(Qt::Key_Return);
    ASSERT_TRUE(browser.textCursor().hasSelection());
    const int first = browser.textCursor().selectionStart();
    EXPECT_EQ(browser.textCursor().selectedText().toLower(), QStringLiteral("licence list"));
    Press(Qt::Key_Return);
    const int second = browser.textCursor().selectionStart();
    EXPECT_GT(second, first);
    Press(Qt::Key_F3);
    EXPECT_NE(browser.textCursor().selectionStart(), second);
    EXPECT_EQ(browser.textCursor().selectedText().toLower(), QStringLiteral("licence list"));

    Press(Qt::Key_Escape);
    EXPECT_FALSE(manual->FindField().isVisible());
    EXPECT_TRUE(manual->isVisible()) << "Escape in the field closes the field alone";
    EXPECT_EQ(KeyTarget(), &browser);
}

TEST_F(HelpMenuTest, TheManualsPicturesAreBuiltIn) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    for (const char* picture : {"gaps-plan-table.png", "row-marks-colour-blind.png"}) {
        const QVariant image = manual->Browser().document()->resource(
            QTextDocument::ImageResource,
            QUrl(QStringLiteral("qrc:/manual/") + QString::fromLatin1(picture)));
        EXPECT_FALSE(image.isNull()) << picture;
    }
}

} // namespace
} // namespace rze::testing
