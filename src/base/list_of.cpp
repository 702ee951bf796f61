#include "list_of.h"

#include "phrase.h"

namespace rze {

std::u16string ListOf(const std::vector<std::u16string>& items, Phrase last_two) {
    if (items.empty()) {
        return {};
    }
    std::u16string text = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        text += u", " + items[i];
    }
    if (items.size() == 1) {
        return text;
    }
    return Say(last_two, {text, items.back()});
}

} // namespace rze
