#include "regional_settings.h"

#include <QLocale>
#include <QString>

namespace rze {

namespace {

// The one UTF-16 unit of a separator; a separator Qt reports as several units (or none) is
// taken by its first unit, or `fallback` where it is empty.
char16_t SingleUnit(const QString& separator, char16_t fallback) {
    return separator.isEmpty() ? fallback : separator.front().unicode();
}

} // namespace

NumberSeparators SystemNumberSeparators() {
    const QLocale locale = QLocale::system();
    return {SingleUnit(locale.decimalPoint(), u'.'), SingleUnit(locale.groupSeparator(), 0)};
}

} // namespace rze
