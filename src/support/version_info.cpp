#include "support/version_info.h"

#include "base/text_basics.h"
#include "platform/version_block.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace rze {
namespace {

constexpr std::array<std::u16string_view, kVersionItemCount> kItemNames = {
    u"InfoSize",     u"CompanyName",    u"FileDescription", u"FileVersion",
    u"InternalName", u"LegalCopyright", u"LegalTradeMarks", u"OriginalFilename",
    u"ProductName",  u"ProductVersion", u"Comments",
};

} // namespace

std::u16string_view VersionItemName(int item) {
    if (item < 0 || item >= kVersionItemCount) {
        throw std::out_of_range("version item out of range");
    }
    return kItemNames[static_cast<std::size_t>(item)];
}

void VersionInfo::Load() {
    values_.fill(std::u16string());
    const std::uint32_t size = source_.BlockSize();
    if (size != 0) {
        // A block that cannot be read stays zero-filled, so no query below finds anything.
        std::vector<std::byte> block(size);
        values_[kInfoSize] = IntToZeroPadded(size, 0);
        source_.ReadBlock(block);
        for (int item = kCompanyName; item < kVersionItemCount; ++item) {
            std::u16string sub_block(kVersionStringTable);
            sub_block += VersionItemName(item);
            values_[static_cast<std::size_t>(item)] =
                QueryVersionValue(block, sub_block).value_or(std::u16string());
        }
    }
    loaded_ = true;
}

std::u16string VersionInfo::Item(int item, bool with_label) {
    const std::u16string_view name = VersionItemName(item);
    if (!loaded_) {
        Load();
    }
    const std::u16string& value = values_[static_cast<std::size_t>(item)];
    if (!with_label) {
        return value;
    }
    std::u16string labelled(name);
    labelled += u": ";
    labelled += value;
    return labelled;
}

const std::u16string& VersionInfo::Caption() {
    if (caption_.empty()) {
        caption_ = u"Ver: " + Item(kFileVersion, false);
    }
    return caption_;
}

} // namespace rze
