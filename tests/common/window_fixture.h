#pragma once

#include "channel_plan/channel_table.h"
#include "common/fake_services.h"
#include "shell/table/channel_grid_view.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace rze::testing {

// The real main window with stand-ins for the file dialogs, the error box and the clipboard.
// The labels are written as start-up writes them.
// Its parts are public so that tables of cases can arrange and check the window.
class WindowTest : public ::testing::Test, public FakeWindowServices {
public:
    WindowTest() : window_({dialogs_, errors_, clipboard_, &SystemFileOps(), nullptr, &question_}) {
        WriteLabels(window_.Cells());
    }

    // Shows the window as the active window with the table focused, so the cell editor is open.
    void ShowActive() {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        window_.Grid().setFocus();
        ASSERT_NE(window_.Grid().OpenEditor(), nullptr);
    }

    std::u16string Row(int row) { return RowText(window_.Cells(), row); }

    void SetRows(std::initializer_list<std::pair<int, std::u16string>> rows) {
        for (const auto& [row, text] : rows) {
            SetRowText(window_.Cells(), row, text);
        }
    }

    void FillRows(int first, int last, const std::u16string& prefix) {
        for (int row = first; row <= last; ++row) {
            SetRowText(window_.Cells(), row, prefix + QString::number(row).toStdU16String());
        }
    }

    QAction* Item(const char* name) { return window_.findChild<QAction*>(QString(name)); }

    QTabWidget& Pages() { return *window_.findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

    // The widget that gets the keys now.
    static QWidget* KeyTarget() { return QApplication::focusWidget(); }

    // Keys go to whatever has the focus, as the user's would.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(KeyTarget(), text); }
    int CurrentRow() { return window_.Cells().CurrentRow(); }

    // The cell editor open now.
    QLineEdit& Editor() {
        QLineEdit* editor = window_.Grid().OpenEditor();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    TfRiri_UHF_Radio window_;
};

// The window with a temporary folder for the files that its dialogs name.
class WindowFileTest : public WindowTest {
public:
    // A file in the folder, as the file dialogs return it.
    QString PathOf(const char* name) const {
        return QDir::toNativeSeparators(folder_.filePath(name));
    }
    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

} // namespace rze::testing
