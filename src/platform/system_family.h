#pragma once

// The family of systems the program is built for, for what differs between them beyond the
// calls into the system (the manual's words, for one).
namespace rze {

enum class SystemFamily { kPosix, kWindows };

#ifdef _WIN32
inline constexpr SystemFamily kThisSystem = SystemFamily::kWindows;
#else
inline constexpr SystemFamily kThisSystem = SystemFamily::kPosix;
#endif

} // namespace rze
