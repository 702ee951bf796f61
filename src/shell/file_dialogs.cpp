#include "file_dialogs.h"

#include "platform/qt/desktop_services.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <utility>

namespace rze {

namespace {

// The file types the dialogs offer: the text shown, and the filter Qt matches names with. The
// texts show their patterns separated by commas, which Qt would take as part of the patterns,
// and "*.*" would hide names without a dot.
struct FileType {
    const char* shown;
    const char* filter;
};
constexpr FileType kFrequencyFileTypes[] = {
    // Save adds ".frq" to a name typed without an extension: the first type shows such files too.
    {"Frequency Files (*.cfg *.frq)", "Frequency Files (*.cfg *.frq)"},
    {"Text Files (*.txt, *.prn, *.csv)", "Text Files (*.txt *.prn *.csv)"},
    {"All Files (*.*)", "All Files (*)"},
};

// The filter Qt matches with for a shown text: the table's, or the text itself.
QString MatchingFilter(const QString& shown) {
    for (const FileType& type : kFrequencyFileTypes) {
        if (shown == QLatin1String(type.shown)) {
            return QString::fromLatin1(type.filter);
        }
    }
    return shown;
}

// The list of file types inside Qt's own dialog.
QComboBox* FileTypeList(const QFileDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

// Qt's own dialog pairs "File name:" with its box, but not "Look in:" and "Files of type:" with
// theirs: a screen reader would name those boxes by their values alone.
void PairLabelsWithBoxes(const QFileDialog& dialog) {
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& [label_name, box_name] : kPairs) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(label_name));
        auto* box = dialog.findChild<QComboBox*>(QLatin1String(box_name));
        if (label != nullptr && box != nullptr && label->buddy() == nullptr) {
            label->setBuddy(box);
        }
    }
}

// The entry of the file type list the user left selected; its shown text may differ from the
// pattern list Qt knows it by.
int SelectedFilterIndex(const QFileDialog& dialog) {
    if (const QComboBox* types = FileTypeList(dialog)) {
        return types->currentIndex();
    }
    return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
}

} // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // What the folder listing already found out about the entry; nothing here opens it.
    if (info.isRoot()) {
        return icon(QAbstractFileIconProvider::Drive);
    }
    if (info.isDir()) {
        return icon(QAbstractFileIconProvider::Folder);
    }
    const QMimeType type =
        mime_types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    QIcon themed = QIcon::fromTheme(type.iconName());
    if (themed.isNull()) {
        themed = QIcon::fromTheme(type.genericIconName());
    }
    return themed.isNull() ? icon(QAbstractFileIconProvider::File) : themed;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isRoot()) {
        return QStringLiteral("Drive");
    }
    if (info.isDir()) {
        return QStringLiteral("Folder");
    }
    const QMimeType type =
        mime_types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

NameOnlyIconProvider& NameOnlyIconProvider::Instance() {
    // Never destroyed: a dialog's file-listing thread may still hold it while the program ends,
    // and its icons must not outlive the application object in a destructor run at exit.
    static NameOnlyIconProvider* const instance = new NameOnlyIconProvider;
    return *instance;
}

QString DialogStartFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isAbsolute() && info.isDir()) {
        return folder;
    }
    return QDir::homePath();
}

QStringList FrequencyFileFilters() {
    QStringList shown;
    for (const FileType& type : kFrequencyFileTypes) {
        shown.append(QString::fromLatin1(type.shown));
    }
    return shown;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSetup& setup, QWidget* parent) {
    // Qt starts listing the dialog's first folder as it creates the dialog, before our icon
    // provider is in place: without a folder it would list the working folder, so it lists the
    // root folder, which holds folders and links only.
    auto dialog = std::make_unique<QFileDialog>(parent, setup.title, QDir::rootPath());
    dialog->setIconProvider(&NameOnlyIconProvider::Instance());
    // Qt's own dialog can show the texts above in its list of file types; the system's dialog
    // shows the patterns.
    dialog->setOption(QFileDialog::DontUseNativeDialog, UseOwnFileDialogs());
    dialog->setOption(QFileDialog::ReadOnly, false);
    if (setup.kind == FileDialogKind::kOpen) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    dialog->setDefaultSuffix(setup.default_suffix);

    QStringList filters;
    for (const QString& shown : setup.filters) {
        filters.append(MatchingFilter(shown));
    }
    dialog->setNameFilters(filters);
    if (setup.filter_index >= 0 && setup.filter_index < filters.size()) {
        dialog->selectNameFilter(filters.at(setup.filter_index));
    }
    if (QComboBox* types = FileTypeList(*dialog)) {
        for (int i = 0; i < types->count() && i < setup.filters.size(); ++i) {
            types->setItemText(i, setup.filters.at(i));
        }
    }
    PairLabelsWithBoxes(*dialog);

    dialog->setDirectory(DialogStartFolder(setup.folder));
    if (!setup.file_name.isEmpty()) {
        dialog->selectFile(setup.file_name);
    }
    return dialog;
}

std::optional<FileDialogAnswer> QtFileDialogs::Ask(const FileDialogSetup& setup) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(setup, parent_);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    FileDialogAnswer answer;
    answer.path = QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
    answer.filter_index = SelectedFilterIndex(*dialog);
    if (answer.filter_index < 0) {
        answer.filter_index = setup.filter_index;
    }
    return answer;
}

} // namespace rze
