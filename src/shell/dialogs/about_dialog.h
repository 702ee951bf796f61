#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QLabel;

// Help › About: the program's name, its version as the title shows it, its licence as the
// package states it, the Qt it runs with and where its settings file lives.
namespace rze {

struct AboutFacts {
    // As the window's title shows it: "Ver: 2023.5.16.1002".
    QString version;
    // The Qt library the program runs with, which may be newer than the one it was built with.
    QString qt_version;
    // Full path of the settings file; empty before the start-up has found it.
    QString settings_path;
};

// The facts of the running program.
AboutFacts RunningProgramFacts(const QString& settings_path);

// The dialog's text, one fact a line.
QString AboutText(const AboutFacts& facts);

// A plain dialog with the text, selectable for copying, and one OK button.
class AboutDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)

public:
    explicit AboutDialog(const AboutFacts& facts, QWidget* parent = nullptr);

    const QLabel& Text() const { return *text_; }

private:
    QLabel* text_;
};

} // namespace rze
