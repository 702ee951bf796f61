/*
 * Turns a file dialog's answer into a path the program can use and, for Save, asks before
 * replacing any existing file other than the plan's own. If the user refuses, the dialog opens
 * again with the refused choice preset, until a file is accepted or the dialog is cancelled.
 */
#include "shell/dialogs/file_choice.h"

#include "base/escaped_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/std_file_system.h"
#include "platform/undecoded_names.h"
#include "shell/access/dialog_icons.h"
#include "support/path_routines.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rze {

// The texts of the question before a file is replaced.
class FileChoice {
    Q_DECLARE_TR_FUNCTIONS(FileChoice)
};

std::u16string ChosenPath(const QString& answer) {
    // Maps names the dialog decoded as UTF-8 back to the file they stand for.
    return RecoverUndecodedName(answer.toStdU16String());
}

std::optional<ChosenFile> ChooseFile(FileDialogs& dialogs, FileDialogSetup setup,
                                     const std::u16string& own_file) {
    StdFileSystem files;
    // Each pass shows one dialog. Only a cancel or an accepted choice ends the loop.
    for (;;) {
        const std::optional<FileDialogAnswer> answer = dialogs.Ask(setup);
        if (!answer) {
            return std::nullopt;
        }
        ChosenFile chosen{ChosenPath(answer->path), answer->filter_index};
        // The dialogs' own question is off: it cannot tell the plan's own file from another.
        if (setup.kind != FileDialogKind::kSave || !files.FileExists(chosen.path) ||
            chosen.path == own_file || SameExistingFile(chosen.path, own_file) ||
            dialogs.ConfirmReplace(chosen.path)) {
            // Reached for Open, for a file that does not exist, for the plan's own file (matched
            // by string or as the same existing file), or after a Yes. The question is asked only
            // when every earlier test fails.
            return chosen;
        }
        // After a No, the next dialog starts in the refused file's folder with its name and file
        // type preset.
        setup.folder = ToQString(ExtractFilePath(chosen.path));
        setup.file_name = ToQString(ExtractFileName(chosen.path));
        setup.filter_index = chosen.filter_index;
    }
}

std::unique_ptr<QMessageBox> MakeReplaceFileBox(const QString& title, const std::u16string& path,
                                                QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(FileChoice::tr("%1 already exists. Replace it?")
                     .arg(ToQString(WithControlsEscaped(ExtractFileName(path)))));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(FileChoice::tr("&Yes"));
    box->button(QMessageBox::No)->setText(FileChoice::tr("&No"));
    // No is both the default and the Escape answer, so a stray Enter or Escape keeps the existing
    // file.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    NameIcon(*box);
    return box;
}

} // namespace rze
