#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The index of one plan's kept versions: a small text file in the plan's folder of the store.
// Its first line names the plan ("plan", a tab, the path); each further line is one version,
// oldest first: number, time, size, SHA-256 and program version, separated by tabs.
namespace rze {

// One kept version of a plan.
struct PlanVersion {
    // Counted from 1 for each plan and never given twice, so that a number names the same
    // version however many are kept after it.
    int number = 0;
    std::string time; // UTC, "2026-12-14T20:04:30Z"
    std::uint64_t size = 0;
    std::string sha256; // of its bytes, 64 lower-case hexadecimal digits
    std::string program_version;

    bool operator==(const PlanVersion&) const = default;
};

struct VersionIndex {
    std::string plan_path;             // UTF-8, for listings only
    std::vector<PlanVersion> versions; // oldest first

    bool operator==(const VersionIndex&) const = default;
};

// The index's text; tabs and line ends in the plan's path or the program version are written
// as spaces so that every entry stays one line.
std::string IndexText(const VersionIndex& index);

// The index from its text. A line that is not a whole entry is passed over: a version it named
// is then no longer listed, which keeps the rest usable.
VersionIndex ParseIndex(std::string_view text);

// The name of a version's file in the plan's folder: "7.cfg".
std::string VersionFileName(int number);

// The time as the index writes it.
std::string UtcTimeNow();

} // namespace rze
