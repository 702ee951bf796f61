// Every text of the editor's windows and dialogs, with a pseudo catalogue installed that brackets
// each marked text and makes it a third longer: a text shown without brackets was never marked
// for translation, and a text cut off would be cut off in a longer language too.
#include "base/phrase.h"
#include "common/command_names.h"
#include "platform/qt/program_catalogues.h"
#include "shell/translation/shown_texts.h"
#include "shell/translation/window_tour.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace rze::testing {
namespace {

// The pseudo catalogue of the program's texts, for tr() and for Say.
class PseudoCatalogue final : public Catalogue {
public:
    PseudoCatalogue() { loaded_ = program_.load(QStringLiteral(RZE_PSEUDO_CATALOGUE)); }
    bool Loaded() const { return loaded_; }
    QTranslator& Translator() { return program_; }

    std::u16string Find(const char* context, const char* source, const char* disambiguation,
                        int n) const override {
        return program_.translate(context, source, disambiguation, n).toStdU16String();
    }

private:
    QTranslator program_;
    bool loaded_ = false;
};

// Qt's own texts (standard buttons) in brackets wherever Qt's catalogue of a language translates
// them: the program shows them translated by Qt then.
class PseudoQtTexts final : public QTranslator {
public:
    PseudoQtTexts() {
        loaded_ = qt_.load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    bool Loaded() const { return loaded_; }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (qt_.translate(context, source, disambiguation, n).isEmpty()) {
            return {};
        }
        const QString text = QString::fromUtf8(source);
        return u'[' + text + QString((text.size() + 2) / 3, u'~') + u']';
    }

private:
    QTranslator qt_;
    bool loaded_ = false;
};

// Both catalogues installed for as long as the object lives; English again after it.
class PseudoLanguage {
public:
    PseudoLanguage() {
        EXPECT_TRUE(catalogue_.Loaded()) << RZE_PSEUDO_CATALOGUE;
        EXPECT_TRUE(qt_texts_.Loaded()) << "Qt's German catalogue is not installed";
        QCoreApplication::installTranslator(&qt_texts_);
        QCoreApplication::installTranslator(&catalogue_.Translator());
        UseCatalogue(&catalogue_);
    }
    ~PseudoLanguage() {
        UseCatalogue(nullptr);
        QCoreApplication::removeTranslator(&catalogue_.Translator());
        QCoreApplication::removeTranslator(&qt_texts_);
    }
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

private:
    PseudoCatalogue catalogue_;
    PseudoQtTexts qt_texts_;
};

// Channel names ("M3") and the table's row labels (" CH 03") read the same in every language, as
// do frequencies and counts.
const QRegularExpression kChannelName(QStringLiteral("\\b([LMH][1-9]|CH \\d\\d)\\b"));

// Every language is named in its own words in the list of languages.
QStringList LanguageNames() {
    QStringList names = {QStringLiteral("English")};
    for (const std::string& language : ProgramCatalogues::Languages()) {
        const QLocale locale(QString::fromStdString(language));
        names << locale.nativeLanguageName() << locale.nativeTerritoryName();
    }
    return names;
}

QString Untranslated(const QString& text, const QStringList& values) {
    QString outside = OutsideBrackets(text);
    for (const QString& value : values) {
        outside.replace(value, QStringLiteral(" "));
    }
    outside.replace(kChannelName, QStringLiteral(" "));
    for (const QChar c : outside) {
        if (c.isLetter()) {
            return outside.simplified();
        }
    }
    return {};
}

class PseudoTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        language_ = std::make_unique<PseudoLanguage>();
        tour_ = std::make_unique<TourWindow>();
        tour_->Prepare();
    }
    void TearDown() override {
        tour_.reset();
        language_.reset();
    }

    // Fails for each text shown untranslated, values that read the same in every language aside.
    void ExpectTranslated(const std::vector<ShownText>& texts) {
        // The maker's name, and the names of the languages, are the same in every language.
        const QStringList values =
            tour_->UntranslatedValues() + LanguageNames() + QStringList{QStringLiteral("Vessik")};
        for (const ShownText& shown : texts) {
            const QString rest = Untranslated(shown.text, values);
            EXPECT_TRUE(rest.isEmpty())
                << "not translated: \"" << rest.toStdString() << "\" in \""
                << shown.text.toStdString() << "\" at " << shown.where.toStdString();
        }
    }
    static void ExpectNotCutOff(const QWidget& window) {
        for (const ShownText& cut : TextsCutOff(window)) {
            ADD_FAILURE() << "cut off: \"" << cut.text.toStdString() << "\" at "
                          << cut.where.toStdString();
        }
    }

    std::unique_ptr<PseudoLanguage> language_;
    std::unique_ptr<TourWindow> tour_;
};

TEST_F(PseudoTranslationTest, TheMainWindowAtItsFirstAndItsSmallestSize) {
    TfRiri_UHF_Radio& window = tour_->window;
    auto& pages = *window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    const QSize first = window.size();
    for (const QSize size : {first, QSize(TfRiri_UHF_Radio::kMinimumOuterWidth,
                                          TfRiri_UHF_Radio::kMinimumOuterHeight)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        window.resize(size);
        for (const int page : {0, 1}) {
            pages.setCurrentIndex(page);
            QTest::qWait(10);
            ExpectTranslated(TextsShown(window));
            ExpectTranslated(TextsSpoken(window));
            ExpectNotCutOff(window);
        }
        ExpectTranslated(MenuTexts(*window.menuBar()));
    }
}

// The status line says what each command did, the Log lists what it found, the error box what
// stopped it: each in the language too.
TEST_F(PseudoTranslationTest, WhatEachEditCommandSays) {
    TfRiri_UHF_Radio& window = tour_->window;
    // A value that is no frequency, for the import's note.
    tour_->clipboard_.text = u"462.5500\r\n462.55x\r\n";
    QList<QAction*> items = {tour_->Item("Import1")};
    items += window.menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"))->actions();
    for (QAction* item : items) {
        if (item->isSeparator() || !item->isEnabled()) {
            continue;
        }
        SCOPED_TRACE(item->objectName().toStdString());
        RunCommandNamed(window, item->objectName().toLatin1().constData());
        ExpectTranslated(TextsShown(window));
        for (const QString& error : tour_->errors_.shown) {
            ExpectTranslated({{QStringLiteral("error box"), error}});
        }
        tour_->errors_.shown.clear();
    }
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    ExpectTranslated(TextsShown(window));
}

TEST_F(PseudoTranslationTest, EveryDialog) {
    for (const TourStop& stop : DialogTour()) {
        SCOPED_TRACE(stop.name);
        bool visited = false;
        stop.open(*tour_, [&](QWidget& shown) {
            visited = true;
            ExpectTranslated(TextsShown(shown));
            ExpectTranslated(TextsSpoken(shown));
            ExpectNotCutOff(shown);
        });
        EXPECT_TRUE(visited);
    }
}

// The catalogues are gone once the test is over: the other tests read English.
TEST(Untranslated, IsWhatLiesOutsideTheBracketsBesidesValues) {
    const QStringList values = {QStringLiteral("gaps.cfg"), QStringLiteral("Riri Zazoz Erozide")};
    const std::pair<const char*, const char*> cases[] = {
        {"[&Sávé~~]", ""},
        {"Cancel", "Cancel"},
        {"[Śávé~~] Close", "Close"},
        {"Riri Zazoz Erozide ([Vér: 1.2~~])[*]", ""},
        {"[[1 óf 3 çháññélś~~~] (gaps.cfg)~~]", ""},
        {"  M3 462.5500: [ñót óñ thé líçéñçé~~~]", ""},
        {" CH 07", ""},
        {"&1 gaps.cfg", ""},
        {"M3 kHz", "kHz"},
    };
    for (const auto& [text, rest] : cases) {
        EXPECT_EQ(Untranslated(QString::fromUtf8(text), values), QString::fromUtf8(rest)) << text;
    }
}

TEST(PseudoLanguage, LeavesEnglishBehind) {
    {
        const PseudoLanguage pseudo;
        EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("[&Fílé~~]"));
        EXPECT_EQ(Say(RZE_PHRASE("VersionInfo", "Ver: %1"), {u"1"}), u"[Vér: 1~~~]");
    }
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(Say(RZE_PHRASE("VersionInfo", "Ver: %1"), {u"1"}), u"Ver: 1");
}

} // namespace
} // namespace rze::testing
