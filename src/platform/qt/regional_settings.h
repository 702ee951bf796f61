#pragma once

#include "base/number_separators.h"

namespace rze {

// The decimal and thousands separators of the user's regional settings.
NumberSeparators SystemNumberSeparators();

} // namespace rze
