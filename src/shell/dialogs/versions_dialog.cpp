/*
 * Lists the earlier versions of a plan that Save kept, with what restoring each would change, and
 * lets the user show one beside the table or restore it. DialogVersionsQuestion::Ask runs
 * VersionsDialog modally and returns its choice, or nothing when the dialog is closed. The model
 * rows follow `entries_` one for one, which is how Choose maps the current row back to a version
 * number.
 */
#include "shell/dialogs/versions_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace rze {

namespace {

// Wide enough for a few differences on one line; longer lines scroll.
constexpr int kListWidth = 500;
// The list's least height in pixels, so a few versions stay visible in a small dialog.
constexpr int kListHeight = 120;

} // namespace

// Any way of closing other than Show or Restore, including Close and Escape, rejects the dialog
// and gives nullopt.
std::optional<VersionChoice> DialogVersionsQuestion::Ask(QWidget* parent, const QString& plan,
                                                         const std::vector<VersionEntry>& entries) {
    VersionsDialog dialog(plan, entries, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

// The entries are copied so that Choose can still map a row to its version number while the dialog
// runs.
VersionsDialog::VersionsDialog(const QString& plan, const std::vector<VersionEntry>& entries,
                               QWidget* parent)
    : QDialog(parent), entries_(entries) {
    setObjectName(QStringLiteral("VersionsDialog"));
    setWindowTitle(tr("Versions"));
    auto* layout = new QVBoxLayout(this);

    auto* text = new QLabel(
        tr("Earlier versions of %1 that Save kept, newest first. Each line says what the table "
           "would change into were that version restored.")
            .arg(plan),
        this);
    text->setObjectName(QStringLiteral("Text"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(text);

    // A view over a model of its own: the Windows build's Qt has no item widgets.
    auto* model = new QStandardItemModel(0, 3, this);
    model->setHorizontalHeaderLabels({tr("Version"), tr("Kept"), tr("Changes to the table")});
    for (const VersionEntry& entry : entries_) {
        // The tooltip repeats the whole change text, which can be wider than the visible column.
        auto* changes = new QStandardItem(entry.changes);
        changes->setToolTip(entry.changes);
        model->appendRow({new QStandardItem(QString::number(entry.number)),
                          new QStandardItem(entry.kept), changes});
    }
    list_ = new QTreeView(this);
    list_->setObjectName(QStringLiteral("Versions"));
    list_->setAccessibleName(tr("Versions"));
    list_->setModel(model);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every difference stays readable: a long line scrolls rather than being cut short.
    list_->setTextElideMode(Qt::ElideNone);
    // Columns sized to their contents, with the last one not stretched, so a long change text
    // widens the view and scrolls rather than wrapping.
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);
    list_->setMinimumSize(kListWidth, kListHeight);
    layout->addWidget(list_, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* show =
        buttons->addButton(tr("&Show Beside the Table"), QDialogButtonBox::ActionRole);
    show->setObjectName(QStringLiteral("Show"));
    QPushButton* restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    restore->setObjectName(QStringLiteral("Restore"));
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));
    show->setDefault(true);
    layout->addWidget(buttons);
    connect(show, &QPushButton::clicked, this, [this] { Choose(VersionAction::kShow); });
    connect(restore, &QPushButton::clicked, this, [this] { Choose(VersionAction::kRestore); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click shows the version, as the default button does.
    connect(list_, &QTreeView::activated, this, [this] { Choose(VersionAction::kShow); });

    // With no versions, Show and Restore are disabled and no row is current; Choose also returns
    // early then.
    const bool any = !entries_.empty();
    show->setEnabled(any);
    restore->setEnabled(any);
    if (any) {
        // The first row, the newest version, is current, so Enter on the default Show button acts
        // on it.
        list_->setCurrentIndex(model->index(0, 0));
    }
    list_->setFocus();
}

void VersionsDialog::Choose(VersionAction action) {
    // With no current row, -1 takes the early return, and so does a row past the entries.
    const int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        return;
    }
    choice_ = VersionChoice{entries_[static_cast<std::size_t>(row)].number, action};
    accept();
}

} // namespace rze
