/*
 * Builds the question shown before unsaved changes would be lost, and turns the user's choice into
 * an answer. Ask makes a fresh box on each call and runs it modally. It maps the clicked button to
 * kSave or kDiscard; any other outcome gives kCancel.
 */
#include "unsaved_changes_question.h"

#include "error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace rze {

std::unique_ptr<QMessageBox>
MakeUnsavedChangesBox(const QString& title, const std::u16string& file_name, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(title);
    // Plain text, so a file name containing markup characters is shown exactly as it is.
    box->setTextFormat(Qt::PlainText);
    box->setText(QStringLiteral("The channel plan has changes that are not saved."));
    // An empty file name, meaning there is no current file, leaves the name out of the question.
    box->setInformativeText(
        file_name.empty()
            ? QStringLiteral("Save them?")
            : QStringLiteral("Save them to %1?").arg(QString::fromStdU16String(file_name)));
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

MessageBoxUnsavedChangesQuestion::MessageBoxUnsavedChangesQuestion(QWidget* parent, QString title)
    : parent_(parent), title_(title.isEmpty() ? ProgramTitle(QApplication::applicationFilePath())
                                              : std::move(title)) {}

UnsavedChangesAnswer MessageBoxUnsavedChangesQuestion::Ask(const std::u16string& file_name) {
    const std::unique_ptr<QMessageBox> box = MakeUnsavedChangesBox(title_, file_name, parent_);
    box->exec();
    // Only the Save and Discard buttons lead anywhere other than kCancel, so Escape and the close
    // box both cancel.
    switch (box->standardButton(box->clickedButton())) {
    case QMessageBox::Save:
        return UnsavedChangesAnswer::kSave;
    case QMessageBox::Discard:
        return UnsavedChangesAnswer::kDiscard;
    default:
        return UnsavedChangesAnswer::kCancel;
    }
}

} // namespace rze
