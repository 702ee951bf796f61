#pragma once

#include "licence/licence_check.h"
#include "profile/licence_settings.h"

#include <QString>

// What the licence commands say in the status line and the Log: what the plan was checked
// against and what the check found. Each text is a whole sentence with its values put in.
namespace rze {

// "the licence list site.csv, the band 403-473 MHz and the 6.25 kHz raster"; empty when
// there is nothing to check against. `list_name` is empty without a loaded list; an option
// whose text is not a value of its kind is left out, as the check leaves it out.
QString CheckedAgainst(const QString& list_name, const LicenceSettings& settings);

// The status line after Licence List...: "Licence list read from site.csv: 4 frequencies;
// 3 findings on the plan, listed in the Log".
QString ListReadStatus(const QString& list_name, int frequencies, const PlanCheck& check);

// The status line after Check Band and Raster...: "Plan checked against the band 403-473 MHz:
// 2 findings, listed in the Log", or that there is nothing to check against.
QString CheckStatus(const QString& against, const PlanCheck& check);

// The Log's first line of a check, "Plan checked against ...: 3 findings"; the findings follow
// it, one a line.
QString CheckLogHeading(const QString& against, const PlanCheck& check);

} // namespace rze
