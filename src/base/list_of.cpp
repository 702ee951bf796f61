/*
 * Joins texts through translatable phrases, so that each language chooses its own separators and
 * final conjunction.
 */
#include "list_of.h"

#include "phrase.h"

namespace rze {

std::u16string JoinedList(const std::vector<std::u16string>& items) {
    if (items.empty()) {
        return {};
    }
    std::u16string text = items.front();
    // Folds from the left: items a, b, c give the phrase applied to (the phrase of a and b) and c.
    for (std::size_t i = 1; i < items.size(); ++i) {
        text = Say(RZE_PHRASE("TextJoining", "%1, %2"), {text, items[i]});
    }
    return text;
}

void AddClause(std::u16string& text, std::u16string_view clause) {
    //: Two clauses of one sentence, each a whole phrase.
    text = text.empty() ? std::u16string(clause)
                        : Say(RZE_PHRASE("TextJoining", "%1; %2"), {text, clause});
}

std::u16string ListOf(const std::vector<std::u16string>& items, Phrase last_two) {
    if (items.size() < 2) {
        return items.empty() ? std::u16string() : items.front();
    }
    // For a, b, c, JoinedList makes the list of a and b, and last_two then joins it with c. A
    // single item is returned alone, and none gives an empty text.
    const std::vector<std::u16string> all_but_last(items.begin(), items.end() - 1);
    return Say(last_two, {JoinedList(all_but_last), items.back()});
}

} // namespace rze
