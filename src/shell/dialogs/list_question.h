#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

class QDialog;
class QWidget;

// A question that lists things (findings, rows) under its text: however long the list, the
// dialog fits on the screen that shows it, the list scrolls and the buttons stay visible.
namespace rze {

// The texts of the question's own buttons.
class ListQuestion {
    Q_DECLARE_TR_FUNCTIONS(ListQuestion)

public:
    // The go-on button's caption where a question names none of its own.
    static QString Save() { return tr("&Save"); }
};

struct ListQuestionSetup {
    QString title;
    QMessageBox::Icon icon = QMessageBox::Warning;
    // What happened, then what the user is asked.
    QString text;
    QString question;
    QStringList items;
    // What the list holds, as a screen reader names it ("Findings").
    QString items_name;
    // The caption of the button that goes on, with its access key ("&Save"); the other button
    // is "&Cancel".
    QString go_on = ListQuestion::Save();
    // True to make the go-on button the default; else Cancel is.
    bool go_on_is_default = false;
};

// The dialog, not yet shown: it ends Accepted for the go-on button, Rejected for Cancel, Escape
// and the close box. The list is the read-only QListView named "Items".
std::unique_ptr<QDialog> MakeListQuestion(const ListQuestionSetup& setup, QWidget* parent);

// Shows the dialog modally over `parent`; true when the user chose to go on.
bool AskListQuestion(const ListQuestionSetup& setup, QWidget* parent);

} // namespace rze
