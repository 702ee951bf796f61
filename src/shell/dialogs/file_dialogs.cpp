#include "shell/dialogs/file_dialogs.h"

#include "platform/qt/desktop_services.h"
#include "platform/std_file_system.h"
#include "shell/access/modal_focus.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_choice.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <utility>

namespace rze {

namespace {

// The file types the dialogs offer: their name, the patterns shown, and the patterns Qt matches
// names with. The texts show their patterns separated by commas, which Qt would take as part of
// the patterns, and "*.*" would hide names without a dot.
struct FileType {
    const char* name;
    const char* shown;
    const char* filter;
};
constexpr FileType kFrequencyFileTypes[] = {
    // Save adds ".frq" to a name typed without an extension: the first type shows such files too.
    {QT_TRANSLATE_NOOP("FileDialogs", "Frequency Files"), "*.cfg *.frq", "*.cfg *.frq"},
    {QT_TRANSLATE_NOOP("FileDialogs", "Text Files"), "*.txt, *.prn, *.csv", "*.txt *.prn *.csv"},
    {QT_TRANSLATE_NOOP("FileDialogs", "All Files"), "*.*", "*"},
};

// A type as Qt's dialogs take it: the name in the user's language, then the patterns in
// brackets, which Qt looks for at the end and which no language changes.
QString TypeText(const FileType& type, const char* patterns) {
    return FileDialogs::tr(type.name) + QStringLiteral(" (") + QLatin1String(patterns) + u')';
}

// The filter Qt matches with for a shown text: the table's, or the text itself.
QString MatchingFilter(const QString& shown) {
    for (const FileType& type : kFrequencyFileTypes) {
        if (shown == TypeText(type, type.shown)) {
            return TypeText(type, type.filter);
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

// Qt's dialog, which also opens a file that Qt's own file calls cannot find but the program's
// can: Qt skips and refuses names that are not UTF-8.
class AnyNameFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (fileMode() == QFileDialog::ExistingFile && files.size() == 1 &&
            !QFileInfo::exists(files.constFirst()) &&
            StdFileSystem().FileExists(ChosenPath(files.constFirst()))) {
            // Qt's own accept would say "File not found." and stay open.
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

// The extensions a file type's filter names, in its order: "cfg" and "frq" for
// "Frequency Files (*.cfg *.frq)".
QStringList FilterExtensions(const QString& filter) {
    static const QRegularExpression kPattern(QStringLiteral(R"(\*\.([^\s;*?.()]+))"));
    QStringList extensions;
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    for (const QRegularExpressionMatch& match : kPattern.globalMatch(filter, open + 1)) {
        extensions << match.captured(1);
    }
    return extensions;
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
        return FileDialogs::tr("Drive");
    }
    if (info.isDir()) {
        return FileDialogs::tr("Folder");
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
        shown.append(TypeText(type, type.shown));
    }
    return shown;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSetup& setup, QWidget* parent) {
    // Qt starts listing the dialog's first folder as it creates the dialog, before our icon
    // provider is in place: without a folder it would list the working folder, so it lists the
    // root folder, which holds folders and links only.
    auto dialog = std::make_unique<AnyNameFileDialog>(parent, setup.title, QDir::rootPath());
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
        // Qt leaves the name box empty for a name it cannot find (one that is not UTF-8).
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name != nullptr && name->text().isEmpty()) {
            name->setText(setup.file_name);
        }
    }
    return dialog;
}

QString WithoutAddedExtension(const QString& path, const QString& filter) {
    const QStringList extensions = FilterExtensions(filter);
    if (extensions.size() < 2) {
        return path;
    }
    const QString added = QLatin1Char('.') + extensions.constFirst();
    if (!path.endsWith(added, Qt::CaseInsensitive)) {
        return path;
    }
    const QString typed = path.chopped(added.size());
    const QString typed_extension = QFileInfo(typed).suffix();
    for (qsizetype i = 1; i < extensions.size(); ++i) {
        if (typed_extension.compare(extensions.at(i), Qt::CaseInsensitive) == 0) {
            return typed;
        }
    }
    return path;
}

std::optional<FileDialogAnswer> QtFileDialogs::Ask(const FileDialogSetup& setup) {
    QPointer<QWidget> had_focus = QApplication::focusWidget();
    if (qobject_cast<QMenuBar*>(had_focus) != nullptr) {
        had_focus = nullptr;
    }
    const QPointer<QWidget> window =
        parent_ != nullptr ? parent_->window() : (had_focus ? had_focus->window() : nullptr);
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(setup, parent_);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (window != nullptr) {
        GiveKeysBack(*window, had_focus, !UseOwnFileDialogs());
    }
    if (!accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    FileDialogAnswer answer;
    answer.path = QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
    answer.filter_index = SelectedFilterIndex(*dialog);
    if (answer.filter_index < 0) {
        answer.filter_index = setup.filter_index;
    }
    if (setup.kind == FileDialogKind::kSave && !UseOwnFileDialogs() && answer.filter_index >= 0 &&
        answer.filter_index < dialog->nameFilters().size()) {
        answer.path =
            WithoutAddedExtension(answer.path, dialog->nameFilters().at(answer.filter_index));
    }
    return answer;
}

bool QtFileDialogs::ConfirmReplace(const std::u16string& path) {
    const std::unique_ptr<QMessageBox> box =
        MakeReplaceFileBox(ProgramTitle(QApplication::applicationFilePath()), path, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

} // namespace rze
