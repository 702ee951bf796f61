/*
 * Builds the question that lists things under its text. The icon sits in column 0, and the text,
 * the scrolling list and an optional question sit in column 1, with the buttons across the bottom.
 * ItemList asks for the room of all its rows, so a short list is shown whole. MakeListQuestion
 * bounds the dialog to the screen's available area less a frame allowance, so a long list scrolls
 * instead. AskListQuestion runs the dialog modally and destroys it once it has the answer.
 */
#include "shell/dialogs/list_question.h"

#include "shell/access/dialog_icons.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <algorithm>

namespace rze {

namespace {

// Room kept around the dialog for the frame the window manager draws.
constexpr int kFrameAllowance = 48;
// The widest a line of the list asks for before it wraps into a horizontal scroll bar.
constexpr int kWidestList = 900;

// A list that asks for the room its items take, so that a short list is shown whole.
class ItemList final : public QListView {
public:
    using QListView::QListView;
    // An empty list still asks for one row. The width is the widest item, capped at kWidestList,
    // plus the frame and a vertical scroll bar, and is never under 320. For example, 40 rows of 18
    // px with a 1 px frame ask for 40 * 18 + 2 = 722 px of height.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        const int rows = std::max(model() != nullptr ? model()->rowCount() : 0, 1);
        const int row_height = std::max(sizeHintForRow(0), fontMetrics().height());
        const int width = std::min(sizeHintForColumn(0), kWidestList) + frame +
                          verticalScrollBar()->sizeHint().width();
        return {std::max(width, 320), rows * row_height + frame};
    }
};

// With no parent, or a parent not yet on a screen, the primary screen sets the bounds.
QScreen* ScreenFor(const QWidget* parent) {
    if (parent != nullptr && parent->screen() != nullptr) {
        return parent->screen();
    }
    return QGuiApplication::primaryScreen();
}

// Warning, NoIcon and any other value not listed get the warning pixmap. The label's accessible
// name comes from IconName, so a screen reader names the icon.
QLabel* IconLabel(QMessageBox::Icon icon, QWidget* parent) {
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxWarning;
    switch (icon) {
    case QMessageBox::Question:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    case QMessageBox::Information:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    case QMessageBox::Critical:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    default:
        break;
    }
    auto* label = new QLabel(parent);
    const int size = parent->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, parent);
    label->setPixmap(parent->style()->standardIcon(pixmap, nullptr, parent).pixmap(size, size));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->setAccessibleName(IconName(icon));
    return label;
}

QLabel* TextLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so a finding containing "<" or "&" shows as written and not as markup;
    // selectable, so the user can copy it.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

std::unique_ptr<QDialog> MakeListQuestion(const ListQuestionSetup& setup, QWidget* parent) {
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(setup.title);
    auto* layout = new QGridLayout(dialog.get());
    // The icon spans rows 0 to 2. Row 1, the list, stretches, so any extra height goes to the
    // list.
    layout->addWidget(IconLabel(setup.icon, dialog.get()), 0, 0, 3, 1);
    layout->addWidget(TextLabel(setup.text, "Text", dialog.get()), 0, 1);

    auto* list = new ItemList(dialog.get());
    list->setObjectName(QStringLiteral("Items"));
    list->setAccessibleName(setup.items_name);
    list->setModel(new QStringListModel(setup.items, list));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(list, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    // With no question, row 2 stays empty.
    if (!setup.question.isEmpty()) {
        layout->addWidget(TextLabel(setup.question, "Question", dialog.get()), 2, 1);
    }

    auto* buttons = new QDialogButtonBox(dialog.get());
    QPushButton* go_on = buttons->addButton(setup.go_on, QDialogButtonBox::AcceptRole);
    go_on->setObjectName(QStringLiteral("GoOn"));
    QPushButton* cancel =
        buttons->addButton(ListQuestion::tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    (setup.go_on_is_default ? go_on : cancel)->setDefault(true);
    (setup.go_on_is_default ? go_on : cancel)->setFocus();
    layout->addWidget(buttons, 3, 0, 1, 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);

    // As large as the list wants, but never larger than the screen: the list then scrolls and
    // the buttons keep their place at the bottom.
    const QSize room =
        ScreenFor(parent)->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance);
    dialog->setMaximumSize(room);
    // For example, with 1080 px of available height the dialog may be 1032 px high; a dialog that
    // asks for 1500 px gets 1032, and the list shrinks and scrolls. The maximum size also stops
    // the user from enlarging the dialog beyond the screen.
    dialog->resize(dialog->sizeHint().boundedTo(room));
    return dialog;
}

bool AskListQuestion(const ListQuestionSetup& setup, QWidget* parent) {
    // The unique_ptr destroys the dialog as soon as the answer has been read.
    const std::unique_ptr<QDialog> dialog = MakeListQuestion(setup, parent);
    return dialog->exec() == QDialog::Accepted;
}

} // namespace rze
