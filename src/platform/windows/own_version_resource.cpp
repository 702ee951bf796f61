#include "platform/own_version_resource.h"

#include "platform/windows/wide_text.h"

#include <windows.h>
#include <winver.h>

namespace rze {

namespace {

// The full path of the running program's file, empty when it cannot be had.
std::wstring OwnFilePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), path.size());
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // Cut to the buffer: try again with more room.
        path.resize(path.size() * 2);
    }
}

} // namespace

bool HasOwnVersionResource() {
    return true;
}

OwnVersionResource ReadOwnVersionResource(std::span<const std::u16string_view> names) {
    OwnVersionResource resource;
    const std::wstring path = OwnFilePath();
    if (path.empty()) {
        return resource;
    }
    DWORD ignored = 0;
    resource.size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (resource.size == 0) {
        return resource;
    }
    // A block that cannot be read stays zero-filled, so that no query finds anything in it.
    std::vector<unsigned char> block(resource.size);
    ::GetFileVersionInfoW(path.c_str(), 0, resource.size, block.data());
    for (const std::u16string_view name : names) {
        const std::wstring query = L"\\StringFileInfo\\040904E4\\" + ToWide(name);
        void* value = nullptr;
        UINT length = 0;
        if (::VerQueryValueW(block.data(), query.c_str(), &value, &length) && value != nullptr) {
            // The length counts characters, the NUL after them included where there is one; the
            // text runs to its NUL, so an entry that is present but empty is empty text.
            const std::wstring_view text(static_cast<const wchar_t*>(value), length);
            resource.strings.emplace_back(name, FromWide(text.substr(0, text.find(L'\0'))));
        }
    }
    return resource;
}

} // namespace rze
