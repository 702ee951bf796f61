/*
 * Makes a title from a program file's name, and the same title for the running program's own file.
 */
#include "program_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rze {

QString ProgramTitle(const QString& program_file_path) {
    QString name = QFileInfo(program_file_path).fileName();
    const qsizetype full_stop = name.indexOf(u'.');
    if (full_stop >= 0) {
        name.truncate(full_stop);
    }
    // A name that starts with a full stop, such as ".exe", is cut to nothing and returned empty.
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1) + name.mid(1).toLower();
}

QString RunningProgramTitle() {
    return ProgramTitle(QCoreApplication::applicationFilePath());
}

} // namespace rze
