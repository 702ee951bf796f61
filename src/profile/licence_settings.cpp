/*
 * Parses the stored band, raster and channel width texts into the licence check's options.
 */
#include "licence_settings.h"

namespace rze {

CheckOptions OptionsOf(const LicenceSettings& settings) {
    CheckOptions options;
    options.band = ParseBand(settings.band);
    options.raster = ParseKilohertz(settings.raster);
    options.channel_width = ParseKilohertz(settings.channel_width);
    return options;
}

} // namespace rze
