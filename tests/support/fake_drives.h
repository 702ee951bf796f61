#pragma once

#include "platform/file_system.h"
#include "platform/volume_query.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rze::testing {

// A path of the fake file layer, given as on POSIX ("/media/usb"); on Windows it stands on drive
// D: and is spelled with "\" ("D:\media\usb").
inline std::u16string FakePath(std::u16string_view posix_path) {
#ifdef _WIN32
    std::u16string path = u"D:";
    for (const char16_t c : posix_path) {
        path += c == u'/' ? u'\\' : c;
    }
    return path;
#else
    return std::u16string(posix_path);
#endif
}

// An in-memory file layer with full paths made by FakePath that creates no folders; it counts
// every look at an entry.
class FakeFileSystem final : public FileSystem {
public:
    std::set<std::u16string> folders{FakePath(u"/")};
    std::set<std::u16string> files;
    std::u16string current_folder = FakePath(u"/home/user");
    int looks = 0;

    std::u16string FullPath(const std::u16string& path) override {
        if (path.empty() || path.starts_with(FakePath(u"/"))) {
            return path;
        }
        return current_folder + FakePath(u"/").back() + path;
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
        const std::u16string root = FakePath(u"/");
        if (path.size() > root.size() && path.back() == root.back()) {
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
