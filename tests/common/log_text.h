#pragma once

#include "shell/looks/path_wrapping.h"

#include <QPlainTextEdit>
#include <QString>

namespace rze::testing {

// The Log's text as it reads: without the invisible marks that let its paths wrap only at
// their separators.
inline QString PlainLogText(const QPlainTextEdit& log) {
    return WithoutPathMarks(log.toPlainText());
}

} // namespace rze::testing
