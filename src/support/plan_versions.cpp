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

// The store's paths are absolute, and the file calls take an absolute name whole on every
// system: no open folder is needed to look it up.
constexpr int kWholePath = -1;

// Removes a file of the store (a link itself); one that is gone already is what was wanted.
void RemoveFile(const FileOps& ops, const std::u16string& path) {
    const int error = ops.RemoveAt(kWholePath, NativePath(path));
    if (error != kErrorNotFound) {
        Check(error);
    }
}

// While a version is being kept, "<number>.claim" beside the versions holds its number: only
// one program can create it, so that two programs keeping a version of one plan at the same
// moment never give both the same number. It goes once the version is there, or could not be.
class NumberClaim {
public:
    NumberClaim(const FileOps& ops, const std::u16string& folder) : ops_(ops), folder_(folder) {}
    ~NumberClaim() { Release(); }
    NumberClaim(const NumberClaim&) = delete;
    NumberClaim& operator=(const NumberClaim&) = delete;

    // Claims the lowest free number above `newest`, the newest version seen in the folder.
    int Take(int newest) {
        for (int candidate = newest + 1;; ++candidate) {
            int fd = -1;
            const std::u16string path = Path(candidate);
            const int error = ops_.CreateNew(kWholePath, NativePath(path), kClaimMode, fd);
            if (error == kErrorExists) {
                continue; // another program's, or left by one that ended meanwhile
            }
            Check(error);
            ops_.Close(fd);
            path_ = path;
            // A program that listed the versions before this one may have kept its version
            // under this very number and let go of the claim since.
            const std::vector<PlanVersion> now = VersionsIn(folder_);
            if (now.empty() || now.back().number < candidate) {
                return candidate;
            }
            Release();
            candidate = now.back().number;
        }
    }

private:
    static constexpr unsigned kClaimMode = 0600;

    std::u16string Path(int number) const {
        return Child(folder_, FromUtf8(std::to_string(number) + ".claim"));
    }
    void Release() noexcept {
        if (!path_.empty()) {
            (void)ops_.RemoveAt(kWholePath, NativePath(path_));
            path_.clear();
        }
    }

    const FileOps& ops_;
    std::u16string folder_;
    std::u16string path_; // the claim taken, if any
};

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

    const std::vector<PlanVersion> versions = VersionsIn(folder);
    const std::string sha256 = Sha256Hex(*bytes);
    if (!versions.empty() && versions.back().sha256 == sha256) {
        return;
    }
    if (!IsRegularFile(Child(folder, kPlanName))) {
        SaveWholeFile(Child(folder, kPlanName), ToUtf8(canonical_plan) + '\n', ops_);
    }
    {
        NumberClaim claim(ops_, folder);
        const PlanVersion version{claim.Take(versions.empty() ? 0 : versions.back().number), now_(),
                                  bytes->size(), sha256,
                                  ToUtf8(VersionInfoItem(kFileVersion, false))};
        // A new file, and nothing rewritten: what the store held stays whole whatever happens.
        SaveWholeFile(VersionFile(folder, version), *bytes, ops_);
    }
    // Listed again: another program may have kept versions meanwhile.
    const std::vector<PlanVersion> kept = VersionsIn(folder);
    for (std::size_t i = 0; i + limits_.per_plan < kept.size(); ++i) {
        RemoveFile(ops_, VersionFile(folder, kept[i]));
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
    RemoveFile(ops_, VersionFile(folder, version));
    if (VersionsIn(folder).empty()) {
        RemoveFile(ops_, Child(folder, kPlanName));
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
