#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one conversion between the program's text (UTF-16 code units) and Qt's strings: both hold
// UTF-16, so every code unit, a lone surrogate included, passes unchanged.
namespace rze {

QString ToQString(std::u16string_view text);

} // namespace rze
