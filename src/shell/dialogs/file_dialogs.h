#pragma once

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

// The open and save dialogs of the File menu, behind an interface so that tests can answer
// them without a modal dialog. The commands ask through ChooseFile (file_choice.h).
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

// What the user confirmed, as the dialog gives it.
struct FileDialogAnswer {
    QString path;
    int filter_index = 0;
};

class FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)

public:
    virtual ~FileDialogs() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<FileDialogAnswer> Ask(const FileDialogSetup& setup) = 0;
    // Asked once a save dialog has named `path`, an existing file that is not the plan's own:
    // true to replace it.
    virtual bool ConfirmReplace(const std::u16string& path) = 0;
};

// The file types both dialogs offer.
QStringList FrequencyFileFilters();

// Icons and type names for a dialog's file list from the names alone. Qt's own provider reads
// the start of each file to guess its type, and reading a FIFO or a file such as /proc/kmsg
// waits for ever; this one never opens a file. It may be called from Qt's file-listing thread.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // The one instance the dialogs share; it lives until the program ends.
    static NameOnlyIconProvider& Instance();

private:
    QMimeDatabase mime_types_;
};

// The folder a dialog opens in: `folder` when it is an existing folder given by its full path,
// otherwise the home folder. An empty or relative folder would mean the working folder, where
// a plan does not belong.
QString DialogStartFolder(const QString& folder);

// The dialog as it is shown, without showing it. Qt's own dialog neither lists nor finds a file
// whose name is not UTF-8; an open dialog still accepts a name typed or preset that reaches an
// existing file through the program's own file calls (ChosenPath).
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSetup& setup, QWidget* parent);

// `path` as a save dialog of the system gave it, without the extension the dialog added to a
// name that already ended in another extension of the chosen file type `filter`: Wine's dialog
// adds the type's first extension to every name that ends otherwise, and makes "gaps.frq" of
// the type "*.cfg *.frq" into "gaps.frq.cfg".
QString WithoutAddedExtension(const QString& path, const QString& filter);

// Qt's own file dialog (the system's on Windows), shown modally over `parent`. Once it closes,
// the window under it is active again, with the keys where they were.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<FileDialogAnswer> Ask(const FileDialogSetup& setup) override;
    bool ConfirmReplace(const std::u16string& path) override;

private:
    QWidget* parent_;
};

} // namespace rze
