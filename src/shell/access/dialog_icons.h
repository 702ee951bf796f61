#pragma once

#include <QMessageBox>
#include <QString>

// The icons of messages and questions, named for screen readers by what they mean: Qt shows
// them as unnamed pictures.
namespace rze {

// "Warning", "Question", "Information" or "Error"; empty for no icon.
QString IconName(QMessageBox::Icon icon);

// Names the icon that `box` shows now.
void NameIcon(QMessageBox& box);

} // namespace rze
