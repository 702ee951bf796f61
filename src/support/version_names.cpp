/*
 * Builds and parses the file names of kept versions, whose fields are joined by "_": number, time
 * without colons, digest and program version, followed by ".cfg". ParseVersionFileName splits a
 * name, checks each field's form and puts the colons back into the time. It then accepts the name
 * only if VersionFileName rebuilds exactly that name, so each name stands for one version and each
 * version for one name. The version's size is not in the name and comes from the caller.
 */
#include "support/version_names.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace rze {

namespace {

constexpr std::string_view kExtension = ".cfg";
// "2026-12-14T20:04:30Z" without its colons, which Windows refuses in a name.
constexpr std::size_t kNameTimeLength = 18;

// ASCII letters and digits, '.', '+' and '-'. Leaving out '_' keeps a program version from adding
// a field to the name.
bool IsNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '+' || c == '-';
}

std::string WithoutColons(std::string_view time) {
    std::string name;
    for (const char c : time) {
        if (c != ':') {
            name += c;
        }
    }
    return name;
}

// "2026-12-14T200430Z".
bool IsNameTime(std::string_view time) {
    if (time.size() != kNameTimeLength) {
        return false;
    }
    for (std::size_t i = 0; i < time.size(); ++i) {
        // Positions 4 and 7 must be '-', 10 must be 'T' and 17 must be 'Z'. Every other position
        // must be a digit, so 11 to 16 hold hours, minutes and seconds.
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 17 ? 'Z' : '0';
        if (expected == '0' ? (time[i] < '0' || time[i] > '9') : time[i] != expected) {
            return false;
        }
    }
    return true;
}

// The fields of a name, separated by "_".
std::vector<std::string_view> Fields(std::string_view text) {
    // Empty fields are kept, so "a__b" gives three fields. The fourth field can hold no "_",
    // because VersionFileName replaces it with '-'.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('_', start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

} // namespace

std::string VersionFileName(const PlanVersion& version) {
    // Each disallowed byte becomes '-', so "1.0 beta" gives "1.0-beta", and a two-byte UTF-8
    // character gives two hyphens.
    std::string program = version.program_version;
    for (char& c : program) {
        if (!IsNameCharacter(c)) {
            c = '-';
        }
    }
    return std::to_string(version.number) + '_' + WithoutColons(version.time) + '_' +
           version.sha256 + '_' + program + std::string(kExtension);
}

std::optional<PlanVersion> ParseVersionFileName(std::string_view name, std::uint64_t size) {
    if (!name.ends_with(kExtension)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> fields =
        Fields(name.substr(0, name.size() - kExtension.size()));
    // Exactly four fields are required. Since the program version field never contains "_", any
    // other count means the file is not one the store named.
    if (fields.size() != 4 || !IsNameTime(fields[1])) {
        return std::nullopt;
    }
    PlanVersion version;
    const std::string_view number = fields[0];
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), version.number);
    // from_chars refuses a sign or a leading space. A leading zero such as "07" still parses here,
    // so the rebuilt-name comparison below is what turns it away.
    if (error != std::errc() || end != number.data() + number.size() || version.number <= 0) {
        return std::nullopt;
    }
    const std::string_view time = fields[1];
    // The first 13 characters run through the hour. The two at 13 are the minutes, and the rest is
    // seconds and "Z". A colon goes before the minutes and before the seconds, which gives back
    // the 20-character recorded form.
    version.time = std::string(time.substr(0, 13)) + ':' + std::string(time.substr(13, 2)) + ':' +
                   std::string(time.substr(15));
    version.size = size;
    version.sha256 = fields[2];
    version.program_version = fields[3];
    // Only the very name the store gives a version is one: a number with a leading zero, a
    // digest in capitals or a time spelt otherwise is some other file.
    if (version.sha256.size() != 64 ||
        version.sha256.find_first_not_of("0123456789abcdef") != std::string::npos ||
        VersionFileName(version) != name) {
        return std::nullopt;
    }
    return version;
}

// Gives the same form as the recorded times, whose colons WithoutColons removes when a name is
// built.
std::string UtcTimeNow() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(now - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

} // namespace rze
