/*
 * Reads and writes the five licence texts in the LICENCE section of the settings file. Reading
 * takes every key from one ProfileReading, so all five come from the same content. Writing sends
 * all five in one WriteProfileStrings call, so the file gets them together or not at all.
 */
#include "licence_settings_store.h"

#include "profile/profile_file.h"

namespace rze {

LicenceSettings ReadLicenceSettings(const std::u16string& path) {
    const ProfileReading file(path);
    LicenceSettings settings;
    settings.list = file.String(kLicenceSection, kLicenceListKey, u"");
    settings.call_sign = file.String(kLicenceSection, kCallSignKey, u"");
    settings.band = file.String(kLicenceSection, kBandKey, u"");
    settings.raster = file.String(kLicenceSection, kRasterKey, u"");
    settings.channel_width = file.String(kLicenceSection, kChannelWidthKey, u"");
    return settings;
}

void WriteLicenceSettings(const std::u16string& path, const LicenceSettings& settings,
                          const FileOps& ops) {
    // Empty texts are written too, so a cleared field replaces its old value instead of keeping
    // it.
    if (!WriteProfileStrings(path,
                             {
                                 {kLicenceSection, kLicenceListKey, settings.list},
                                 {kLicenceSection, kCallSignKey, settings.call_sign},
                                 {kLicenceSection, kBandKey, settings.band},
                                 {kLicenceSection, kRasterKey, settings.raster},
                                 {kLicenceSection, kChannelWidthKey, settings.channel_width},
                             },
                             ops)) {
        RaiseUnableToWrite(path);
    }
}

} // namespace rze
