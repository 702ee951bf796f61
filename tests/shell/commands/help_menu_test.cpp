// The Help menu: About names the program, its version, its licence, the Qt it runs with and the
// settings file; F1 opens the built-in manual once, whose links and search work by keys;
// Language... keeps the language chosen for the next start.
#include "common/command_names.h"
#include "common/temp_folder.h"
#include "common/window_fixture.h"
#include "profile/language_setting.h"
#include "shell/commands/help_commands.h"
#include "shell/commands/window_commands.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/language_choice.h"
#include "shell/dialogs/manual_text.h"
#include "shell/dialogs/manual_window.h"
#include "shell/looks/path_wrapping.h"
#include "shell/looks/shell_resources.h"
#include "support/version_info.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <map>

namespace rze::testing {
namespace {

// Each heading is lowered, its spaces become hyphens and its colons and commas go, while a hyphen
// already in it stays; so "For scripts: JSON" gives "for-scripts-json" and "The command-line tool
// rze" gives "the-command-line-tool-rze". The manual's links must name headings in this form, or a
// click finds nothing.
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

TEST(ManualForSystem, KeepsTheCommonPartsAndThoseOfItsSystem) {
    const QString markdown = QStringLiteral("# Title\n"
                                            "\n"
                                            "<!-- Linux -->\n"
                                            "Settings in ~/.config.\n"
                                            "<!-- Windows -->\n"
                                            "Settings in %LOCALAPPDATA%.\n"
                                            "<!-- every system -->\n"
                                            "\n"
                                            "Common.");
    EXPECT_EQ(ManualForSystem(markdown, SystemFamily::kPosix),
              QStringLiteral("# Title\n\nSettings in ~/.config.\n\nCommon."));
    EXPECT_EQ(ManualForSystem(markdown, SystemFamily::kWindows),
              QStringLiteral("# Title\n\nSettings in %LOCALAPPDATA%.\n\nCommon."));
}

// The manual as each system's window shows it: Windows' speaks of Windows alone, Linux's keeps
// its commands and folders.
TEST(ManualForSystem, TheManualSpeaksOfTheSystemItRunsOn) {
    // The manual is read from the program's Qt resources, and these must be registered before the
    // file can be opened.
    InitShellResources();
    QFile file(QStringLiteral(":/manual/manual.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    const QString windows = ManualForSystem(manual, SystemFamily::kWindows);
    const QString posix_form = ManualForSystem(manual, SystemFamily::kPosix);
    // Every Linux-only word must be gone from the Windows form and still be in the POSIX form;
    // streaming the word names the one that failed.
    for (const char* linux_only :
         {"man rze", "man RiriZazozErozide", "~/.config", "XDG_CONFIG_HOME", "qt6ct", "Debian",
          "apt install", ".deb", "sudo", "LANG=", "DISPLAY", "bash", "update-mime-database"}) {
        EXPECT_FALSE(windows.contains(QLatin1String(linux_only))) << linux_only;
        EXPECT_TRUE(posix_form.contains(QLatin1String(linux_only))) << linux_only;
    }
    // The Windows form must keep its own paths, installer names and command line.
    for (const char* windows_words : {"%LOCALAPPDATA%\\Vessik\\RiriZazozErozide\\Settings.ini",
                                      "setup.exe", "Uninstall.exe", "rze.exe --help"}) {
        EXPECT_TRUE(windows.contains(QLatin1String(windows_words))) << windows_words;
    }
    // Neither form may keep a marking comment, and both keep the Help menu's row in the key table,
    // whose "›" is read as UTF-8.
    for (const QString& form : {windows, posix_form}) {
        EXPECT_FALSE(form.contains(QLatin1String("<!--"))) << "no marking line is shown";
        EXPECT_TRUE(form.contains(QString::fromUtf8("| Help › Language... |")));
    }
}

// The three strings are the version caption, the Qt version and the settings path, in that order;
// the text opens with the program's name on a line of its own, and each part follows as given.
TEST(AboutText, NamesProgramVersionLicenceQtAndSettings) {
    const QString text = AboutText({QStringLiteral("Ver: 1.2.3.4"), QStringLiteral("6.9.1"),
                                    QStringLiteral("/home/ann/.local/share/Vessik/Settings.ini")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("Riri Zazoz Erozide\n"))) << text.toStdString();
    for (const char* part : {"Ver: 1.2.3.4", "Licence: proprietary", "Runs with Qt 6.9.1.",
                             "Settings file: /home/ann/.local/share/Vessik/Settings.ini"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
    }
    // An empty settings path is told by a sentence of its own.
    EXPECT_TRUE(AboutText({QStringLiteral("Ver: 1"), QStringLiteral("6"), QString()})
                    .contains(QStringLiteral("The settings file is not known yet.")));
}

// Adds to the window fixture one step that opens the manual the way a user does.
class HelpMenuTest : public WindowTest {
protected:
    // F1 goes to the widget that has the keys, then the help commands are asked for the window
    // they show. A null result means no manual opened; the wait for exposure is then skipped, so
    // the caller's ASSERT is what reports it.
    ManualWindow* OpenManualByKey() {
        QTest::keyClick(KeyTarget(), Qt::Key_F1);
        auto* manual = window_.Owners().Help().ManualShown();
        if (manual != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(manual));
        }
        return manual;
    }
};

TEST_F(HelpMenuTest, AboutShowsTheRunningProgramsFacts) {
    // The settings path is set before About runs, so the dialog has this path to show.
    window_.ChProgINIFilename = u"/home/ann/.local/share/Vessik/Settings.ini";
    ShowActive();
    RunCommandNamed(window_, "About1");
    // The dialog is looked up as a child of the main window by its object name.
    auto* about = window_.findChild<AboutDialog*>(QStringLiteral("AboutDialog"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // Without the marks that let its path wrap at separators alone.
    const QString text = WithoutPathMarks(about->Text().text());
    // The version as the title shows it.
    const QString version = QString::fromStdU16String(VersionCaption());
    // The same caption must be in the window's title, so that About and the title agree on the
    // version.
    EXPECT_TRUE(window_.windowTitle().contains(version));
    for (const QString& part :
         {QStringLiteral("Riri Zazoz Erozide"), version, QStringLiteral("Qt ") + qVersion(),
          QStringLiteral("/home/ann/.local/share/Vessik/Settings.ini")}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    // Accepting leaves the dialog to a deferred delete. The zero wait and the delivery of the
    // posted DeferredDelete events let it go, and only then can the check find no AboutDialog
    // child left.
    about->accept();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_.findChild<AboutDialog*>(), nullptr);
}

// Two codes give four entries. The desktop's language comes first, with an empty setting, and
// English second as "en". Then each given code follows in the order given, named in its own
// language: "de" as "Deutsch" and "pt_BR" as "português (Brasil)".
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
    // The setting is written to a Settings.ini in a temporary folder, so the test touches no real
    // settings.
    TempFolder folder;
    window_.ChProgINIFilename = (folder.path() / "Settings.ini").u16string();
    ShowActive();
    // Each choice runs the Language command, picks an entry by its shown name and accepts it. The
    // posted deletion is then delivered so the next findChild meets the next dialog and not this
    // one.
    const auto choose = [&](const QString& name) {
        RunCommandNamed(window_, "Language1");
        auto* dialog = window_.findChild<QInputDialog*>(QStringLiteral("LanguageDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        dialog->setTextValue(name);
        dialog->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choose(QStringLiteral("Deutsch"));
    // Deutsch is kept as "de", and the status line says the change waits for the next start.
    EXPECT_EQ(ReadLanguageSetting(window_.ChProgINIFilename), "de");
    EXPECT_EQ(window_.StatusText(), "The editor speaks the language chosen from its next start.");
    // The dialog offers the kept choice first; English and the desktop's are choices too.
    RunCommandNamed(window_, "Language1");
    // The dialog is asked again to show which entry it offers first.
    auto* again = window_.findChild<QInputDialog*>(QStringLiteral("LanguageDialog"));
    ASSERT_NE(again, nullptr);
    // The kept "de" comes back under its own name, as the entry that is offered first.
    EXPECT_EQ(again->textValue(), QStringLiteral("Deutsch"));
    // Rejecting leaves the kept setting as it was.
    again->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    choose(QStringLiteral("English"));
    EXPECT_EQ(ReadLanguageSetting(window_.ChProgINIFilename), "en");
    choose(QStringLiteral("The desktop's language"));
    // The desktop's language is kept as an empty setting.
    EXPECT_EQ(ReadLanguageSetting(window_.ChProgINIFilename), "");
}

TEST_F(HelpMenuTest, F1OpensTheManualOnceWithItsTextFocused) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    // The manual is not modal, so the editor stays usable while it is open.
    EXPECT_FALSE(manual->isModal());
    // The manual's first block is its title, set as a level-1 heading.
    const QTextBlock first = manual->Browser().document()->firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("Riri Zazoz Erozide: the manual"));
    EXPECT_EQ(first.blockFormat().headingLevel(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));
    // The browser has the focus at once, so keys scroll and search the manual without a click
    // first.
    EXPECT_EQ(QApplication::focusWidget(), &manual->Browser());

    // F1 again, from the editor, brings the same window forward.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    // The grid takes the focus, so the second F1 comes from the editor and not from the manual.
    window_.Grid().setFocus();
    // The help commands give back the same window, and the main window still has only one
    // ManualWindow child.
    EXPECT_EQ(OpenManualByKey(), manual);
    EXPECT_EQ(window_.findChildren<ManualWindow*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(manual));
}

TEST_F(HelpMenuTest, AManualLinkMovesToItsHeading) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    QTextBrowser& browser = manual->Browser();
    // The manual starts at its top, so any scroll shows that the link moved it.
    ASSERT_EQ(browser.verticalScrollBar()->value(), 0);
    // Emitting anchorClicked stands in for a click on a link to the heading.
    emit browser.anchorClicked(QUrl(QStringLiteral("#the-question-before-save")));
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    // The text cursor is placed on the heading's own block.
    EXPECT_EQ(browser.textCursor().block().text(), QStringLiteral("The question before Save"));
    // The whole manual is still shown: a link to a file outside it opens nothing.
    emit browser.anchorClicked(QUrl(QStringLiteral("safe-save.md")));
    // The first block is still the title, so the document was not replaced by the file the link
    // named.
    EXPECT_EQ(browser.document()->firstBlock().text(),
              QStringLiteral("Riri Zazoz Erozide: the manual"));
}

TEST_F(HelpMenuTest, FindByKeysSelectsEachMatchInTurnAndEscapeClosesTheField) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));
    QTextBrowser& browser = manual->Browser();

    // Ctrl+F shows the find field and gives it the keys.
    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(manual->FindField().isVisible());
    ASSERT_EQ(KeyTarget(), &manual->FindField());
    // The search ignores case: the selection is lowered before it is compared.
    Type("licence list");
    Press(Qt::Key_Return);
    ASSERT_TRUE(browser.textCursor().hasSelection());
    const int first = browser.textCursor().selectionStart();
    EXPECT_EQ(browser.textCursor().selectedText().toLower(), QStringLiteral("licence list"));
    // Return a second time selects the next match, further down the text.
    Press(Qt::Key_Return);
    const int second = browser.textCursor().selectionStart();
    EXPECT_GT(second, first);
    // F3 also finds again, and leaves the second match for another one.
    Press(Qt::Key_F3);
    EXPECT_NE(browser.textCursor().selectionStart(), second);
    EXPECT_EQ(browser.textCursor().selectedText().toLower(), QStringLiteral("licence list"));

    // Escape hides the field alone and gives the keys back to the browser.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(manual->FindField().isVisible());
    EXPECT_TRUE(manual->isVisible()) << "Escape in the field closes the field alone";
    EXPECT_EQ(KeyTarget(), &browser);
}

// Every fixed-pitch fragment of the document counts as code, and each must carry the whole family
// list from CodeFontFamilies in its order; at least one such fragment must be found.
TEST_F(HelpMenuTest, TheManualsCodeIsSetInAMonospaceFaceWithFallbacks) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    int code = 0;
    const QTextDocument& document = *manual->Browser().document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.fontFixedPitch()) {
                ++code;
                EXPECT_EQ(format.fontFamilies().toStringList(), CodeFontFamilies())
                    << it.fragment().text().toStdString();
            }
        }
    }
    EXPECT_GT(code, 0) << "the manual shows commands";
}

// The width each picture of the document is shown at, by its name.
std::map<QString, qreal> PictureWidths(const QTextDocument& document) {
    // Pictures are keyed by name, so a picture shown twice counts once, with its last width. The
    // value -1 marks a picture with no ImageWidth set, which is drawn at its own size.
    std::map<QString, qreal> widths;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
                widths[picture.name()] =
                    picture.hasProperty(QTextFormat::ImageWidth) ? picture.width() : -1;
            }
        }
    }
    return widths;
}

TEST_F(HelpMenuTest, TheManualsPicturesFitItsWidthAndAreNeverScaledUp) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    // A narrow window, 400 wide, gives room that the pictures must be fitted to.
    manual->resize(400, 500);
    QTextDocument& document = *manual->Browser().document();
    // The room is the viewport's width less the document's margin on both sides; a viewport of 380
    // with a margin of 4 leaves 372.
    const qreal room = manual->Browser().viewport()->width() - 2 * document.documentMargin();
    const std::map<QString, qreal> narrow = PictureWidths(document);
    ASSERT_FALSE(narrow.empty());
    for (const auto& [name, width] : narrow) {
        // A width above zero shows that a width was set, so the picture was scaled down; -1 would
        // fail here.
        EXPECT_GT(width, 0) << name.toStdString() << " is scaled down";
        EXPECT_LE(width, room) << name.toStdString();
    }

    // Wider than every picture: each at its own size.
    FitPictures(document, 100000);
    for (const auto& [name, width] : PictureWidths(document)) {
        EXPECT_EQ(width, -1) << name.toStdString() << " keeps its own width";
    }
}

TEST_F(HelpMenuTest, TheManualsPicturesAreBuiltIn) {
    ShowActive();
    ManualWindow* manual = OpenManualByKey();
    ASSERT_NE(manual, nullptr);
    for (const char* picture : {"gaps-plan-table.png", "row-marks-colour-blind.png"}) {
        // Each picture is asked for by its qrc URL; a value that is not null shows it is in the
        // built-in resources.
        const QVariant image = manual->Browser().document()->resource(
            QTextDocument::ImageResource,
            QUrl(QStringLiteral("qrc:/manual/") + QString::fromLatin1(picture)));
        EXPECT_FALSE(image.isNull()) << picture;
    }
}

} // namespace
} // namespace rze::testing
