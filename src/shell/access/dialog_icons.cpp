#include "shell/access/dialog_icons.h"

#include <QCoreApplication>
#include <QLabel>

namespace rze {

// The names of the message boxes' icons.
class DialogIcons {
    Q_DECLARE_TR_FUNCTIONS(DialogIcons)
};

QString IconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return DialogIcons::tr("Warning");
    case QMessageBox::Question:
        return DialogIcons::tr("Question");
    case QMessageBox::Information:
        return DialogIcons::tr("Information");
    case QMessageBox::Critical:
        return DialogIcons::tr("Error");
    case QMessageBox::NoIcon:
        break;
    }
    return {};
}

void NameIcon(QMessageBox& box) {
    // The label Qt's message box shows its icon in, by the name Qt gives it.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        label->setAccessibleName(IconName(box.icon()));
    }
}

} // namespace rze
