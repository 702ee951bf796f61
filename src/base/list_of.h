#pragma once

#include "base/phrase.h"

#include <string>
#include <string_view>
#include <vector>

// Texts joined into one sentence as the user's language joins them: each joint is a phrase of
// the catalogue ("%1, %2", "%1; %2"), so that French, say, puts its no-break space before the
// semicolon. In English the joints are ", " and "; ".
namespace rze {

// The items as a sentence lists them: "a", "a and b", "a, b and c". `last_two` joins the last
// item to the others as the language joins them ("%1 or %2" for a choice).
std::u16string ListOf(const std::vector<std::u16string>& items,
                      Phrase last_two = RZE_PHRASE("ListOf", "%1 and %2"));

// The items one after the other, without a last "and": "a, b, c".
std::u16string JoinedList(const std::vector<std::u16string>& items);

// Adds `clause` to `text`, a sentence of clauses that are each a whole phrase: "a; b". An empty
// `text` becomes the clause.
void AddClause(std::u16string& text, std::u16string_view clause);

} // namespace rze
