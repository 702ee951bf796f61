#pragma once

#include "licence/licence_check.h"
#include "profile/licence_settings_store.h"

// The licence check's options from the texts the settings file keeps.
namespace rze {

// A text that is not a value of its kind gives none.
CheckOptions OptionsOf(const LicenceSettings& settings);

} // namespace rze
