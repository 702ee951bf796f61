#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QTreeView;
class QPushButton;

// The earlier versions of the current plan that Save kept, newest first: the user shows one
// beside the table or restores it into the table.
namespace rze {

// One version as the list shows it.
struct VersionEntry {
    int number = 0;
    // When Save kept it, in the user's locale.
    QString kept;
    // What the table would change into were the version restored, or why it cannot be read.
    QString changes;
};

enum class VersionAction { kShow, kRestore };

struct VersionChoice {
    int number = 0;
    VersionAction action = VersionAction::kShow;
};

// Asks which version to show or restore. Tests answer it without a dialog.
class VersionsQuestion {
public:
    virtual ~VersionsQuestion() = default;
    // Nothing when the user closed the list.
    virtual std::optional<VersionChoice> Ask(QWidget* parent, const QString& plan,
                                             const std::vector<VersionEntry>& entries) = 0;
};

// The question as a modal VersionsDialog.
class DialogVersionsQuestion final : public VersionsQuestion {
public:
    std::optional<VersionChoice> Ask(QWidget* parent, const QString& plan,
                                     const std::vector<VersionEntry>& entries) override;
};

// The list (a QTreeView named "Versions", the newest selected) with the buttons "Show"
// and "Restore", which end the dialog Accepted with Choice() set, and "Close".
class VersionsDialog final : public QDialog {
    Q_OBJECT

public:
    VersionsDialog(const QString& plan, const std::vector<VersionEntry>& entries,
                   QWidget* parent = nullptr);

    // What the user chose; nothing until Show or Restore was pressed.
    std::optional<VersionChoice> Choice() const { return choice_; }

private:
    void Choose(VersionAction action);

    std::vector<VersionEntry> entries_;
    QTreeView* list_ = nullptr;
    std::optional<VersionChoice> choice_;
};

} // namespace rze
