/*
 * Gives the reason an import's messages show for a number it left out; a placed number gets an
 * empty reason, so callers can test for empty.
 */
#include "import_outcome.h"

#include "base/phrase.h"
#include "channel_plan/row_warning.h"

namespace rze {

std::u16string LeftOutReason(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::kOutOfRange:
        return OutsideImportRangeText();
    case ImportOutcome::kAfterLastRow:
        return Say(RZE_PHRASE("ImportOutcome", "the table ends at row 27"));
    case ImportOutcome::kPlaced:
        break;
    }
    return {};
}

} // namespace rze
