#pragma once

#include <QString>

namespace rze {

// The title of the error box, made from the program file's name: the name without its folder,
// cut at its first full stop, every character after the first in lower case.
// "RiriZazozErozide.exe" gives "Ririzazozerozide".
QString ProgramTitle(const QString& program_file_path);

// ProgramTitle of the running program's file.
QString RunningProgramTitle();

} // namespace rze
