// The licensing warning: its exact text line by line, its button, sizes and anchors, and how it
// closes.
#include "common/modal_answer.h"
#include "shell/dialogs/warning_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>

namespace rze::testing {
namespace {

// The text as the user must read it, spaces included. Lines 23 and 24 hold U+2018, U+201C,
// U+201D and U+2019.
const char* const kExpectedLines[27] = {
    "Warning:",
    "",
    "The Riri receiver has a UHF radio capable of broadcasting digital data.",
    "",
    "A valid, unexpired FCC license is required for Transmit operation.",
    "",
    "You are responsible for only programming frequencies into the Oru receiver that the",
    "operator is licensed to use.",
    "",
    "Here is checklist for legal operation:",
    "",
    " o Obtain a valid FCC License.",
    " o Verify the frequency tables match your license.",
    " o Add the FCC ID to the internal radios so that they can properly broadcast your ",
    "       license in Morse Code every 15 minutes.",
    " o Put a label on devices with the FCC License ID.",
    " o Keep a copy of the FCC License with the transmitting devices at all times when",
    "       they are in use.",
    "",
    "By continuing you agree that you understand the FCC requirements for use and that the ",
    "penalty for misuse is very high:",
    "",
    "    In January 2020, the \xE2\x80\x98Preventing Illegal Radio Abuse Through Enforcement "
    "Act, or",
    "    \xE2\x80\x9CPIRATE\xE2\x80\x9D Act (S.1228)\xE2\x80\x99 was signed raising the penalty "
    "for non-compliance to ",
    "    $100,000 per day with a $2,000,000 maximum.",
    "",
    "",
};

// Each block of the memo's document is one line. The 27 expected lines include the two empty lines
// at the end, and a failure reports the line from 1.
TEST(WarningDialog, HoldsTheTwentySevenLinesExactly) {
    TfWarning dialog;
    const QTextDocument& text = *dialog.Memo->document();
    ASSERT_EQ(text.blockCount(), 27);
    QTextBlock block = text.firstBlock();
    for (int line = 0; line < 27; ++line, block = block.next()) {
        EXPECT_EQ(block.text(), QString::fromUtf8(kExpectedLines[line])) << "line " << line + 1;
    }
    // Only the four quotation marks are not ASCII.
    int non_ascii = 0;
    // Counts every character above 127 in the whole text.
    for (const QChar c : text.toPlainText()) {
        non_ascii += c.unicode() > 127 ? 1 : 0;
    }
    EXPECT_EQ(non_ascii, 4);
}

TEST(WarningDialog, CaptionButtonAndTextBoxAsLaidOut) {
    TfWarning dialog;
    EXPECT_EQ(dialog.windowTitle(), "FCC Warning");
    // Memo and button sizes add up as laid out: the memo ends 28 pixels above the bottom. The 136
    // by 25 button sits one pixel in from the right and bottom edges: 473-137=336 and 394-26=368.
    EXPECT_EQ(dialog.size(), QSize(473, 394));
    EXPECT_EQ(dialog.Memo->geometry(), QRect(0, 0, 473, 366));
    EXPECT_EQ(dialog.BitBtn1->geometry(), QRect(336, 368, 136, 25));
    EXPECT_EQ(dialog.BitBtn1->text(), "I Agree!");
    EXPECT_TRUE(dialog.BitBtn1->isDefault());
    EXPECT_FALSE(dialog.BitBtn1->icon().pixmap(16, 16).isNull());
    EXPECT_EQ(dialog.Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Editable, but with no scroll bars either way; long lines wrap at the widget's width.
    EXPECT_FALSE(dialog.Memo->isReadOnly());
    EXPECT_EQ(dialog.Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dialog.Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST(WarningDialog, TextFillsAboveTheButtonWhichKeepsToTheBottomRightCorner) {
    TfWarning dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The same offsets hold after any resize. At 700x550 the memo is 700x522 and the button is at
    // 563,524; at 300x200 they are 300x172 and 163,174.
    for (const QSize size : {QSize(700, 550), QSize(300, 200)}) {
        dialog.resize(size);
        EXPECT_EQ(dialog.Memo->geometry(), QRect(0, 0, size.width(), size.height() - 28));
        EXPECT_EQ(dialog.BitBtn1->geometry(),
                  QRect(size.width() - 137, size.height() - 26, 136, 25));
    }
}

TEST(WarningDialog, OpensCentredWithTheFocusOnTheButton) {
    TfWarning dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Focus starts on the button, so Enter or Space answers it at once.
    EXPECT_EQ(QApplication::focusWidget(), dialog.BitBtn1);
    const QRect work_area = dialog.screen()->availableGeometry();
    // The centres may differ by up to 2 pixels, summed over both axes, to allow for rounding.
    EXPECT_LE((dialog.frameGeometry().center() - work_area.center()).manhattanLength(), 2);
}

TEST(WarningDialog, EscapeDoesNotCloseIt) {
    TfWarning dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Escape is sent to both the memo and the button, and neither press closes the dialog.
    QTest::keyClick(dialog.Memo, Qt::Key_Escape);
    QTest::keyClick(dialog.BitBtn1, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

// The modal show returns Rejected however the dialog is closed; start-up does not look at it.
TEST(WarningDialog, ButtonEnterAndCloseBoxAllEndTheModalShowAlike) {
    // Four ways to close, each tried on a fresh dialog.
    const struct {
        const char* name;
        std::function<void(TfWarning&)> close;
    } closers[] = {
        {"button",
         [](TfWarning& d) {
             d.BitBtn1->click();
         }},
        {"Enter",
         [](TfWarning& d) {
             QTest::keyClick(d.BitBtn1, Qt::Key_Return);
         }},
        {"Space",
         [](TfWarning& d) {
             QTest::keyClick(d.BitBtn1, Qt::Key_Space);
         }},
        {"close box",
         [](TfWarning& d) {
             d.close();
         }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        TfWarning dialog;
        // While exec blocks, ModalAnswer runs the closer. exec then returns Rejected for every
        // closer, the button click included, and leaves the dialog hidden.
        const ModalAnswer user([&] { close(dialog); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace rze::testing
