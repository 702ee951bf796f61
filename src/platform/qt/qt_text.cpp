/*
 * Builds a QString from exactly the view's units; no terminator is needed.
 */
#include "qt_text.h"

namespace rze {

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace rze
