#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// The general error report: every command and event handler of the editor runs through
// RunReportingErrors, so that an error ends the command, is shown to the user and never
// travels into Qt's event loop.
namespace rze {

// Shows an error message to the user. The editor uses a message box; tests record the text.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // `text` is the message as shown, its full stop already added.
    virtual void ShowError(const QString& text) = 0;
};

// The title of the error box, made from the program file's name: the name without its folder,
// cut at its first full stop, every character after the first in lower case.
// "RiriZazozErozide.exe" gives "Ririzazozerozide".
QString ProgramTitle(const QString& program_file_path);

// The error box: error icon, one OK button, the program's title. When shown it is at least
// ErrorBoxMinimumWidth wide and stands centred over the window of `parent`.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text,
                                          QWidget* parent);

// The width a box needs so that a window manager's title bar, with its icon and buttons, shows
// `title` whole.
int ErrorBoxMinimumWidth(const QString& title);

// Shows each error in the error box, modal, over the window given to SetParent; before that,
// over the active window.
class MessageBoxErrorReporter final : public ErrorReporter {
public:
    // `title` defaults to the title made from the running program's file name.
    explicit MessageBoxErrorReporter(QString title = {});
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowError(const QString& text) override;

private:
    QString title_;
    QWidget* parent_ = nullptr;
};

// Runs the command; an error it raises is shown through the reporter with the full stop rule
// applied. Returns true when the command ran to its end.
bool RunReportingErrors(ErrorReporter& reporter, const std::function<void()>& command);

} // namespace rze
