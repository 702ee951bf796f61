#pragma once

#include <string>
#include <vector>
#include <windows.h>

// The user a process runs as, by the security identifier (SID) of its token.
namespace rze::windows {

// The SID of `process`'s user as its bytes; empty when it cannot be read (a process of another
// user is not open to this one).
std::vector<unsigned char> ProcessUserSid(HANDLE process);

// The SID's string form ("S-1-5-21-..."); empty when it cannot be made.
std::u16string SidText(const std::vector<unsigned char>& sid);

} // namespace rze::windows
