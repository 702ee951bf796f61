#include "shell/access/dialog_icons.h"

#include <QCoreApplication>
#include <QLabel>

namespace rze {

QString IconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return QCoreApplication::translate("DialogIcons", "Warning");
    case QMessageBox::Question:
        return QCoreApplication::translate("DialogIcons", "Question");
    case QMessageBox::Information:
        return QCoreApplication::translate("DialogIcons", "Information");
    case QMessageBox::Critical:
        return QCoreApplication::translate("DialogIcons", "Error");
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
