#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The licensing warning shown at every start: the warning text above an "I Agree!" button.
// However the dialog is closed, the program carries on the same way; Escape does not close it.
namespace rze {

class TfWarning final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 473;
    static constexpr int kClientHeight = 394;

    explicit TfWarning(QWidget* parent = nullptr);

    // The warning text box (editable, never read back) and the button.
    QPlainTextEdit* const Memo;
    QPushButton* const BitBtn1;

    // Closes the dialog; its modal show then returns Rejected, as with the close box.
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceControls();
    void CentreOnScreen();
    // Makes the dialog large enough to show the whole text in its font, up to the screen's
    // free area; beyond that the text scrolls.
    void FitText();

    // Set once the text has been fitted after the dialog was first painted.
    bool fitted_ = false;
};

} // namespace rze
