/*
 * Replaces a file's content through a new file beside it. Resolve follows links to the final
 * target and notes the mode of an existing one, and Begin creates a hidden, randomly named file in
 * the target's folder with that mode. Write fills the new file, and Commit syncs, closes and
 * renames it over the target. Abandon closes and removes whatever is left, and each step returns 0
 * or an error number from FileOps.
 */
#include "atomic_replacement.h"

#include "native_path.h"

#include <cerrno>
#include <random>
#include <utility>

namespace rze {

namespace {

// More links in a row than this make a loop; the system then reports it on the next call.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTempNameTries = 100;
constexpr unsigned kWriteBits = 0222;

// The file that the path finally leads to through symbolic links.
std::string FinalTarget(const FileOps& ops, std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::string link;
        // A path that reads as no link is the final file.
        if (ops.ReadLink(path, link) != 0) {
            return path;
        }
        // An absolute link replaces the path, while a relative one is taken from the folder of the
        // link itself.
        path = !link.empty() && link.front() == '/' ? link : FolderPart(path) + link;
    }
    return path;
}

std::string RandomSuffix(std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // The string holds 36 characters before its terminator, so indices run from 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kDigits - 2);
    std::string suffix(8, ' ');
    for (char& c : suffix) {
        c = kDigits[pick(random)];
    }
    return suffix;
}

} // namespace

int AtomicReplacement::Resolve(const std::string& path) {
    target_ = FinalTarget(ops_, path);
    permissions_.reset();
    FileInfo info;
    const int error = ops_.Inspect(target_, info);
    // A missing target may be created; permissions_ stays empty, so Begin leaves the new file's
    // mode as created.
    if (error == ENOENT) {
        return 0;
    }
    if (error != 0) {
        return error;
    }
    if (info.is_directory) {
        return EISDIR;
    }
    // Any one of the write bits is enough to pass.
    if ((info.permissions & kWriteBits) == 0) {
        return EACCES;
    }
    permissions_ = info.permissions;
    return 0;
}

int AtomicReplacement::Begin() {
    std::mt19937 random(std::random_device{}());
    const std::string folder = FolderPart(target_);
    for (int attempt = 0; attempt < kMaxTempNameTries; ++attempt) {
        std::string name = folder + ".~rze" + RandomSuffix(random) + ".tmp";
        // A name already taken gives EEXIST, and another random name is tried, up to
        // kMaxTempNameTries times.
        const int error = ops_.CreateNew(name, fd_);
        if (error == 0) {
            temp_ = std::move(name);
            return permissions_ ? ops_.SetPermissions(fd_, *permissions_) : 0;
        }
        fd_ = -1;
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

int AtomicReplacement::Write(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        std::size_t written = 0;
        if (const int error = ops_.Write(fd_, data + done, size - done, written)) {
            return error;
        }
        if (written == 0) {
            // Without this check a write that takes zero bytes would loop forever.
            return ENOSPC; // no progress: the device takes nothing more
        }
        done += written;
    }
    return 0;
}

int AtomicReplacement::Commit() {
    if (const int error = ops_.Sync(fd_)) {
        return error;
    }
    const int close_error = ops_.Close(fd_);
    fd_ = -1; // gone even when closing reports an error
    if (close_error != 0) {
        return close_error;
    }
    if (const int error = ops_.Rename(temp_, target_)) {
        return error;
    }
    // Clearing the name keeps Abandon from removing what is now the target; after a failed rename
    // it stays, so Abandon removes it.
    temp_.clear();
    return 0;
}

void AtomicReplacement::Abandon() noexcept {
    if (fd_ >= 0) {
        ops_.Close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ops_.Remove(temp_);
        temp_.clear();
    }
}

} // namespace rze
