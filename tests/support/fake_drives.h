#pragma once

#include "platform/file_system.h"
#include "platform/volume_query.h"

#include <set>
#include <string>
#include <vector>

namespace rze::testing {

// An in-memory file layer with "/" paths that creates no folders; it counts every look at an
// entry.
class FakeFileSystem final : public FileSystem {
public:
    std::set<std::u16string> folders{u"/"};
    std::set<std::u16string> files;
    std::u16string current_folder = u"/home/user";
    int looks = 0;

    std::u16string FullPath(const std::u16string& path) override {
        if (path.empty() || path.front() == u'/') {
            return path;
        }
        return current_folder + u"/" + path;
    }
    bool DirectoryExists(const std::u16string& path) override {
        ++looks;
        return folders.contains(WithoutTrailingSlash(path));
    }
    bool FileExists(const std::u16string& path) override {
        ++looks;
        return files.contains(path);
    }
    bool CreateFolder(const std::u16string&) override {
        ++looks;
        return false;
    }

private:
    static std::u16string WithoutTrailingSlash(std::u16string path) {
        if (path.size() > 1 && path.back() == u'/') {
            path.pop_back();
        }
        return path;
    }
};

// A volume that is either ready with a label or cannot be read; it records the roots asked.
class FakeVolumes final : public VolumeQuery {
public:
    bool ready = true;
    std::u16string label = u"DATA";
    mutable std::vector<std::u16string> roots;

    std::optional<std::u16string> Label(const std::u16string& root) const override {
        roots.push_back(root);
        if (!ready) {
            return std::nullopt;
        }
        return label;
    }
};

} // namespace rze::testing
