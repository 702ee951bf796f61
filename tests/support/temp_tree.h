#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

namespace rze::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempTree {
public:
    TempTree() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            root_ = base / ("rze-support-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(root_));
    }
    ~TempTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // The UTF-16 text of root / relative.
    std::u16string Path(const std::string& relative = "") const {
        return relative.empty() ? root_.u16string() : (root_ / relative).u16string();
    }

    void MakeFile(const std::string& relative) const {
        std::ofstream(root_ / relative) << "x";
        ASSERT_TRUE(std::filesystem::is_regular_file(root_ / relative)) << relative;
    }

    void MakeFolder(const std::string& relative) const {
        std::filesystem::create_directories(root_ / relative);
    }

    void MakeLink(const std::string& relative, const std::string& target) const {
        std::filesystem::create_symlink(root_ / target, root_ / relative);
    }

private:
    std::filesystem::path root_;
};

// Runs the test body with the current folder set to a folder, and puts the old one back.
class CurrentFolderGuard {
public:
    explicit CurrentFolderGuard(const std::filesystem::path& folder)
        : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderGuard() { std::filesystem::current_path(saved_); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    std::filesystem::path saved_;
};

} // namespace rze::testing
