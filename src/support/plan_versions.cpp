#include "support/plan_versions.h"

#include "base/errors.h"
#include "base/escaped_controls.h"
#include "base/phrase.h"
#include "base/sha256.h"
#include "base/unicode.h"
#include "platform/file_errors.h"
#include "platform/native_path.h"
#include "platform/std_file_system.h"
#include "platform/user_data_folder.h"
#include "platform/whole_file_writer.h"
#include "support/path_routines.h"
#include "support/version_info.h"

#include <algorithm>
#include <utility>

namespace rze {

namespace {

const std::vector<std::u16string> kStoreFolders = {u"Vessik", u"RiriZazozErozide", u"versions"};
// The file that names the plan, for listings.
constexpr char16_t kPlanName[] = u"plan";
// It holds one path.
constexpr std::size_t kMaxPlanNameBytes = 64 * 1024;

std::u16string Child(const std::u16string& folder, std::u16string_view name) {
    return WithTrailingBackslash(folder) + std::u16string(name);
}

// The whole of a regular file of at most max_size bytes; nothing when it does not exist.
std::optional<std::string> ReadIfThere(const std::u16string& path, std::size_t max_size,
                                       const FileOps& ops) {
    int fd = -1;
    if (const int error = OpenForReading(NativePath(path), fd)) {
        if (error == kErrorNotFound) {
            return std::nullopt;
        }
        ThrowFileError(error);
    }
    std::string content;
    const int error = ReadWholeFile(ops, fd, max_size, content);
    CloseQuietly(fd);
    if (error) {
        ThrowFileError(error);
    }
    return content;
}

void Check(int error) {
    if (error) {
        ThrowFileError(error);
    }
}

// The versions in a plan's folder, oldest first; none when the folder is missing.
std::vector<PlanVersion> VersionsIn(const std::u16string& folder) {
    std::vector<PlanVersion> versions;
    Check(VisitFolder(folder, [&versions](const FolderEntry& entry) {
        if (entry.is_file) {
            if (auto version = ParseVersionFileName(ToUtf8(entry.name), entry.size)) {
                versions.push_back(std::move(*version));
            }
        }
    }));
    std::sort(versions.begin(), versions.end(),
              [](const PlanVersion& a, const PlanVersion& b) { return a.number < b.number; });
    return versions;
}

std::u16string VersionFile(const std::u16string& folder, const PlanVersion& version) {
    return Child(folder, FromUtf8(VersionFileName(version)));
}

std::u16string CanonicalOrThrow(const std::u16string& plan) {
    std::u16string canonical = CanonicalPath(plan);
    if (canonical.empty()) {
        throw InOutError(kErrorNotFound);
    }
    return canonical;
}

} // namespace

VersionStore::VersionStore(std::u16string data_folder, const FileOps& ops, VersionLimits limits,
                           std::function<std::string()> now)
    : data_folder_(std::move(data_folder)), ops_(ops), limits_(limits), now_(std::move(now)) {}

VersionStore VersionStore::OfUser() {
    return VersionStore(UserDataFolder().value_or(std::u16string()));
}

std::u16string VersionStore::Folder() const {
    if (data_folder_.empty()) {
        return {};
    }
    std::u16string folder = data_folder_;
    for (const std::u16string& name : kStoreFolders) {
        folder = Child(folder, name);
    }
    return folder;
}

std::u16string VersionStore::PlanFolder(const std::u16string& canonical_plan) const {
    return Child(Folder(), FromUtf8(Sha256Hex(ToUtf8(canonical_plan))));
}

std::optional<std::u16string>
VersionStore::KeepBeforeSave(const std::u16string& plan) const noexcept {
    const auto note = [&plan](const std::u16string& why) {
        return Say(RZE_PHRASE("PlanVersions",
                              "%1 is saved, but its earlier version could not be kept: %2"),
                   {WithControlsEscaped(plan), WithFullStop(why)});
    };
    try {
        try {
            Keep(CanonicalOrThrow(plan));
            return std::nullopt;
        } catch (const Error& error) {
            return note(error.message());
        } catch (const std::exception& error) {
            return note(FromUtf8(error.what()));
        }
    } catch (...) {
        // Not even the sentence could be made (no memory left): the Save must still go on.
        return std::u16string();
    }
}

void VersionStore::Keep(const std::u16string& canonical_plan) const {
    if (data_folder_.empty()) {
        throw Error(Say(RZE_PHRASE("PlanVersions", "The user's data folder is unknown")));
    }
    // A FIFO or a device (/dev/null) holds no plan to keep, and a missing file nothing.
    if (!IsRegularFile(canonical_plan)) {
        return;
    }
    // More than the whole store may hold could never be kept.
    const std::optional<std::string> bytes =
        ReadIfThere(canonical_plan, static_cast<std::size_t>(limits_.total_bytes), ops_);
    if (!bytes) {
        return;
    }
    const std::u16string folder = PlanFolder(canonical_plan);
    std::vector<std::u16string> names = kStoreFolders;
    names.push_back(FromUtf8(Sha256Hex(ToUtf8(canonical_plan))));
    Check(MakeOwnFolders(data_folder_, names));

    std::vector<PlanVersion> versions = VersionsIn(folder);
    PlanVersion version{versions.empty() ? 1 : versions.back().number + 1, now_(), bytes->size(),
                        Sha256Hex(*bytes), ToUtf8(VersionInfoItem(kFileVersion, false))};
    if (!versions.empty() && versions.back().sha256 == version.sha256) {
        return;
    }
    if (!IsRegularFile(Child(folder, kPlanName))) {
        SaveWholeFile(Child(folder, kPlanName), ToUtf8(canonical_plan) + '\n', ops_);
    }
    // A new file, and nothing rewritten: what the store held stays whole whatever happens.
    SaveWholeFile(VersionFile(folder, version), *bytes, ops_);
    versions.push_back(std::move(version));
    for (std::size_t i = 0; i + limits_.per_plan < versions.size(); ++i) {
        Check(RemoveEntry(VersionFile(folder, versions[i])));
    }
    while (DropOldestBeyondTotal()) {
    }
}

bool VersionStore::DropOldestBeyondTotal() const {
    // One plan's versions at a time, so that memory stays bounded however many plans the store
    // holds.
    std::uint64_t total = 0;
    std::optional<std::pair<std::u16string, PlanVersion>> oldest;
    const std::u16string store = Folder();
    std::vector<std::u16string> plan_folders;
    Check(VisitFolder(store, [&](const FolderEntry& entry) {
        if (entry.is_folder) {
            plan_folders.push_back(Child(store, entry.name));
        }
    }));
    for (const std::u16string& folder : plan_folders) {
        for (const PlanVersion& version : VersionsIn(folder)) {
            total += version.size;
            if (!oldest || version.time < oldest->second.time) {
                oldest.emplace(folder, version);
            }
        }
    }
    if (total <= limits_.total_bytes || !oldest) {
        return false;
    }
    const auto& [folder, version] = *oldest;
    Check(RemoveEntry(VersionFile(folder, version)));
    if (VersionsIn(folder).empty()) {
        Check(RemoveEntry(Child(folder, kPlanName)));
        Check(RemoveEntry(folder));
    }
    return true;
}

VersionIndex VersionStore::List(const std::u16string& plan) const {
    if (data_folder_.empty()) {
        return {};
    }
    const std::u16string folder = PlanFolder(CanonicalOrThrow(plan));
    VersionIndex index;
    index.versions = VersionsIn(folder);
    std::reverse(index.versions.begin(), index.versions.end());
    if (!index.versions.empty()) {
        const std::optional<std::string> name =
            ReadIfThere(Child(folder, kPlanName), kMaxPlanNameBytes, ops_);
        index.plan_path = name ? name->substr(0, name->find('\n')) : std::string();
    }
    return index;
}

std::string VersionStore::Bytes(const std::u16string& plan, int number) const {
    const VersionIndex index = List(plan);
    const auto found = std::find_if(index.versions.begin(), index.versions.end(),
                                    [number](const PlanVersion& v) { return v.number == number; });
    if (found == index.versions.end()) {
        throw Error(Say(RZE_PHRASE("PlanVersions", "%1 has no kept version %2."),
                        {WithControlsEscaped(plan), FromUtf8(std::to_string(number))}));
    }
    const std::optional<std::string> bytes =
        ReadIfThere(VersionFile(PlanFolder(CanonicalOrThrow(plan)), *found),
                    static_cast<std::size_t>(limits_.total_bytes), ops_);
    if (!bytes || Sha256Hex(*bytes) != found->sha256) {
        throw Error(
            Say(RZE_PHRASE("PlanVersions", "Version %2 of %1 is missing or no longer matches its "
                                           "SHA-256."),
                {WithControlsEscaped(plan), FromUtf8(std::to_string(number))}));
    }
    return *bytes;
}

} // namespace rze
