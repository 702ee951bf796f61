#include "error_report.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "program_title.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace rze {

namespace {

QString ShownText(const std::u16string& message) {
    return QString::fromStdU16String(WithFullStop(message));
}

} // namespace

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text,
                                          QWidget* parent) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

MessageBoxErrorReporter::MessageBoxErrorReporter(QString title)
    : title_(title.isEmpty() ? RunningProgramTitle() : std::move(title)) {}

void MessageBoxErrorReporter::ShowError(const QString& text) {
    MakeErrorBox(title_, text, QApplication::activeWindow())->exec();
}

bool RunReportingErrors(ErrorReporter& reporter, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const Error& error) {
        reporter.ShowError(ShownText(error.message()));
    } catch (const std::exception& error) {
        // Not one of the program's own errors (memory, a library): still no crash, and the
        // user sees what happened.
        reporter.ShowError(ShownText(FromUtf8(error.what())));
    } catch (...) {
        reporter.ShowError(ShownText(u"Unexpected error"));
    }
    return false;
}

} // namespace rze
