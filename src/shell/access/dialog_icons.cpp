#include "shell/access/dialog_icons.h"

#include <QLabel>

namespace rze {

QString IconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return QStringLiteral("Warning");
    case QMessageBox::Question:
        return QStringLiteral("Question");
    case QMessageBox::Information:
        return QStringLiteral("Information");
    case QMessageBox::Critical:
        return QStringLiteral("Error");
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
