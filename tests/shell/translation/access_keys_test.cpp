// In every language the program has, and in English, no two items of the menu bar, of one menu or
// of one dialog share an access key: each key reaches one item.
#include "platform/qt/program_catalogues.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/translation/shown_texts.h"
#include "shell/translation/window_tour.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rze::testing {
namespace {

TEST(AccessKey, IsTheCharacterAfterASingleAmpersand) {
    const std::pair<const char*, char16_t> cases[] = {
        {"&Save", u's'}, {"Channel &width:", u'w'}, {"Save && &Close", u'c'}, {"Save && Close", 0},
        {"No key", 0},   {"Trailing &", 0},
    };
    for (const auto& [caption, key] : cases) {
        EXPECT_EQ(AccessKey(QString::fromLatin1(caption)), QChar(key)) << caption;
    }
    EXPECT_EQ(AccessKey(QStringLiteral("&Édition")), QChar(u'é'));
}

TEST(AccessKeyClashes, NameTheKeyAndItsCaptions) {
    EXPECT_EQ(AccessKeyClashes({QStringLiteral("&Save"), QStringLiteral("&Cancel"),
                                QStringLiteral("&select"), QStringLiteral("Close")}),
              QStringList{QStringLiteral("s: &Save, &select")});
    EXPECT_TRUE(AccessKeyClashes({QStringLiteral("&Save"), QStringLiteral("S&ave")}).isEmpty());
}

// A catalogue that gives Discard the key of Save.
class ClashingCatalogue final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source) == QStringLiteral("&Discard") ? QStringLiteral("&Scrap")
                                                                       : QString();
    }
};

TEST(AltShortcutCaptions, NameTheFixedAltKeysOfTheWindowAndNoOthers) {
    struct Shortcut {
        QKeySequence keys;
        const char* command;
    };
    const Shortcut shortcuts[] = {
        {QKeySequence(Qt::ALT | Qt::Key_U), "USA &Standard"},
        {QKeySequence(Qt::ALT | Qt::Key_5), "Five"},
        {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_U), "Shifted"},
        {QKeySequence(Qt::CTRL | Qt::Key_U), "Control"},
        {QKeySequence(Qt::ALT | Qt::Key_F4), "Function key"},
        {QKeySequence(Qt::ALT | Qt::Key_Left), "Arrow"},
    };
    QWidget window;
    for (const Shortcut& shortcut : shortcuts) {
        (new QAction(QString::fromUtf8(shortcut.command), &window))->setShortcut(shortcut.keys);
    }
    const QStringList captions = AltShortcutCaptions(window);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Alt+&U (USA &Standard)"),
                                     QStringLiteral("Alt+&5 (Five)")}));
    // A menu that takes such a key clashes with it.
    EXPECT_EQ(AccessKeyClashes(QStringList{QStringLiteral("Aj&uda")} + captions),
              QStringList{QStringLiteral("u: Aj&uda, Alt+&U (USA &Standard)")});
}

TEST(AccessKeyCaptions, ShowAClashThatACatalogueMakes) {
    QWidget parent;
    ClashingCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    // The news of the language reach the widgets first, as at the program's start: a message box
    // told of it later puts back Qt's own captions.
    QCoreApplication::processEvents();
    QStringList clashes;
    {
        const auto box = MakeUnsavedChangesBox(QStringLiteral("Title"), u"gaps.cfg", &parent);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        clashes = AccessKeyClashes(AccessKeyCaptions(*box));
    }
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(clashes, QStringList{QStringLiteral("s: &Save, &Scrap")});
}

void ExpectNoClash(const QStringList& captions, const std::string& where) {
    const QStringList clashes = AccessKeyClashes(captions);
    EXPECT_TRUE(clashes.isEmpty())
        << where << ": " << clashes.join(QStringLiteral("; ")).toStdString();
}

QStringList Captions(const QList<QAction*>& items) {
    QStringList captions;
    for (const QAction* item : items) {
        if (item->isVisible() && !item->isSeparator()) {
            captions << item->text();
        }
    }
    return captions;
}

void ExpectNoClashInMenus(const QList<QAction*>& items, const std::string& where) {
    ExpectNoClash(Captions(items), where);
    for (const QAction* item : items) {
        if (item->isVisible() && item->menu() != nullptr) {
            ExpectNoClashInMenus(item->menu()->actions(),
                                 where + " > " + item->text().toStdString());
        }
    }
}

class AccessKeysTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AccessKeysTest, AreOneAnItemInEachMenuAndDialog) {
    // English is the program without a catalogue.
    const auto catalogues = std::make_unique<ProgramCatalogues>(GetParam());
    ASSERT_EQ(catalogues->Language(), GetParam());
    catalogues->Install();
    {
        TourWindow tour;
        tour.Prepare();
        QMenuBar& bar = *tour.window.menuBar();
        // The menu bar's keys, the window's own and its fixed Alt shortcuts are pressed with Alt
        // alike: a key two of them share runs neither.
        ExpectNoClash(Captions(bar.actions()) + AccessKeyCaptions(tour.window) +
                          AltShortcutCaptions(tour.window),
                      "menu bar");
        for (const QAction* menu : bar.actions()) {
            ExpectNoClashInMenus(menu->menu()->actions(), menu->text().toStdString());
        }
        for (const TourStop& stop : DialogTour()) {
            stop.open(tour, [&](QWidget& shown) {
                ExpectNoClash(AccessKeyCaptions(shown),
                              stop.name + std::string(": ") + shown.windowTitle().toStdString());
            });
        }
    }
}

std::vector<std::string> EveryLanguage() {
    std::vector<std::string> languages = {""};
    for (const std::string& language : ProgramCatalogues::Languages()) {
        languages.push_back(language);
    }
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, AccessKeysTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

// Each language's catalogues leave with it: the next one, and every other test, starts from
// English.
TEST(ProgramCataloguesInTests, LeaveEnglishBehind) {
    EXPECT_FALSE(ProgramCatalogues::Languages().empty());
    for (const std::string& language : ProgramCatalogues::Languages()) {
        {
            ProgramCatalogues catalogues(language);
            catalogues.Install();
        }
        EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"))
            << language;
        EXPECT_EQ(Say(RZE_PHRASE("VersionInfo", "Ver: %1"), {u"1"}), u"Ver: 1") << language;
    }
}

} // namespace
} // namespace rze::testing
