// The licence check's own dialogs, answered from inside their modal loops as a user would.
#include "common/locale_fixture.h"
#include "common/modal_answer.h"
#include "shell/dialogs/licence_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace rze::testing {
namespace {

TEST(LicenceDialogs, BandAndRasterGivesWhatWasChosen) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    QString shown_band;
    const ModalAnswer user([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* band = dialog->findChild<QLineEdit*>();
        shown_band = band->text();
        band->setText(QStringLiteral(" 403-473 "));
        const QList<QComboBox*> boxes = dialog->findChildren<QComboBox*>();
        ASSERT_EQ(boxes.size(), 2);
        boxes[0]->setCurrentIndex(boxes[0]->findData(QStringLiteral("6.25")));
        boxes[1]->setCurrentIndex(0); // none
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // BandAndRaster takes the settings in the file's form, and the answer above ran inside its
    // dialog. Worked through: {"list.csv", "", "400-470", "12.5", "25"} shows "400-470", then
    // comes back as {"list.csv", "", "403-473", "6.25", ""}: the band is trimmed of its spaces,
    // the raster is the item whose data is "6.25", and index 0 of the second box empties the last
    // field. The first two fields pass through as given.
    const auto chosen = questions.BandAndRaster({u"list.csv", u"", u"400-470", u"12.5", u"25"});
    EXPECT_EQ(shown_band, QStringLiteral("400-470"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (LicenceSettings{u"list.csv", u"", u"403-473", u"6.25", u""}));
}

// The band is shown and typed in the locale's form, "." taken as well, and kept in the file's;
// a mark that may group thousands is refused with what to write instead.
struct TypedBand {
    // Used only by PrintTo, to tell the cases apart in gtest's output.
    const char* locale;
    // Installed for the whole test by the fixture below, so that the dialog shows and reads the
    // band with these marks.
    NumberSeparators separators;
    QString shown_band;   // "403.5-470" kept
    QString shown_raster; // "6.25" kept
    // The text put into the band field before Ok is pressed.
    QString typed;
    std::optional<std::u16string> kept; // nullopt: refused with `refusal`
    QString refusal;
};

// gtest calls this to print a case in failure messages and test names: the locale and the typed
// band, such as "de 403.125-470".
void PrintTo(const TypedBand& c, std::ostream* out) {
    *out << c.locale << " " << c.typed.toStdString();
}

class BandTypedTest : public ::testing::TestWithParam<TypedBand> {
private:
    // Initialised from GetParam() when the fixture is built, so the separators are in place before
    // the test body makes the dialog. They stay in place for the fixture's lifetime.
    testing::ScopedNumberSeparators separators_{GetParam().separators};
};

TEST_P(BandTypedTest, InTheLocalesForm) {
    const TypedBand& c = GetParam();
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    QString shown_band;
    QString shown_raster;
    QString refusal;
    // A second answer, armed only for cases that expect a refusal. It takes the message box that
    // Ok raises over the band dialog.
    ModalAnswer refused;
    const ModalAnswer user([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* band = dialog->findChild<QLineEdit*>();
        shown_band = band->text();
        shown_raster = dialog->findChildren<QComboBox*>()[0]->currentText();
        band->setText(c.typed);
        if (!c.kept) {
            // Posted before the click because the click opens the refusal modally and does not
            // return until the box is closed. The posted answer records the box's text and closes
            // it from inside that loop.
            refused.Post([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                refusal = box->text();
                box->done(QMessageBox::Ok);
            });
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // A refused band leaves the dialog open, so rejecting it is what ends BandAndRaster. It
        // then returns nullopt, as the case's empty `kept` expects.
        if (!c.kept) {
            qobject_cast<QDialog*>(dialog)->reject();
        }
    });
    // The band and raster are given in the file's form. With German separators they are shown as
    // "403,5-470" and "6,25 kHz".
    const auto chosen = questions.BandAndRaster({u"", u"", u"403.5-470", u"6.25", u""});
    EXPECT_EQ(shown_band, c.shown_band);
    EXPECT_EQ(shown_raster, c.shown_raster);
    EXPECT_EQ(refusal, c.refusal);
    // A refused case must give nothing. Every other case gives its band back in the file's form:
    // in German, typing "403,125-470" keeps "403.125-470".
    ASSERT_EQ(chosen.has_value(), c.kept.has_value());
    if (chosen) {
        EXPECT_EQ(chosen->band, *c.kept);
    }
}

// The German mark for decimals is "," and for thousands "."; the English marks are the other way
// round. This matches the de cases showing 403.5 as "403,5".
constexpr NumberSeparators kGerman{u',', u'.'};
constexpr NumberSeparators kEnglish{u'.', u','};

// In German, "403.5" is kept but "403.125" is refused: three digits after the "." could be a
// thousands group. In English, "403,5" is refused. "403-" lacks its high end and gets the message
// about the LOW-HIGH form instead.
INSTANTIATE_TEST_SUITE_P(
    Locales, BandTypedTest,
    ::testing::Values(
        TypedBand{"de", kGerman, "403,5-470", "6,25 kHz", "403,125-470", u"403.125-470", ""},
        TypedBand{"de", kGerman, "403,5-470", "6,25 kHz", "403.5-470", u"403.5-470", ""},
        TypedBand{"de", kGerman, "403,5-470", "6,25 kHz", "403.125-470", std::nullopt,
                  "In 403.125-470, \".\" may group thousands or mark decimals: write the band "
                  "without thousands separators and its decimals with \",\", such as 403,5-473."},
        TypedBand{"en", kEnglish, "403.5-470", "6.25 kHz", "403.5-470", u"403.5-470", ""},
        TypedBand{"en", kEnglish, "403.5-470", "6.25 kHz", "403,5-470", std::nullopt,
                  "In 403,5-470, \",\" may group thousands or mark decimals: write the band "
                  "without thousands separators and its decimals with \".\", such as 403.5-473."},
        TypedBand{"en", kEnglish, "403.5-470", "6.25 kHz", "403-", std::nullopt,
                  "The band is LOW-HIGH in MHz, such as 403-473."}));

TEST(LicenceDialogs, BandAndRasterCancelled) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    const ModalAnswer user([&] {
        QApplication::activeModalWidget()
            ->findChild<QDialogButtonBox*>()
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    // Empty settings are enough: Cancel gives nullopt whatever was shown.
    EXPECT_FALSE(questions.BandAndRaster({}).has_value());
}

TEST(LicenceDialogs, SaveWithFindingsListsThemAndCancelIsTheDefault) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    // The same questions object asks twice, with a fresh answer each time. GoOn must give true and
    // Cancel false, while the list and the Cancel default stay the same.
    for (const bool save : {true, false}) {
        QString listed;
        bool cancel_default = false;
        const ModalAnswer user([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            const auto* list = box->findChild<QListView*>(QStringLiteral("Items"));
            ASSERT_NE(list, nullptr);
            QStringList lines;
            // The findings are read back from the list's model in row order and joined with
            // newlines, so a missing, extra or reordered finding fails the comparison below.
            for (int i = 0; i < list->model()->rowCount(); ++i) {
                lines << list->model()->index(i, 0).data().toString();
            }
            listed = lines.join(QLatin1Char('\n'));
            auto* cancel = box->findChild<QPushButton*>(QStringLiteral("Cancel"));
            cancel_default = cancel->isDefault();
            (save ? box->findChild<QPushButton*>(QStringLiteral("GoOn")) : cancel)->click();
        });
        EXPECT_EQ(questions.SaveWithFindings({QStringLiteral("M3 462.5000: not on the licence"),
                                              QStringLiteral("M5 464.5500: not on the licence")}),
                  save);
        EXPECT_EQ(listed, QStringLiteral("M3 462.5000: not on the licence\nM5 464.5500: not on "
                                         "the licence"));
        EXPECT_TRUE(cancel_default);
    }
}

// The question before a Save the check cannot vouch for: its text, the findings under it, and
// Cancel the default, so that Enter never saves an unchecked plan.
TEST(LicenceDialogs, SaveAllTheSameSaysWhyAndCancelIsTheDefault) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    // The reason must appear in one of the dialog's labels. The answer gathers the text of every
    // label, since the test does not rely on which label holds it.
    const QString why = QStringLiteral("The plan was not checked against the licence: licence.csv "
                                       "could not be read (File not found).");
    for (const bool save : {true, false}) {
        QString text;
        int listed = -1;
        bool cancel_default = false;
        const ModalAnswer user([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                text += label->text() + QLatin1Char('\n');
            }
            // One finding is passed, so the list below the reason must hold one row.
            listed = box->findChild<QListView*>(QStringLiteral("Items"))->model()->rowCount();
            auto* cancel = box->findChild<QPushButton*>(QStringLiteral("Cancel"));
            cancel_default = cancel->isDefault();
            (save ? box->findChild<QPushButton*>(QStringLiteral("GoOn")) : cancel)->click();
        });
        EXPECT_EQ(
            questions.SaveAllTheSame(
                why, {QStringLiteral("M5 464.5500: outside the band 403.0000 to 464.5000 MHz")}),
            save);
        EXPECT_TRUE(text.contains(why)) << text.toStdString();
        EXPECT_EQ(listed, 1);
        EXPECT_TRUE(cancel_default);
    }
}

TEST(LicenceDialogs, ChooseLicenceGivesTheOneChosen) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    // ChooseLicence offers these texts in a combo box and gives back the index of the one chosen.
    const QStringList licences{QStringLiteral("Us Survey Ltd, licence 1000001: 1 frequency"),
                               QStringLiteral("Other Co, licence 2000002: 2 frequencies")};
    for (const bool accept : {true, false}) {
        QStringList offered;
        const ModalAnswer user([&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->comboBoxItems();
            // Choosing the second text must give index 1 on accept. Rejecting must give nullopt
            // even though a text was chosen.
            dialog->setTextValue(licences[1]);
            accept ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(questions.ChooseLicence(QStringLiteral("register.csv"), licences),
                  accept ? std::optional<int>(1) : std::nullopt);
        // The texts must be offered as given, in the same order.
        EXPECT_EQ(offered, licences);
    }
}

TEST(LicenceDialogs, CallSignOffersTheLastOne) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    QString offered;
    const ModalAnswer user([&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The text field starts with the last call sign, passed as CallSign's second argument.
        offered = dialog->textValue();
        dialog->setTextValue(QStringLiteral(" WQZZ123 "));
        dialog->accept();
    });
    // The surrounding spaces typed in the field are trimmed from the result.
    EXPECT_EQ(questions.CallSign(QStringLiteral("FR.dat"), QStringLiteral("KA9XYZ")),
              QStringLiteral("WQZZ123"));
    EXPECT_EQ(offered, QStringLiteral("KA9XYZ"));
}

} // namespace
} // namespace rze::testing
