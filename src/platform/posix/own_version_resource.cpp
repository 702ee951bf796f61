#include "platform/own_version_resource.h"

namespace rze {

// A program file here has no version resource.
bool HasOwnVersionResource() {
    return false;
}

OwnVersionResource ReadOwnVersionResource(std::span<const std::u16string_view>) {
    return {};
}

} // namespace rze
