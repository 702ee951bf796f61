#pragma once

#include "channel_plan/channel_table.h"
#include "fake_services.h"
#include "shell/channel_grid_view.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace rze::testing {

// The real main window with stand-ins for the file dialogs, the error box and the clipboard.
// The labels are written as start-up writes them.
// Its parts are public so that tables of cases can arrange and check the window.
class WindowTest : public ::testing::Test {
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

    FakeFileDialogs dialogs_;
    RecordingErrorReporter errors_;
    FakeClipboard clipboard_;
    FakeUnsavedChangesQuestion question_;
    TfRiri_UHF_Radio window_;
};

} // namespace rze::testing
