#pragma once

#include "platform/file_ops.h"

#include <string>
#include <string_view>

// What the licence check remembers in the settings file, in a section of its own so that the
// five keys of the window and the current file keep their places and their order.
namespace rze {

inline constexpr std::u16string_view kLicenceSection = u"LICENCE";
inline constexpr std::u16string_view kLicenceListKey = u"LicenceList";
inline constexpr std::u16string_view kCallSignKey = u"CallSign";
inline constexpr std::u16string_view kBandKey = u"Band";
inline constexpr std::u16string_view kRasterKey = u"Raster";
inline constexpr std::u16string_view kChannelWidthKey = u"ChannelWidth";

// The texts as the user gave them: a band "403-473" in MHz, a raster and a channel width in
// kHz ("12.5"); empty for none.
struct LicenceSettings {
    std::u16string list;
    std::u16string call_sign;
    std::u16string band;
    std::u16string raster;
    std::u16string channel_width;

    bool operator==(const LicenceSettings&) const = default;
};

// Missing keys and an unreadable file give empty texts.
LicenceSettings ReadLicenceSettings(const std::u16string& path);

// Raises Error "Unable to write to " and the path; the file is then as it was.
void WriteLicenceSettings(const std::u16string& path, const LicenceSettings& settings,
                          const FileOps& ops = SystemFileOps());

} // namespace rze
