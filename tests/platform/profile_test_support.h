#pragma once

#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace rze::profile_testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "rze-profile-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::filesystem::filesystem_error(
                "mkdtemp", std::error_code(errno, std::generic_category()));
        }
        path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names of the entries in the folder, sorted: shows a temporary file left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real file calls, except that the n-th call (counting from 1) of one kind fails.
class FailingFileOps : public FileOps {
public:
    enum class Step { kCreate, kPermissions, kWrite, kSync, kClose, kRename };

    FailingFileOps(Step step, int nth, int error = EIO) : step_(step), nth_(nth), error_(error) {}

    int CreateNew(const std::string& path, int& fd) const override {
        return Fails(Step::kCreate) ? error_ : FileOps::CreateNew(path, fd);
    }
    int SetPermissions(int fd, unsigned permissions) const override {
        return Fails(Step::kPermissions) ? error_ : FileOps::SetPermissions(fd, permissions);
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) const override {
        if (Fails(Step::kWrite)) {
            // Half the bytes reach the disk before it reports full.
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

} // namespace rze::profile_testing
