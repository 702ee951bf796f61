#pragma once

#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>

namespace rze::testing {

// The real file calls, except that the n-th call (counting from 1) of one kind fails with the
// given error. Later calls of that kind succeed again, so a retry after the failure works.
class FailingFileOps : public FileOps {
public:
    enum class Step { kCreate, kPermissions, kWrite, kSync, kClose, kRename };

    FailingFileOps(Step step, int nth, int error = EIO) : step_(step), nth_(nth), error_(error) {}

    // Each write takes at most this many bytes, as on a slow device: a file is then written in
    // several calls, so that a chosen one of them can fail.
    std::size_t bytes_per_write = std::numeric_limits<std::size_t>::max();

    int CreateNew(const std::string& path, int& fd) const override {
        return Fails(Step::kCreate) ? error_ : FileOps::CreateNew(path, fd);
    }
    int SetPermissions(int fd, unsigned permissions) const override {
        return Fails(Step::kPermissions) ? error_ : FileOps::SetPermissions(fd, permissions);
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) const override {
        size = std::min(size, bytes_per_write);
        if (Fails(Step::kWrite)) {
            // Half the bytes reach the disk before it reports the error.
            FileOps::Write(fd, data, size / 2, written);
            return error_;
        }
        return FileOps::Write(fd, data, size, written);
    }
    int Sync(int fd) const override { return Fails(Step::kSync) ? error_ : FileOps::Sync(fd); }
    int Close(int fd) const override {
        const int result = FileOps::Close(fd); // the descriptor goes away in any case
        return Fails(Step::kClose) ? error_ : result;
    }
    int Rename(const std::string& from, const std::string& to) const override {
        return Fails(Step::kRename) ? error_ : FileOps::Rename(from, to);
    }

    // How often the failing kind of call was made so far, the failed call included.
    int calls() const { return calls_; }

    friend void PrintTo(Step step, std::ostream* out) {
        static constexpr const char* kNames[] = {"create", "permissions", "write",
                                                 "sync",   "close",       "rename"};
        *out << kNames[static_cast<int>(step)];
    }

private:
    bool Fails(Step step) const { return step == step_ && ++calls_ == nth_; }

    Step step_;
    int nth_;
    int error_;
    mutable int calls_ = 0;
};

} // namespace rze::testing
