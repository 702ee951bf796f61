#include "shell/dialogs/unsaved_changes_question.h"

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

std::unique_ptr<QMessageBox>
MakeUnsavedChangesBox(const QString& title, const std::u16string& file_name, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(QStringLiteral("The channel plan has changes that are not saved."));
    box->setInformativeText(file_name.empty()
                                ? QStringLiteral("Save them?")
                                : QStringLiteral("Save them to %1?").arg(ToQString(file_name)));
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Keys for each answer, the same under every style.
    box->button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box->button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    NameIcon(*box);
    return box;
}

std::unique_ptr<QMessageBox> MakeReplacePartlyReadBox(const QString& title,
                                                      const std::u16string& file_name, int channels,
                                                      std::int64_t line, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(QStringLiteral("The read of %1 stopped at line %2 after %3 channel%4: the rest "
                                "of the file is not in the table.")
                     .arg(ToQString(file_name))
                     .arg(line)
                     .arg(channels)
                     .arg(channels == 1 ? QString() : QStringLiteral("s")));
    box->setInformativeText(QStringLiteral("Replace the whole file with the table?"));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("&Replace"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    NameIcon(*box);
    return box;
}

std::unique_ptr<QDialog> MakeSaveWritingOtherwiseBox(const QString& title,
                                                     const std::vector<std::u16string>& notes,
                                                     QWidget* parent) {
    ListQuestionSetup setup;
    setup.title = title;
    setup.icon = QMessageBox::Warning;
    setup.text = QStringLiteral("The file Save writes will not hold the plan exactly as shown:");
    for (const std::u16string& note : notes) {
        setup.items << ToQString(note);
    }
    setup.items_name = QStringLiteral("What Save changes");
    setup.question = QStringLiteral("Save it all the same?");
    setup.go_on = QStringLiteral("&Save");
    return MakeListQuestion(setup, parent);
}

std::unique_ptr<QMessageBox>
MakeSaveBeforeSheetBox(const QString& title, const std::u16string& file_name, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(QStringLiteral("The plan sheet shows the plan as its file holds it, and the "
                                "table has changes that are not saved."));
    box->setInformativeText(
        file_name.empty() ? QStringLiteral("Save them first?")
                          : QStringLiteral("Save them to %1 first?").arg(ToQString(file_name)));
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    box->button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    NameIcon(*box);
    return box;
}

MessageBoxUnsavedChangesQuestion::MessageBoxUnsavedChangesQuestion(QWidget* parent, QString title)
    : parent_(parent), title_(title.isEmpty() ? ProgramTitle(QApplication::applicationFilePath())
                                              : std::move(title)) {}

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

bool MessageBoxUnsavedChangesQuestion::ReplacePartlyRead(const std::u16string& file_name,
                                                         int channels, std::int64_t line) {
    const std::unique_ptr<QMessageBox> box =
        MakeReplacePartlyReadBox(title_, file_name, channels, line, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

bool MessageBoxUnsavedChangesQuestion::SaveWritingOtherwise(
    const std::vector<std::u16string>& notes) {
    const std::unique_ptr<QDialog> box = MakeSaveWritingOtherwiseBox(title_, notes, parent_);
    return box->exec() == QDialog::Accepted;
}

bool MessageBoxUnsavedChangesQuestion::SaveBeforeSheet(const std::u16string& file_name) {
    const std::unique_ptr<QMessageBox> box = MakeSaveBeforeSheetBox(title_, file_name, parent_);
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Save;
}

} // namespace rze
