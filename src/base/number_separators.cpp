#include "number_separators.h"

namespace rze {

namespace {
// The process-wide regional number format, read by every conversion.
NumberSeparators g_separators;
} // namespace

void SetNumberSeparators(NumberSeparators separators) {
    g_separators = separators;
}

NumberSeparators CurrentNumberSeparators() {
    return g_separators;
}

char16_t DecimalSeparatorChar() {
    return g_separators.decimal;
}

char16_t ThousandSeparatorChar() {
    return g_separators.thousands;
}

} // namespace rze
