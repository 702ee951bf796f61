#pragma once

#include <QString>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

// The question asked before a changed channel plan would be lost: when the window closes and
// before Open shows its dialog.
namespace rze {

enum class UnsavedChangesAnswer {
    kSave,    // run Save, its dialog included, and go on only when the plan was saved
    kDiscard, // go on without saving
    kCancel,  // do nothing
};

class UnsavedChangesQuestion {
public:
    virtual ~UnsavedChangesQuestion() = default;
    // Asks whether to save the plan to `file_name`, the current frequency list file.
    virtual UnsavedChangesAnswer Ask(const std::u16string& file_name) = 0;
};

// The question box: a question icon, the buttons Save, Discard and Cancel (Save the default,
// Escape and the close box cancel), titled like the error box.
std::unique_ptr<QMessageBox>
MakeUnsavedChangesBox(const QString& title, const std::u16string& file_name, QWidget* parent);

// Asks with the question box, modal over `parent`.
class MessageBoxUnsavedChangesQuestion final : public UnsavedChangesQuestion {
public:
    // `title` defaults to the title made from the running program's file name.
    explicit MessageBoxUnsavedChangesQuestion(QWidget* parent, QString title = {});
    UnsavedChangesAnswer Ask(const std::u16string& file_name) override;

private:
    QWidget* parent_;
    QString title_;
};

} // namespace rze
