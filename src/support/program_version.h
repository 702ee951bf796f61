#pragma once

#include "support/version_info.h"

#include <string>

// The running program's own version strings: one table for the whole run, read from the
// version block built into the program at most once.
namespace rze {

// The program-wide table.
VersionInfo& ProgramVersionInfo();

// Fills the program-wide table.
void LoadVersionInfo();

// An item of the program-wide table (0 to 10), with or without its "Name: " label.
std::u16string VersionInfoItem(int item, bool with_label);

// "Ver: " and the program's file version, e.g. "Ver: 2023.5.16.1002".
std::u16string VersionCaption();

} // namespace rze
