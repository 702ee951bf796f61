#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures built into the program.
namespace rze {

// Registers the shell's resources; the library is static, so its resources need a call.
void InitShellResources();

// The maker's logo, 84 x 36 with transparency.
QPixmap VessikLogo();

// The program's icon for its windows and task bar button.
QIcon ProgramIcon();

// The check mark on the warning's button.
QIcon CheckMarkIcon();

} // namespace rze
