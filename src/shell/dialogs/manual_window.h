#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QLineEdit;
class QTextBrowser;
class QTextDocument;

// The manual built into the program, shown on F1 in a window of its own beside the editor: it
// needs no browser and no network. Links within the manual move to their heading; links to
// other files open nothing. Ctrl+F opens the find field, Return or F3 finds the next match from
// the cursor on (round to the top), Escape closes the field and then the window.
namespace rze {

// Where the manual and its pictures are in the program's resources.
inline constexpr const char* kManualSource = "qrc:/manual/manual.md";

// The name a heading's link uses, as the repository's web pages make it: "The question before
// Save" gives "the-question-before-save".
QString HeadingAnchor(const QString& heading);

// Gives every heading of `document` its anchor, which the Markdown reader leaves out.
void AddHeadingAnchors(QTextDocument& document);

// Scales each picture of `document` wider than `width` down to it, keeping its proportions, and
// shows the others at their own size: a picture is never scaled up.
void FitPictures(QTextDocument& document, qreal width);

class ManualWindow final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(ManualWindow)

public:
    explicit ManualWindow(QWidget* parent = nullptr);

    QTextBrowser& Browser() const { return *browser_; }
    QLineEdit& FindField() const { return *find_field_; }

    // Opens the find field with its text selected.
    void OpenFind();
    // Selects the next match of the find field's text after the cursor, else the first one from
    // the top; false when the manual has none.
    bool FindNext();
    void CloseFind();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowLink(const QUrl& link);
    void FitPicturesToWidth();

    QTextBrowser* browser_;
    QLineEdit* find_field_;
};

} // namespace rze
