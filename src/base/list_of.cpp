#include "list_of.h"

#include "phrase.h"

namespace rze {

std::u16string ListOf(const std::vector<std::u16string>& items) {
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
    // The last item joins the others as the language joins them.
    return Say(RZE_PHRASE("ListOf", "%1 and %2"), {text, items.back()});
}

} // namespace rze
