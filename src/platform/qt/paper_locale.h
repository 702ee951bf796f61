#pragma once

#include <QLocale>

namespace rze {

// The locale whose paper a printed sheet takes. On POSIX systems the one that LC_ALL, LC_PAPER
// or LANG names, as the C library chooses it: LANGUAGE, which chooses only the language of the
// texts, has no say (Qt's system locale would follow it). Elsewhere the system's.
QLocale PaperLocale();

} // namespace rze
