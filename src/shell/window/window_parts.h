#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>

class QMainWindow;
class QPlainTextEdit;
class QTabWidget;

// The widgets of the main window: the pages "Frequency" (the table) and "Log", the strip with
// the logo below them, the status bar, and the keys that switch between the pages.
namespace rze {

class ChannelGridView;
class ElidedLabel;
class StatusMessage;

struct WindowParts {
    QTabWidget* pages;
    QPlainTextEdit* log_memo;
    // The status line's text, then the current file's name and the licence summary (hidden
    // until a licence list is loaded), both shortened to the room the text leaves them.
    StatusMessage* status_text;
    ElidedLabel* file_name;
    ElidedLabel* licence_status;

    // The names the parts are read by.
    Q_DECLARE_TR_FUNCTIONS(WindowParts)
};

// Lays out the window's client area around `grid` and gives it its status bar.
WindowParts BuildWindowParts(QMainWindow& window, ChannelGridView& grid);

// Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one before,
// with the keys going to the page's control.
void AddPageKeys(QMainWindow& window, QTabWidget& pages, ChannelGridView& grid,
                 QPlainTextEdit& log_memo);
// All the keys AddPageKeys takes.
QList<QKeySequence> PageKeys();

} // namespace rze
