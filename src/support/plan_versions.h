#pragma once

#include "platform/file_ops.h"
#include "support/version_names.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The earlier versions of plans that Save keeps, so that a Save can be taken back. They live in
// the user's data folder, never beside the plan (a receiver's stick stays clean):
// <data folder>/Vessik/RiriZazozErozide/versions/<SHA-256 of the plan's canonical path>/, with a
// file for each version (see version_names.h) and a file "plan" that names the plan. While a
// version is being kept, a file "<number>.claim" holds its number for it.
namespace rze {

struct VersionLimits {
    std::size_t per_plan = 50;              // versions kept of each plan
    std::uint64_t total_bytes = 10'000'000; // the bytes of every plan's versions together
};

class VersionStore {
public:
    // A store under `data_folder` (UserDataFolder() for the real one; empty when it is
    // unknown, and nothing can be kept). The store's files are written through `ops`.
    explicit VersionStore(std::u16string data_folder, const FileOps& ops = SystemFileOps(),
                          VersionLimits limits = {}, std::function<std::string()> now = UtcTimeNow);

    // The store in the user's data folder.
    static VersionStore OfUser();

    // The store's folder; empty when the data folder is unknown.
    std::u16string Folder() const;

    // Before Save replaces `plan`: keeps the plan's present bytes as its newest version (not
    // when they equal the newest one kept), then drops the oldest versions beyond the limits.
    // A plan that does not exist yet, a FIFO or a device has nothing to keep. Never raises: what
    // went wrong comes back as a whole sentence for the Log, and the Save goes on.
    std::optional<std::u16string> KeepBeforeSave(const std::u16string& plan) const noexcept;

    // The plan's versions, newest first, and its path as kept. Raises InOutError.
    VersionIndex List(const std::u16string& plan) const;

    // The bytes of version `number` of the plan. Raises Error when the plan has no such version,
    // or its bytes no longer match their SHA-256; InOutError when they cannot be read.
    std::string Bytes(const std::u16string& plan, int number) const;

private:
    std::u16string PlanFolder(const std::u16string& canonical_plan) const;
    void Keep(const std::u16string& canonical_plan) const;
    // Drops the oldest version of all plans while they hold more than the limit; false when
    // they do not.
    bool DropOldestBeyondTotal() const;

    std::u16string data_folder_;
    const FileOps& ops_;
    VersionLimits limits_;
    std::function<std::string()> now_;
};

} // namespace rze
