#include "error_report.h"

#include "base/errors.h"
#include "base/unicode.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <exception>

namespace rze {

namespace {

QString ShownText(const std::u16string& message) {
    return QString::fromStdU16String(WithFullStop(message));
}

} // namespace

QString ProgramTitle(const QString& program_file_path) {
    QString name = QFileInfo(program_file_path).fileName();
    const qsizetype full_stop = name.indexOf(u'.');
    if (full_stop >= 0) {
        name.truncate(full_stop);
    }
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1) + name.mid(1).toLower();
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text,
                                          QWidget* parent) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

MessageBoxErrorReporter::MessageBoxErrorReporter(QString title)
    : title_(title.isEmpty() ? ProgramTitle(QApplication::applicationFilePath())
                             : std::move(title)) {}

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
