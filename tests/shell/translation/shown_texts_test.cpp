// The checks of the shown texts find what they are for: a text cut off by each kind of widget.
#include "shell/translation/shown_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace rze::testing {
namespace {

// Three widgets are too small for the caption: a 40-px button, a 40-px one-line label, and a
// wrapped label only 10 px high. The "Fits" label has plenty of room.
TEST(TextsCutOff, AreTheTextsWithTooLittleRoom) {
    QWidget window;
    const QString text = QStringLiteral("A caption longer than the room it has");
    auto* narrow_button = new QPushButton(text, &window);
    narrow_button->setGeometry(0, 0, 40, 25);
    auto* narrow_label = new QLabel(text, &window);
    narrow_label->setGeometry(0, 30, 40, 20);
    auto* low_label = new QLabel(text, &window);
    low_label->setWordWrap(true);
    low_label->setGeometry(0, 60, 60, 10);
    auto* wide_label = new QLabel(QStringLiteral("Fits"), &window);
    wide_label->setGeometry(0, 80, 200, 30);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::vector<ShownText> cut = TextsCutOff(window);
    // Exactly those three are reported, each with the long caption. The window itself is not a
    // checked class.
    ASSERT_EQ(cut.size(), 3U);
    for (const ShownText& shown : cut) {
        EXPECT_EQ(shown.text, text) << shown.where.toStdString();
    }
}

TEST(OutsideBrackets, KeepsWhatNoBracketHolds) {
    // Nested brackets vanish as a whole, and a "]" with nothing open is kept.
    EXPECT_EQ(OutsideBrackets(QStringLiteral("a [b [c] d] e]")), QStringLiteral("a  e]"));
    EXPECT_EQ(OutsideBrackets(QStringLiteral("[x]")), QString());
}

} // namespace
} // namespace rze::testing
