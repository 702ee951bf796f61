#pragma once

#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace rze::testing {

// Whether tests can make symbolic links: on Windows only a user with a privilege that tests
// cannot count on may.
#ifdef _WIN32
inline constexpr bool kSymbolicLinks = false;
#else
inline constexpr bool kSymbolicLinks = true;
#endif

// A fresh temporary folder (see TempFolder) in which a test builds files, folders and links.
class TempTree {
public:
    const std::filesystem::path& root() const { return folder_.path(); }

    // The UTF-16 text of root / relative, with the platform's separators ("/" in relative is
    // "\" on Windows).
    std::u16string Path(const std::string& relative = "") const {
        return relative.empty() ? root().u16string()
                                : (root() / relative).make_preferred().u16string();
    }

    void MakeFile(const std::string& relative) const {
        std::ofstream(root() / relative) << "x";
        ASSERT_TRUE(std::filesystem::is_regular_file(root() / relative)) << relative;
    }

    void MakeFolder(const std::string& relative) const {
        std::filesystem::create_directories(root() / relative);
    }

    // Symbolic links are made by tests that skip on Windows (see kSymbolicLinks).
    void MakeLink(const std::string& relative, const std::string& target) const {
        std::filesystem::create_symlink(root() / target, root() / relative);
    }

private:
    TempFolder folder_;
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
