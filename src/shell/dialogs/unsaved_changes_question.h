#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QMessageBox;
class QWidget;

// The questions asked before a channel plan or the settings would be lost or changed: a changed
// plan when the window closes and before Open shows its dialog, the rest of a file whose read
// stopped at an error when Save would replace it, a file that changed on disk since it was read,
// a file Save would write otherwise than shown, and settings that cannot be written at close.
namespace rze {

enum class UnsavedChangesAnswer {
    kSave,    // run Save, its dialog included, and go on only when the plan was saved
    kDiscard, // go on without saving
    kCancel,  // do nothing
};

// How the file Save would replace differs from the one the table was read from or saved to.
enum class FileChangeOnDisk {
    kChanged,  // its size, time or content changed
    kAppeared, // it did not exist then (start-up showed the preset in its place)
};

class UnsavedChangesQuestion {
    Q_DECLARE_TR_FUNCTIONS(UnsavedChangesQuestion)

public:
    virtual ~UnsavedChangesQuestion() = default;
    // Asks whether to save the plan to `file_name`, the current frequency list file.
    virtual UnsavedChangesAnswer Ask(const std::u16string& file_name) = 0;
    // Asks whether Save may replace `file_name`, whose read stopped at an error in line `line`
    // after `channels` channels; true to replace it.
    virtual bool ReplacePartlyRead(const std::u16string& file_name, int channels,
                                   std::int64_t line) = 0;
    // Asks whether Save may replace `file_name`, which changed on disk as `change` says since the
    // table was read from it or saved to it; true to replace it.
    virtual bool ReplaceChangedFile(const std::u16string& file_name, FileChangeOnDisk change) = 0;
    // Asked when closing cannot write the settings: `error` says why, as the error box would.
    // True to close without them.
    virtual bool CloseWithoutSettings(const std::u16string& error) = 0;
    // Asked before Save writes a file that holds the plan otherwise than the table or the
    // plan's file shows it: `notes` says how, in the receiver's terms ("L5 462.5500 will be
    // written as M3."), followed by the licence findings. True to save all the same.
    virtual bool SaveWritingOtherwise(const std::vector<std::u16string>& notes) = 0;
    // Asked before the plan sheet is made of `file_name` while the table has changes: true to
    // save them first.
    virtual bool SaveBeforeSheet(const std::u16string& file_name) = 0;
};

// The question box: a question icon, the buttons Save, Discard and Cancel with access keys
// (Save the default, Escape and the close box cancel), titled like the error box.
std::unique_ptr<QMessageBox>
MakeUnsavedChangesBox(const QString& title, const std::u16string& file_name, QWidget* parent);

// The box before replacing a file read in part: a warning icon, the buttons Replace and Cancel
// with access keys, Cancel the default.
std::unique_ptr<QMessageBox> MakeReplacePartlyReadBox(const QString& title,
                                                      const std::u16string& file_name, int channels,
                                                      std::int64_t line, QWidget* parent);

// The box before replacing a file that changed on disk: a warning icon, the buttons Replace and
// Cancel with access keys, Cancel the default.
std::unique_ptr<QMessageBox> MakeReplaceChangedFileBox(const QString& title,
                                                       const std::u16string& file_name,
                                                       FileChangeOnDisk change, QWidget* parent);

// The box when closing cannot write the settings: a warning icon, the error, the buttons Close
// without saving settings and Cancel with access keys, Cancel the default.
std::unique_ptr<QMessageBox>
MakeCloseWithoutSettingsBox(const QString& title, const std::u16string& error, QWidget* parent);

// The list of what Save would write otherwise than shown: a warning icon, the notes in a list
// that scrolls, the buttons Save and Cancel with access keys, Cancel the default.
std::unique_ptr<QDialog> MakeSaveWritingOtherwiseBox(const QString& title,
                                                     const std::vector<std::u16string>& notes,
                                                     QWidget* parent);

// The box before a plan sheet of a changed plan: a question icon, the buttons Save and Cancel
// with access keys, Save the default.
std::unique_ptr<QMessageBox>
MakeSaveBeforeSheetBox(const QString& title, const std::u16string& file_name, QWidget* parent);

// Asks with the question box, modal over `parent`.
class MessageBoxUnsavedChangesQuestion final : public UnsavedChangesQuestion {
public:
    // `title` defaults to the title made from the running program's file name.
    explicit MessageBoxUnsavedChangesQuestion(QWidget* parent, QString title = {});
    UnsavedChangesAnswer Ask(const std::u16string& file_name) override;
    bool ReplacePartlyRead(const std::u16string& file_name, int channels,
                           std::int64_t line) override;
    bool ReplaceChangedFile(const std::u16string& file_name, FileChangeOnDisk change) override;
    bool CloseWithoutSettings(const std::u16string& error) override;
    bool SaveWritingOtherwise(const std::vector<std::u16string>& notes) override;
    bool SaveBeforeSheet(const std::u16string& file_name) override;

private:
    QWidget* parent_;
    QString title_;
};

} // namespace rze
