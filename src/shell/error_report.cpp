#include "error_report.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "program_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <exception>

namespace rze {

namespace {

// Room a title bar takes besides its text: the window's icon, three buttons and margins.
constexpr int kTitleBarControls = 160;

QString ShownText(const std::u16string& message) {
    return QString::fromStdU16String(WithFullStop(message));
}

// Qt's message box sets its own size while it is being shown, after its position was chosen
// for the size it had before; the box is placed again once its size is final.
class ErrorBox final : public QMessageBox {
public:
    ErrorBox(const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const int minimum = ErrorBoxMinimumWidth(windowTitle());
        if (width() < minimum) {
            setFixedWidth(minimum);
        }
        CentreOverParent();
    }

private:
    void CentreOverParent() {
        const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        if (over == nullptr) {
            return;
        }
        QRect frame = frameGeometry();
        frame.moveCenter(over->frameGeometry().center());
        // Wholly on the screen the window is on, as far as it fits.
        if (const QScreen* screen = over->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveLeft(
                std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
            frame.moveTop(
                std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
        }
        move(frame.topLeft());
    }
};

} // namespace

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text,
                                          QWidget* parent) {
    auto box = std::make_unique<ErrorBox>(title, text, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

int ErrorBoxMinimumWidth(const QString& title) {
    // Title bars commonly use a bold face somewhat larger than the text of windows.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.25);
    } else {
        font.setPixelSize(font.pixelSize() * 5 / 4);
    }
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarControls;
}

MessageBoxErrorReporter::MessageBoxErrorReporter(QString title)
    : title_(title.isEmpty() ? RunningProgramTitle() : std::move(title)) {}

void MessageBoxErrorReporter::ShowError(const QString& text) {
    QWidget* parent = parent_ != nullptr ? parent_ : QApplication::activeWindow();
    MakeErrorBox(title_, text, parent)->exec();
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
