/*
 * Builds the boxes that ask before a channel plan, a file on disk or the settings would be lost or
 * replaced, and answers the UnsavedChangesQuestion interface with them. Each Make…Box function
 * except the list one fills MakeQuestionBox with its own text, question, captioned buttons and
 * default button, and hands the box back unshown. MakeSaveWritingOtherwiseBox builds its dialog
 * through MakeListQuestion instead. Each method of MessageBoxUnsavedChangesQuestion builds its box
 * with the stored title and parent, runs it modally, and turns the button that closed it into the
 * answer, where anything but the one accepting button counts as no.
 */
#include "shell/dialogs/unsaved_changes_question.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/row_warning.h"
#include "platform/qt/qt_text.h"
#include "shell/access/dialog_icons.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/list_question.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace rze {

namespace {

// One button of a box: the standard button that identifies it and the caption that replaces Qt's
// own, so the access key does not change with the style or Qt's translation.
struct BoxButton {
    QMessageBox::StandardButton button;
    QString caption;
};

// A question box in plain text, its buttons captioned with keys of their own (the same under
// every style); Escape answers with `escape`, Enter with `default_button`.
std::unique_ptr<QMessageBox> MakeQuestionBox(QMessageBox::Icon icon, const QString& title,
                                             const QString& text, const QString& question,
                                             const std::vector<BoxButton>& buttons,
                                             QMessageBox::StandardButton default_button,
                                             QWidget* parent) {
    // The box gets a parent for placement and modality but is owned by the returned pointer;
    // deleting a QObject removes it from its parent's children, so it is not deleted twice.
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(icon);
    box->setWindowTitle(title);
    // Plain text, so a file name or error holding markup characters is shown as typed.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setInformativeText(question);
    // All buttons are gathered into one flag set before the single setStandardButtons call,
    // because that call replaces the box's buttons rather than adding to them.
    QMessageBox::StandardButtons standard;
    for (const BoxButton& button : buttons) {
        standard |= button.button;
    }
    box->setStandardButtons(standard);
    // The buttons exist only after setStandardButtons, so the captions need this second pass;
    // button() cannot be null here because every listed button was just set.
    for (const BoxButton& button : buttons) {
        box->button(button.button)->setText(button.caption);
    }
    box->setDefaultButton(default_button);
    // Escape and the close box always answer Cancel; every caller below lists Cancel among its
    // buttons.
    box->setEscapeButton(QMessageBox::Cancel);
    NameIcon(*box);
    return box;
}

} // namespace

// An empty file name leaves the name out and asks "Save them?"; Save is the default, so Enter
// saves.
std::unique_ptr<QMessageBox>
MakeUnsavedChangesBox(const QString& title, const std::u16string& file_name, QWidget* parent) {
    return MakeQuestionBox(
        QMessageBox::Question, title,
        UnsavedChangesQuestion::tr("The channel plan has changes that are not saved."),
        file_name.empty()
            ? UnsavedChangesQuestion::tr("Save them?")
            : UnsavedChangesQuestion::tr("Save them to %1?").arg(ToQString(file_name)),
        {{QMessageBox::Save, UnsavedChangesQuestion::tr("&Save")},
         {QMessageBox::Discard, UnsavedChangesQuestion::tr("&Discard")},
         {QMessageBox::Cancel, UnsavedChangesQuestion::tr("&Cancel")}},
        QMessageBox::Save, parent);
}

std::unique_ptr<QMessageBox> MakeReplacePartlyReadBox(const QString& title,
                                                      const std::u16string& file_name, int channels,
                                                      std::int64_t line, QWidget* parent) {
    return MakeQuestionBox(
        QMessageBox::Warning, title,
        ToQString(Say(RZE_COUNTED("UnsavedChangesQuestion",
                                  "The read of %1 stopped at line %2 after %n channels: the rest "
                                  "of the file is not in the table.",
                                  "The read of %1 stopped at line %2 after %n channel: the rest "
                                  "of the file is not in the table."),
                      channels, {file_name, DecimalText(line)})),
        UnsavedChangesQuestion::tr("Replace the whole file with the table?"),
        {{QMessageBox::Yes, UnsavedChangesQuestion::tr("&Replace")},
         {QMessageBox::Cancel, UnsavedChangesQuestion::tr("&Cancel")}},
        QMessageBox::Cancel, parent);
}

// kAppeared chooses the "did not exist" text and any other value the "changed on disk" text; the
// file name fills %1 only after the choice, in either case.
std::unique_ptr<QMessageBox> MakeReplaceChangedFileBox(const QString& title,
                                                       const std::u16string& file_name,
                                                       FileChangeOnDisk change, QWidget* parent) {
    const QString text =
        change == FileChangeOnDisk::kAppeared
            ? UnsavedChangesQuestion::tr("%1 did not exist when the table was filled, and it "
                                         "exists now: the table does not show what the file holds.")
            : UnsavedChangesQuestion::tr("%1 has changed on disk since the table was read from "
                                         "it or saved to it: the table does not show what the "
                                         "file holds now.");
    return MakeQuestionBox(QMessageBox::Warning, title, text.arg(ToQString(file_name)),
                           UnsavedChangesQuestion::tr("Replace the whole file with the table?"),
                           {{QMessageBox::Yes, UnsavedChangesQuestion::tr("&Replace")},
                            {QMessageBox::Cancel, UnsavedChangesQuestion::tr("&Cancel")}},
                           QMessageBox::Cancel, parent);
}

// The error itself is the box's main text and the question follows it; Cancel is the default.
std::unique_ptr<QMessageBox>
MakeCloseWithoutSettingsBox(const QString& title, const std::u16string& error, QWidget* parent) {
    return MakeQuestionBox(
        QMessageBox::Warning, title, ToQString(error),
        UnsavedChangesQuestion::tr("Close without saving the settings? The window's place and "
                                   "size and the name of the current file are then not kept "
                                   "for the next start."),
        {{QMessageBox::Close, UnsavedChangesQuestion::tr("Close &without saving settings")},
         {QMessageBox::Cancel, UnsavedChangesQuestion::tr("&Cancel")}},
        QMessageBox::Cancel, parent);
}

// Each note becomes one item of the list, in the given order; the list question supplies the
// buttons from `go_on`.
std::unique_ptr<QDialog> MakeSaveWritingOtherwiseBox(const QString& title,
                                                     const std::vector<std::u16string>& notes,
                                                     QWidget* parent) {
    ListQuestionSetup setup;
    setup.title = title;
    setup.icon = QMessageBox::Warning;
    setup.text =
        UnsavedChangesQuestion::tr("The file Save writes will not hold the plan exactly as shown:");
    for (const std::u16string& note : notes) {
        setup.items << ToQString(note);
    }
    setup.items_name = UnsavedChangesQuestion::tr("What Save changes");
    setup.question = UnsavedChangesQuestion::tr("Save it all the same?");
    setup.go_on = UnsavedChangesQuestion::tr("&Save");
    return MakeListQuestion(setup, parent);
}

// Like the question at close but without Discard: the answer is either to save first or not.
std::unique_ptr<QMessageBox>
MakeSaveBeforeSheetBox(const QString& title, const std::u16string& file_name, QWidget* parent) {
    return MakeQuestionBox(
        QMessageBox::Question, title,
        UnsavedChangesQuestion::tr("The plan sheet shows the plan as its file holds it, and the "
                                   "table has changes that are not saved."),
        file_name.empty()
            ? UnsavedChangesQuestion::tr("Save them first?")
            : UnsavedChangesQuestion::tr("Save them to %1 first?").arg(ToQString(file_name)),
        {{QMessageBox::Save, UnsavedChangesQuestion::tr("&Save")},
         {QMessageBox::Cancel, UnsavedChangesQuestion::tr("&Cancel")}},
        QMessageBox::Save, parent);
}

// `title` is tested before it is moved, so an empty one is replaced by the title made from the
// program's file path.
MessageBoxUnsavedChangesQuestion::MessageBoxUnsavedChangesQuestion(QWidget* parent, QString title)
    : parent_(parent), title_(title.isEmpty() ? ProgramTitle(QApplication::applicationFilePath())
                                              : std::move(title)) {}

// Escape and the close box click Cancel, and any button that is not Save or Discard also falls to
// kCancel.
UnsavedChangesAnswer MessageBoxUnsavedChangesQuestion::Ask(const std::u16string& file_name) {
    const std::unique_ptr<QMessageBox> box = MakeUnsavedChangesBox(title_, file_name, parent_);
    box->exec();
    switch (box->standardButton(box->clickedButton())) {
    case QMessageBox::Save:
        return UnsavedChangesAnswer::kSave;
    case QMessageBox::Discard:
        return UnsavedChangesAnswer::kDiscard;
    default:
        return UnsavedChangesAnswer::kCancel;
    }
}

// Only Replace, which is the Yes button, gives true; Cancel, Escape and the close box give false.
bool MessageBoxUnsavedChangesQuestion::ReplacePartlyRead(const std::u16string& file_name,
                                                         int channels, std::int64_t line) {
    const std::unique_ptr<QMessageBox> box =
        MakeReplacePartlyReadBox(title_, file_name, channels, line, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

// As above: only the Yes button, captioned Replace, allows the replacement.
bool MessageBoxUnsavedChangesQuestion::ReplaceChangedFile(const std::u16string& file_name,
                                                          FileChangeOnDisk change) {
    const std::unique_ptr<QMessageBox> box =
        MakeReplaceChangedFileBox(title_, file_name, change, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

// Only the Close button gives true, so closing the box any other way keeps the window open.
bool MessageBoxUnsavedChangesQuestion::CloseWithoutSettings(const std::u16string& error) {
    const std::unique_ptr<QMessageBox> box = MakeCloseWithoutSettingsBox(title_, error, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Close;
}

// The list question reports its answer through exec's result rather than a clicked button:
// Accepted means save anyway.
bool MessageBoxUnsavedChangesQuestion::SaveWritingOtherwise(
    const std::vector<std::u16string>& notes) {
    const std::unique_ptr<QDialog> box = MakeSaveWritingOtherwiseBox(title_, notes, parent_);
    return box->exec() == QDialog::Accepted;
}

// True only for Save; Cancel, Escape and the close box make the sheet wait.
bool MessageBoxUnsavedChangesQuestion::SaveBeforeSheet(const std::u16string& file_name) {
    const std::unique_ptr<QMessageBox> box = MakeSaveBeforeSheetBox(title_, file_name, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Save;
}

} // namespace rze
