#include "shell/dialogs/warning_dialog.h"

#include "shell/access/focus_ring.h"
#include "shell/dialogs/warning_text.h"
#include "shell/looks/shell_resources.h"
#include "shell/looks/ui_fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace rze {

namespace {

// Layout of the client area: the text fills everything above the button, and the button keeps
// its distance from the right and bottom edges.
constexpr int kMemoHeight = 366;
constexpr int kButtonLeft = 336;
constexpr int kButtonTop = 368;
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 25;
constexpr int kButtonRightGap = TfWarning::kClientWidth - kButtonLeft - kButtonWidth;
constexpr int kButtonBottomGap = TfWarning::kClientHeight - kButtonTop - kButtonHeight;
constexpr int kMemoBottomGap = TfWarning::kClientHeight - kMemoHeight;
// Room kept around the dialog for the frame the window manager draws.
constexpr int kFrameAllowance = 48;

// The warning in the user's language, and the layout's two empty lines.
QString WarningText() {
    return TfWarning::tr(kWarningText) + QStringLiteral("\n\n");
}

} // namespace

TfWarning::TfWarning(QWidget* parent)
    : QDialog(parent), Memo(new QPlainTextEdit(this)), BitBtn1(new QPushButton(this)) {
    setWindowTitle(tr("FCC Warning"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setModal(true);
    resize(kClientWidth, kClientHeight);

    BitBtn1->setText(tr("I Agree!"));
    // Our own check mark rather than the style's OK icon: it looks the same on every desktop,
    // and looking up a themed icon at start costs more than the rest of the dialog.
    BitBtn1->setIcon(CheckMarkIcon(BitBtn1->palette().color(QPalette::Button)));
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setReadOnly(false);
    Memo->setPlainText(WarningText());
    Memo->setAccessibleName(tr("Licensing warning"));
    // Tab moves on to the button, as in every other control; the text stays editable.
    Memo->setTabChangesFocus(true);
    FocusRing::Add(*Memo);
    Memo->installEventFilter(this);

    // The button first, so that it has the focus when the dialog opens.
    setTabOrder(BitBtn1, Memo);
    BitBtn1->setFocus();
    PlaceControls();
}

void TfWarning::BitBtn1Click() {
    close();
}

void TfWarning::keyPressEvent(QKeyEvent* event) {
    // The dialog has no cancel button, so Escape does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfWarning::eventFilter(QObject* object, QEvent* event) {
    // In the text Return starts a new line: the button does not look like the default then,
    // and it looks so again once it has the focus.
    if (object == Memo && event->type() == QEvent::FocusIn) {
        BitBtn1->setDefault(false);
    }
    return QDialog::eventFilter(object, event);
}

void TfWarning::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceControls();
}

void TfWarning::changeEvent(QEvent* event) {
    // The check mark stays visible on the button in a light or a dark palette.
    if (event->type() == QEvent::PaletteChange) {
        BitBtn1->setIcon(CheckMarkIcon(BitBtn1->palette().color(QPalette::Button)));
    }
    QDialog::changeEvent(event);
}

void TfWarning::showEvent(QShowEvent* event) {
    CentreOnScreen();
    BitBtn1->setFocus();
    QDialog::showEvent(event);
}

void TfWarning::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Laying the text out again to measure it takes longer than showing the dialog: it is done
    // once the dialog is on the screen. In the layout's font the text fits and nothing moves.
    if (!fitted_) {
        fitted_ = true;
        QTimer::singleShot(0, this, [this] {
            const QSize before = size();
            FitText();
            if (size() != before) {
                CentreOnScreen();
            }
        });
    }
}

void TfWarning::PlaceControls() {
    Memo->setGeometry(0, 0, width(), height() - kMemoBottomGap);
    BitBtn1->setGeometry(width() - kButtonRightGap - kButtonWidth,
                         height() - kButtonBottomGap - kButtonHeight, kButtonWidth, kButtonHeight);
}

void TfWarning::FitText() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    // What the screen cannot show, or the user shrinks away, scrolls.
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (screen == nullptr) {
        return;
    }
    const QSize room = screen->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance);
    // The text laid out as the box lays it out: its font, its margin, the box's frame.
    QTextDocument text;
    text.setDefaultFont(Memo->font());
    text.setDocumentMargin(Memo->document()->documentMargin());
    text.setPlainText(Memo->toPlainText());
    const int chrome = 2 * Memo->frameWidth() + 2;
    const auto needed_height = [&](int width) {
        text.setTextWidth(width - chrome);
        return static_cast<int>(std::ceil(text.size().height())) + chrome;
    };
    if (needed_height(width()) <= height() - kMemoBottomGap) {
        return;
    }
    // Wide enough for the longest line first, then as high as the text needs.
    text.setTextWidth(-1);
    const int wide = static_cast<int>(std::ceil(text.idealWidth())) + chrome +
                     Memo->verticalScrollBar()->sizeHint().width();
    const int new_width = std::clamp(wide, width(), std::max(width(), room.width()));
    const int new_height = std::clamp(needed_height(new_width) + kMemoBottomGap, height(),
                                      std::max(height(), room.height()));
    resize(new_width, new_height);
}

void TfWarning::CentreOnScreen() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace rze
