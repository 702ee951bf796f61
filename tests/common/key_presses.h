#pragma once

#include "shell/table/channel_grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <string>

// Keys sent as a keyboard sends them, and the control they reach, for the tests that work the
// editor by keys alone.
namespace rze::testing {

// What the user sees as the control with the focus: a button by its caption, a field of a form
// by its label, the table's cell editor as "table cell", a control without either by its kind.
inline QString FocusName(QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("nothing");
    }
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<const ChannelGridView*>(up) != nullptr) {
            return QStringLiteral("table cell");
        }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (widget->parentWidget() != nullptr) {
        if (auto* form = qobject_cast<QFormLayout*>(widget->parentWidget()->layout())) {
            if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(widget))) {
                return label->text();
            }
        }
    }
    if (qobject_cast<const QTabBar*>(widget) != nullptr) {
        return QStringLiteral("page tabs");
    }
    if (!widget->objectName().isEmpty()) {
        return widget->objectName();
    }
    if (qobject_cast<const QGraphicsView*>(widget) != nullptr) {
        return QStringLiteral("page view");
    }
    if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr) {
        return QStringLiteral("text box");
    }
    if (qobject_cast<const QComboBox*>(widget) != nullptr) {
        return QStringLiteral("combo box");
    }
    if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
        return QStringLiteral("line edit");
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

// A key as a keyboard sends it ("Shift+Tab" arrives as Backtab), or "type:" and text typed.
inline void PressKeys(const std::string& keys) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    if (keys.starts_with("type:")) {
        QTest::keyClicks(target, QString::fromStdString(keys.substr(5)));
        return;
    }
    const QKeyCombination key = QKeySequence(QString::fromStdString(keys))[0];
    const Qt::Key code = key.key() == Qt::Key_Tab && key.keyboardModifiers() & Qt::ShiftModifier
                             ? Qt::Key_Backtab
                             : key.key();
    QTest::keyClick(target, code, key.keyboardModifiers());
}

} // namespace rze::testing
