#pragma once

#include <array>
#include <string_view>

// The channel rasters and channel widths the radio can be set to, in kHz as the user writes them
// (ParseKilohertz reads them): the editor offers these and rze accepts these.
namespace rze {

inline constexpr std::array<std::u16string_view, 3> kRasterChoices{u"6.25", u"12.5", u"25"};
inline constexpr std::array<std::u16string_view, 2> kChannelWidthChoices{u"12.5", u"25"};

} // namespace rze
