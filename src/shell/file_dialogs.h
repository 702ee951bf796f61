#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

// The open and save dialogs of the File menu, behind an interface so that tests can answer
// them without a modal dialog.
namespace rze {

enum class FileDialogKind { kOpen, kSave };

// Everything a dialog is shown with.
struct FileDialogSetup {
    FileDialogKind kind = FileDialogKind::kOpen;
    QString title;
    // The entries of the file type list, as the user reads them.
    QStringList filters;
    // The entry selected when the dialog opens, counted from 0.
    int filter_index = 0;
    // Added to a name typed without an extension, without the dot.
    QString default_suffix;
    QString folder;
    QString file_name;
};

// What the user confirmed.
struct FileDialogAnswer {
    QString path;
    int filter_index = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<FileDialogAnswer> Ask(const FileDialogSetup& setup) = 0;
};

// The file types both dialogs offer.
QStringList FrequencyFileFilters();

// The dialog as it is shown, without showing it.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSetup& setup, QWidget* parent);

// Qt's own file dialog, shown modally over `parent`.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<FileDialogAnswer> Ask(const FileDialogSetup& setup) override;

private:
    QWidget* parent_;
};

} // namespace rze
