#pragma once

#include "shell/dialogs/file_dialogs.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>

class QMessageBox;
class QWidget;

// The one way the file commands ask for a file: the dialog's answer made a path of the
// program's own, and the question before a save replaces another file.
namespace rze {

struct ChosenFile {
    std::u16string path;
    int filter_index = 0;
};

// The path of the file that a dialog's answer names. The dialogs decode names as UTF-8: a name
// in another encoding comes back with U+FFFD where it was typed so, or with the bytes the
// program keeps escaped where it was preset from a path of the program's; both reach their
// file.
std::u16string ChosenPath(const QString& answer);

// Shows the dialog and gives the file chosen, or nothing when the user cancelled. A save dialog
// that names an existing file other than `own_file` (the plan's own file, which Save replaces
// without a question; empty for none) asks whether to replace it; "No" shows the dialog again
// in that folder, so that the user may choose another name.
std::optional<ChosenFile> ChooseFile(FileDialogs& dialogs, FileDialogSetup setup,
                                     const std::u16string& own_file = {});

// The question before a file is replaced: "site-b.cfg already exists. Replace it?", with a
// warning icon and the buttons Yes and No with access keys, No the default and the answer of
// Escape and the close box.
std::unique_ptr<QMessageBox> MakeReplaceFileBox(const QString& title, const std::u16string& path,
                                                QWidget* parent);

} // namespace rze
