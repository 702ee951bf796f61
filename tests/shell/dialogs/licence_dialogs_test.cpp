// The licence check's own dialogs, answered from inside their modal loops as a user would.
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
    const auto chosen = questions.BandAndRaster({u"list.csv", u"", u"400-470", u"12.5", u"25"});
    EXPECT_EQ(shown_band, QStringLiteral("400-470"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (LicenceSettings{u"list.csv", u"", u"403-473", u"6.25", u""}));
}

TEST(LicenceDialogs, BandAndRasterCancelled) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    const ModalAnswer user([&] {
        QApplication::activeModalWidget()
            ->findChild<QDialogButtonBox*>()
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    EXPECT_FALSE(questions.BandAndRaster({}).has_value());
}

TEST(LicenceDialogs, SaveWithFindingsListsThemAndCancelIsTheDefault) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    for (const bool save : {true, false}) {
        QString listed;
        bool cancel_default = false;
        const ModalAnswer user([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            const auto* list = box->findChild<QListView*>(QStringLiteral("Items"));
            ASSERT_NE(list, nullptr);
            QStringList lines;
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
    const QStringList licences{QStringLiteral("Us Survey Ltd, licence 1000001: 1 frequency"),
                               QStringLiteral("Other Co, licence 2000002: 2 frequencies")};
    for (const bool accept : {true, false}) {
        QStringList offered;
        const ModalAnswer user([&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(licences[1]);
            accept ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(questions.ChooseLicence(QStringLiteral("register.csv"), licences),
                  accept ? std::optional<int>(1) : std::nullopt);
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
        offered = dialog->textValue();
        dialog->setTextValue(QStringLiteral(" WQZZ123 "));
        dialog->accept();
    });
    EXPECT_EQ(questions.CallSign(QStringLiteral("FR.dat"), QStringLiteral("KA9XYZ")),
              QStringLiteral("WQZZ123"));
    EXPECT_EQ(offered, QStringLiteral("KA9XYZ"));
}

} // namespace
} // namespace rze::testing
