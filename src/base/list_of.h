#pragma once

#include "base/phrase.h"

#include <string>
#include <vector>

namespace rze {

// The items as a sentence lists them: "a", "a and b", "a, b and c". `last_two` joins the last
// item to the others as the language joins them ("%1 or %2" for a choice).
std::u16string ListOf(const std::vector<std::u16string>& items,
                      Phrase last_two = RZE_PHRASE("ListOf", "%1 and %2"));

} // namespace rze
