/*
 * Builds the About text from the running program's facts and shows it in a selectable, plain-text
 * label above a single OK button. The text is made twice from the same facts. The shown label gets
 * a wrappable form of the settings path, while the accessible description keeps the path exactly
 * as given.
 */
#include "shell/dialogs/about_dialog.h"

#include "platform/qt/qt_text.h"
#include "shell/looks/path_wrapping.h"
#include "support/version_info.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace rze {

AboutFacts RunningProgramFacts(const QString& settings_path) {
    // qVersion reports the Qt library loaded at run time, not the one the program was compiled
    // against.
    return {ToQString(VersionCaption()), QString::fromLatin1(qVersion()), settings_path};
}

QString AboutText(const AboutFacts& facts) {
    // The licence as the package's copyright file states it.
    const QString settings = facts.settings_path.isEmpty()
                                 ? AboutDialog::tr("The settings file is not known yet.")
                                 : AboutDialog::tr("Settings file: %1").arg(facts.settings_path);
    // The three-argument arg fills %1 to %3 in a single pass, so a percent sign inside the path or
    // the version is never read as a placeholder.
    return AboutDialog::tr("Riri Zazoz Erozide\n"
                           "%1\n"
                           "Copyright 2023 Vessik. Licence: proprietary. All rights reserved; ask "
                           "Vessik for the terms of use and distribution.\n"
                           "Runs with Qt %2.\n"
                           "%3")
        .arg(facts.version, facts.qt_version, settings);
}

AboutDialog::AboutDialog(const AboutFacts& facts, QWidget* parent)
    : QDialog(parent),
      text_(new QLabel(
          AboutText({facts.version, facts.qt_version, WrappablePath(facts.settings_path)}), this)) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Riri Zazoz Erozide"));
    text_->setObjectName(QStringLiteral("AboutText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // Selectable by mouse and keys, so that the path or the version can be copied into a report.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(windowTitle());
    // The description uses the unaltered facts, so a screen reader reads the path as the settings
    // file actually spells it.
    text_->setAccessibleDescription(AboutText(facts));
    KeepCopiedPathsPlain(*this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setAccessibleName(tr("Buttons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setAccessibleName(tr("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    // OK is the default button and has focus, so Enter closes the dialog.
    ok->setDefault(true);
    ok->setFocus();
}

} // namespace rze
