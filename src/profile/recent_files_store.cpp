/*
 * Keeps the recent-files list as five keys of the settings file's RECENT section. ReadRecentFiles
 * takes one ProfileReading and gathers the values in key order, skipping empty ones and repeats.
 * WriteRecentFiles keeps, in order, the first five paths the profile can hold and writes all five
 * keys in one WriteProfileStrings call, the unused ones as empty values.
 */
#include "recent_files_store.h"

#include "profile/profile_file.h"
#include "profile/profile_text.h"

#include <algorithm>
#include <array>

namespace rze {

namespace {

// Must hold exactly kMostRecentFiles names, since WriteRecentFiles lists indexes 0 to 4 one by
// one.
constexpr std::array<std::u16string_view, kMostRecentFiles> kRecentKeys = {
    u"File1", u"File2", u"File3", u"File4", u"File5"};

} // namespace

std::vector<std::u16string> ReadRecentFiles(const std::u16string& settings_path) {
    const ProfileReading settings(settings_path);
    std::vector<std::u16string> files;
    for (const auto key : kRecentKeys) {
        std::u16string path = settings.String(kRecentSection, key, u"");
        // Repeats are found by exact code units, so paths differing only in letter case are both
        // kept; File1=a, File2 empty, File3=a reads as {a}.
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end()) {
            files.push_back(std::move(path));
        }
    }
    return files;
}

bool WriteRecentFiles(const std::u16string& settings_path, const std::vector<std::u16string>& files,
                      const FileOps& ops) {
    // Slots left default-constructed are empty views, so keys after the last stored path are
    // written empty.
    std::array<std::u16string_view, kMostRecentFiles> values;
    std::size_t stored = 0;
    for (const std::u16string& path : files) {
        // The key is fixed and valid, so only the path decides. A refused path takes no slot: {a,
        // "b\nc", d} gives File1=a and File2=d.
        if (stored < values.size() &&
            IsWritableProfileEntry(kRecentSection, kRecentKeys[0], path)) {
            values[stored++] = path;
        }
    }
    return WriteProfileStrings(settings_path,
                               {{kRecentSection, kRecentKeys[0], values[0]},
                                {kRecentSection, kRecentKeys[1], values[1]},
                                {kRecentSection, kRecentKeys[2], values[2]},
                                {kRecentSection, kRecentKeys[3], values[3]},
                                {kRecentSection, kRecentKeys[4], values[4]}},
                               ops);
}

} // namespace rze
