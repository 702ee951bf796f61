#include "list_of.h"

namespace rze {

std::u16string ListOf(const std::vector<std::u16string>& items) {
    std::u16string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? u" and " : u", ";
        }
        text += items[i];
    }
    return text;
}

} // namespace rze
