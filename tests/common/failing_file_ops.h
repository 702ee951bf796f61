#pragma once

#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace rze::testing {

// The real file calls, except that the n-th call (counting from 1) of one kind fails with the
// given error. Later calls of that kind succeed again, so a retry after the failure works.
class FailingFileOps : public FileOps {
public:
    enum class Step {
        kCreate,      // the new file, unnamed or under a temporary name
        kPermissions, // its mode bits
        kWrite,
        kSync, // the new file, or the file written in place
        kClose,
        kRename,
        kLink, // naming the unnamed new file
        kSyncFolder,
        kOpenExisting, // opening the target to write it in place
        kTruncate,     // cutting the file written in place to its new length
        kReserve,      // making sure of the room for the file written in place
        kOwner,        // the new file's owner and group
        kAttributes,   // setting an extended attribute of the new file
    };

    FailingFileOps(Step step, int nth, int error = EIO) : step_(step), nth_(nth), error_(error) {}

    // Each write takes at most this many bytes, as on a slow device: a file is then written in
    // several calls, so that a chosen one of them can fail.
    std::size_t bytes_per_write = std::numeric_limits<std::size_t>::max();
    // Whether a failing write takes half its bytes before it reports the error, as a device
    // that fails midway (else none, as a write that fails at once).
    bool failing_write_takes_half = true;

    int CreateUnnamed(int folder, unsigned mode, int& fd) const override {
        const int result = FileOps::CreateUnnamed(folder, mode, fd);
        // Counted only where unnamed files exist: elsewhere the named file is the creation.
        if (result == 0 && Fails(Step::kCreate)) {
            FileOps::Close(fd);
            fd = -1;
            return error_;
        }
        return Written(result, fd);
    }
    int CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const override {
        if (Fails(Step::kCreate)) {
            return error_;
        }
        const int result = FileOps::CreateNew(folder, name, mode, fd);
        return Written(result, fd);
    }
    int LinkUnnamed(int fd, int folder, const std::string& name) const override {
        return Fails(Step::kLink) ? error_ : FileOps::LinkUnnamed(fd, folder, name);
    }
    int OpenExisting(int folder, const std::string& name, int& fd) const override {
        if (Fails(Step::kOpenExisting)) {
            return error_;
        }
        const int result = FileOps::OpenExisting(folder, name, fd);
        return Written(result, fd);
    }
    int SetOwner(int fd, unsigned owner, unsigned group) const override {
        return Fails(Step::kOwner) ? error_ : FileOps::SetOwner(fd, owner, group);
    }
    int SetAttribute(int fd, const std::string& name, const std::string& value) const override {
        return Fails(Step::kAttributes) ? error_ : FileOps::SetAttribute(fd, name, value);
    }
    int Reserve(int fd, std::uint64_t length) const override {
        return Fails(Step::kReserve) ? error_ : FileOps::Reserve(fd, length);
    }
    int SetPermissions(int fd, unsigned permissions) const override {
        return Fails(Step::kPermissions) ? error_ : FileOps::SetPermissions(fd, permissions);
    }
    int Truncate(int fd, std::uint64_t length) const override {
        return Fails(Step::kTruncate) ? error_ : FileOps::Truncate(fd, length);
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) const override {
        size = std::min(size, bytes_per_write);
        if (Fails(Step::kWrite)) {
            if (failing_write_takes_half) {
                (void)FileOps::Write(fd, data, size / 2, written);
            }
            written = 0;
            return error_;
        }
        return FileOps::Write(fd, data, size, written);
    }
    int Sync(int fd) const override { return Fails(Step::kSync) ? error_ : FileOps::Sync(fd); }
    int SyncFolder(int folder) const override {
        return Fails(Step::kSyncFolder) ? error_ : FileOps::SyncFolder(folder);
    }
    // Only closing a file that was written counts; descriptors opened to read or look at a
    // file close as they do.
    int Close(int fd) const override {
        const int result = FileOps::Close(fd); // the descriptor goes away in any case
        return written_.erase(fd) != 0 && Fails(Step::kClose) ? error_ : result;
    }
    int RenameAt(int folder, const std::string& from, const std::string& to) const override {
        return Fails(Step::kRename) ? error_ : FileOps::RenameAt(folder, from, to);
    }

    // How often the failing kind of call was made so far, the failed call included.
    int calls() const { return calls_; }

    friend void PrintTo(Step step, std::ostream* out) {
        static constexpr const char* kNames[] = {
            "create",      "permissions",   "write",    "sync",    "close", "rename",    "link",
            "sync folder", "open existing", "truncate", "reserve", "owner", "attributes"};
        *out << kNames[static_cast<int>(step)];
    }

private:
    bool Fails(Step step) const { return step == step_ && ++calls_ == nth_; }
    int Written(int result, int fd) const {
        if (result == 0) {
            written_.insert(fd);
        }
        return result;
    }

    Step step_;
    int nth_;
    int error_;
    mutable int calls_ = 0;
    mutable std::set<int> written_; // descriptors of files opened for writing
};

// The real file calls, each one's name recorded in the order they are made.
class RecordingFileOps : public FileOps {
public:
    mutable std::vector<std::string> calls;

    int CreateUnnamed(int folder, unsigned mode, int& fd) const override {
        return Record("create unnamed", FileOps::CreateUnnamed(folder, mode, fd));
    }
    int LinkUnnamed(int fd, int folder, const std::string& name) const override {
        return Record("link", FileOps::LinkUnnamed(fd, folder, name));
    }
    int CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const override {
        return Record("create named", FileOps::CreateNew(folder, name, mode, fd));
    }
    int OpenExisting(int folder, const std::string& name, int& fd) const override {
        return Record("open existing", FileOps::OpenExisting(folder, name, fd));
    }
    int Reserve(int fd, std::uint64_t length) const override {
        return Record("reserve", FileOps::Reserve(fd, length));
    }
    int Truncate(int fd, std::uint64_t length) const override {
        return Record("truncate", FileOps::Truncate(fd, length));
    }
    int SetOwner(int fd, unsigned owner, unsigned group) const override {
        return Record("owner", FileOps::SetOwner(fd, owner, group));
    }
    int ReadAttributes(int fd, ExtendedAttributes& attributes) const override {
        return Record("read attributes", FileOps::ReadAttributes(fd, attributes));
    }
    int SetAttribute(int fd, const std::string& name, const std::string& value) const override {
        return Record("set attribute", FileOps::SetAttribute(fd, name, value));
    }
    int RemoveAttribute(int fd, const std::string& name) const override {
        return Record("remove attribute", FileOps::RemoveAttribute(fd, name));
    }
    int SetPermissions(int fd, unsigned permissions) const override {
        return Record("permissions", FileOps::SetPermissions(fd, permissions));
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) const override {
        return Record("write", FileOps::Write(fd, data, size, written));
    }
    int Sync(int fd) const override { return Record("sync", FileOps::Sync(fd)); }
    int SyncFolder(int folder) const override {
        return Record("sync folder", FileOps::SyncFolder(folder));
    }
    int Close(int fd) const override { return Record("close", FileOps::Close(fd)); }
    int RenameAt(int folder, const std::string& from, const std::string& to) const override {
        return Record("rename", FileOps::RenameAt(folder, from, to));
    }
    int RemoveAt(int folder, const std::string& name) const override {
        return Record("remove", FileOps::RemoveAt(folder, name));
    }

private:
    int Record(const char* name, int result) const {
        calls.push_back(result == 0 ? std::string(name) : std::string(name) + " failed");
        return result;
    }
};

} // namespace rze::testing
