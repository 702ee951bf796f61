/*
 * Writes a plan's version index as tab-separated lines and reads it back, and also names version
 * files and stamps times. ParseIndex keeps only lines whose fields all check out, so a damaged
 * line costs only its own entry.
 */
#include "support/version_index.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace rze {

namespace {

// Only tab, LF and CR become spaces, so a value can neither add a field nor start a new line when
// IndexText joins it with tabs and line ends.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

// Splits on every tab and keeps empty fields. For example, "a\t\tb" gives "a", "" and "b", and a
// line without a tab gives one field. On the last field, tab is npos, and substr clamps the
// too-large count to the end of the line.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The whole text must be a number. An empty text, "12x", a leading space or sign, or a value out
// of the type's range all give false.
template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Exactly 64 characters, all lower-case hexadecimal. Capitals are refused.
bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

std::string IndexText(const VersionIndex& index) {
    std::string text = "plan\t" + OneLine(index.plan_path) + '\n';
    for (const PlanVersion& version : index.versions) {
        text += std::to_string(version.number) + '\t' + OneLine(version.time) + '\t' +
                std::to_string(version.size) + '\t' + version.sha256 + '\t' +
                OneLine(version.program_version) + '\n';
    }
    return text;
}

// Only the first line may be the "plan" header. If it is not one, it is tried as a version entry
// like any other line.
VersionIndex ParseIndex(std::string_view text) {
    VersionIndex index;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A final line end leaves the text empty, so no empty last line is read. An empty line
        // between lines gives one field and is passed over.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::vector<std::string_view> fields = Fields(line);
        if (first) {
            first = false;
            if (fields.size() == 2 && fields[0] == "plan") {
                index.plan_path = fields[1];
                continue;
            }
        }
        PlanVersion version;
        // Numbers must rise strictly along the file. In lines numbered 1, 3, 2, the 2 is dropped,
        // and so is any repeated number.
        if (fields.size() == 5 && ParseNumber(fields[0], version.number) && version.number > 0 &&
            ParseNumber(fields[2], version.size) && IsHexDigest(fields[3]) &&
            (index.versions.empty() || index.versions.back().number < version.number)) {
            version.time = fields[1];
            version.sha256 = fields[3];
            version.program_version = fields[4];
            index.versions.push_back(std::move(version));
        }
    }
    return index;
}

// Number 7 gives "7.cfg".
std::string VersionFileName(int number) {
    return std::to_string(number) + ".cfg";
}

// The time is floored to whole seconds, and then to the day, which splits it into a calendar date
// and a time of day. These are printed as a four-digit year and two-digit month, day, hour, minute
// and second, ending in Z.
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
