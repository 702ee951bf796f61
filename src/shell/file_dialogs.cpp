#include "file_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>

namespace rze {

namespace {

// The file-name patterns behind each entry of FrequencyFileFilters. The entries show their
// patterns separated by commas, which Qt would take as part of the patterns, and "*.*" would
// hide names without a dot; so the dialog matches with these and shows the texts above.
QStringList FilterPatterns() {
    return {QStringLiteral("Frequency Files (*.cfg)"),
            QStringLiteral("Text Files (*.txt *.prn *.csv)"), QStringLiteral("All Files (*)")};
}

// The list of file types inside Qt's own dialog.
QComboBox* FileTypeList(const QFileDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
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

QStringList FrequencyFileFilters() {
    return {QStringLiteral("Frequency Files (*.cfg)"),
            QStringLiteral("Text Files (*.txt, *.prn, *.csv)"), QStringLiteral("All Files (*.*)")};
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSetup& setup, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, setup.title);
    // Qt's own dialog looks and behaves the same everywhere, and its list of file types can
    // show the texts above.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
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

    const QStringList patterns = FilterPatterns();
    const bool known_filters = setup.filters == FrequencyFileFilters();
    dialog->setNameFilters(known_filters ? patterns : setup.filters);
    if (setup.filter_index >= 0 && setup.filter_index < dialog->nameFilters().size()) {
        dialog->selectNameFilter(dialog->nameFilters().at(setup.filter_index));
    }
    if (known_filters) {
        if (QComboBox* types = FileTypeList(*dialog)) {
            for (int i = 0; i < types->count() && i < setup.filters.size(); ++i) {
                types->setItemText(i, setup.filters.at(i));
            }
        }
    }

    if (!setup.folder.isEmpty()) {
        dialog->setDirectory(setup.folder);
    }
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
