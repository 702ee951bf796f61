#include "warning_dialog.h"

#include "shell_resources.h"
#include "ui_fonts.h"
#include "warning_text.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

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

QString WarningText() {
    QStringList lines;
    for (const std::u16string_view line : kWarningLines) {
        lines << QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
    }
    return lines.join(u'\n');
}

} // namespace

TfWarning::TfWarning(QWidget* parent)
    : QDialog(parent), Memo(new QPlainTextEdit(this)), BitBtn1(new QPushButton(this)) {
    setWindowTitle(QStringLiteral("FCC Warning"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setModal(true);
    resize(kClientWidth, kClientHeight);

    BitBtn1->setText(QStringLiteral("I Agree!"));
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

void TfWarning::PlaceControls() {
    Memo->setGeometry(0, 0, width(), height() - kMemoBottomGap);
    BitBtn1->setGeometry(width() - kButtonRightGap - kButtonWidth,
                         height() - kButtonBottomGap - kButtonHeight, kButtonWidth, kButtonHeight);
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
