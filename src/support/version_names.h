#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the store of kept versions names them. Each version is one file in its plan's folder,
// whose name says all about it but its size: number, time, SHA-256 and program version, as
// "7_2026-12-14T200430Z_<64 hexadecimal digits>_2023.5.16.1002.cfg". Keeping a version is thus
// one new file and nothing rewritten, so that keeping costs little beside the Save.
namespace rze {

// One kept version of a plan.
struct PlanVersion {
    // Counted from 1 for each plan: a later version has a higher number, so that a number names
    // the same version however many are kept after it.
    int number = 0;
    std::string time; // UTC, "2026-12-14T20:04:30Z"
    std::uint64_t size = 0;
    std::string sha256; // of its bytes, 64 lower-case hexadecimal digits
    std::string program_version;

    bool operator==(const PlanVersion&) const = default;
};

// A plan's kept versions and its path as the store wrote it down.
struct VersionIndex {
    std::string plan_path;             // UTF-8, for listings only
    std::vector<PlanVersion> versions; // as the caller asked: oldest or newest first
};

// The name of a version's file. Characters of the program version that have no place in a file
// name on every system become "-".
std::string VersionFileName(const PlanVersion& version);

// The version that a file of this name and size holds; nothing for any other name, so that the
// store passes over files that are not its versions.
std::optional<PlanVersion> ParseVersionFileName(std::string_view name, std::uint64_t size);

// The time as a version records it.
std::string UtcTimeNow();

} // namespace rze
