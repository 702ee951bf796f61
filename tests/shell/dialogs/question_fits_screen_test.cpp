// The questions that list things, on a screen of 1280 x 900: however long the list, the dialog
// lies on the screen, its buttons are on it and the list scrolls.
#include "common/modal_answer.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/dialogs/unsaved_changes_question.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

// Every test of this program runs on one offscreen screen of 1280 x 900, whoever starts it. The
// platform's options are separated by ":", so the file's path carries no drive letter (under
// Wine a path from the root is taken on the current drive).
[[maybe_unused]] const bool kScreen =
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + RZE_SCREEN_CONFIG);

struct Fit {
    QRect available;
    QRect frame;
    std::vector<QRect> buttons;
    std::vector<QString> captions;
    bool list_scrolls = false;
};

// Measures the open question, then cancels it.
Fit MeasureAndCancel() {
    Fit fit;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        ADD_FAILURE() << "no question is open";
        return fit;
    }
    fit.available = dialog->screen()->availableGeometry();
    fit.frame = dialog->frameGeometry();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        fit.buttons.push_back(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        fit.captions.push_back(button->text());
    }
    const auto* list = dialog->findChild<QListView*>(QStringLiteral("Items"));
    fit.list_scrolls = list != nullptr && list->verticalScrollBar()->maximum() > 0 &&
                       list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    dialog->reject();
    return fit;
}

void ExpectFits(const Fit& fit) {
    EXPECT_EQ(fit.available.size(), QSize(1280, 900));
    EXPECT_TRUE(fit.available.contains(fit.frame))
        << "frame " << fit.frame.x() << "," << fit.frame.y() << " " << fit.frame.width() << "x"
        << fit.frame.height();
    EXPECT_EQ(fit.buttons.size(), 2U);
    for (std::size_t i = 0; i < fit.buttons.size(); ++i) {
        EXPECT_TRUE(fit.available.contains(fit.buttons[i])) << fit.captions[i].toStdString();
        EXPECT_TRUE(fit.captions[i].contains(QLatin1Char('&'))) << fit.captions[i].toStdString();
    }
    EXPECT_TRUE(fit.list_scrolls);
}

TEST(QuestionFitsScreen, EightyOneLicenceFindings) {
    QWidget parent;
    parent.setGeometry(100, 100, 535, 435);
    parent.show();
    DialogLicenceQuestions questions(&parent);
    QStringList findings;
    for (int i = 0; i < 81; ++i) {
        findings << QStringLiteral(
                        "M%1 462.%2: not on the licence (nearest 462.4750, 25.0 kHz away)")
                        .arg(i % 9 + 1)
                        .arg(1000 + i);
    }
    Fit fit;
    const ModalAnswer user([&] { fit = MeasureAndCancel(); });
    EXPECT_FALSE(questions.SaveWithFindings(findings));
    ExpectFits(fit);
}

TEST(QuestionFitsScreen, EveryRowLeftOut) {
    QWidget parent;
    parent.setGeometry(0, 0, 535, 435);
    parent.show();
    MessageBoxUnsavedChangesQuestion question(&parent, QStringLiteral("Ririzazozerozide"));
    // More rows than the table holds, so that the list is longer than the screen.
    std::vector<std::u16string> rows;
    for (int i = 1; i <= 81; ++i) {
        rows.push_back(u"Row " + QString::number(i).toStdU16String() +
                       u", \"abc\", is left out: not a number.");
    }
    Fit fit;
    const ModalAnswer user([&] { fit = MeasureAndCancel(); });
    EXPECT_FALSE(question.SaveWritingOtherwise(rows));
    ExpectFits(fit);
}

} // namespace
} // namespace rze::testing
