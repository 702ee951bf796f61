#include "shell/dialogs/error_report.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "platform/qt/qt_text.h"
#include "shell/access/dialog_icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <exception>

namespace rze {

// The texts of the error box.
class ErrorReport {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

namespace {

// Room a title bar takes besides its text: the window's icon, three buttons and margins.
constexpr int kTitleBarControls = 160;

QString ShownText(const std::u16string& message) {
    return ToQString(WithFullStop(message));
}

// Qt's message box sets its own size from its layout whenever the layout changes, also while
// and after it is shown, and chooses its position before it has its final size. An empty item
// as wide as the title bar needs keeps the box that wide, and the box is placed again whenever
// its size changes while it is shown.
class ErrorBox final : public QMessageBox {
public:
    ErrorBox(const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            grid->addItem(new QSpacerItem(ErrorBoxMinimumWidth(title), 0, QSizePolicy::Fixed,
                                          QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOverParent();
    }

    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        if (isVisible()) {
            CentreOverParent();
        }
    }

private:
    void CentreOverParent() {
        const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        if (over == nullptr) {
            return;
        }
        // The box's frame is known once the window manager has framed it; until then the
        // frame of the window it stands over, which the same window manager drew, serves.
        QMargins margins = FrameMargins(*this);
        const bool framed = !margins.isNull();
        if (!framed) {
            margins = FrameMargins(*over);
        }
        QRect frame = geometry().marginsAdded(margins);
        frame.moveCenter(over->frameGeometry().center());
        // Wholly on the screen the window is on, as far as it fits.
        if (const QScreen* screen = over->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveLeft(
                std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
            frame.moveTop(
                std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
        }
        // A framed window is moved by its frame; one not yet framed by its client area.
        move(framed ? frame.topLeft() : frame.topLeft() + QPoint(margins.left(), margins.top()));
    }

    static QMargins FrameMargins(const QWidget& window) {
        const QRect frame = window.frameGeometry();
        const QRect client = window.geometry();
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
};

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
    auto box = std::make_unique<ErrorBox>(title, text, parent);
    box->setTextFormat(Qt::PlainText);
    NameIcon(*box);
    // An access key as the questions' buttons have, the same under every style.
    box->button(QMessageBox::Ok)->setText(ErrorReport::tr("&OK"));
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
    : title_(title.isEmpty() ? ProgramTitle(QApplication::applicationFilePath())
                             : std::move(title)) {}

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
        reporter.ShowError(ErrorReport::tr("Unexpected error."));
    }
    return false;
}

} // namespace rze
