/*
 * Chooses the paper locale from the environment on POSIX systems and from the system on Windows.
 */
#include "platform/qt/paper_locale.h"

#include <QtGlobal>

namespace rze {

QLocale PaperLocale() {
#ifdef Q_OS_WIN
    return QLocale::system();
#else
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        if (const QString name = qEnvironmentVariable(variable); !name.isEmpty()) {
            // The codeset and modifier are cut off: "de_DE.UTF-8@euro" gives "de_DE".
            return QLocale(name.section(u'.', 0, 0).section(u'@', 0, 0));
        }
    }
    return QLocale::c();
#endif
}

} // namespace rze
