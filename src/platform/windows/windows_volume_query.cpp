#include "platform/windows/windows_volume_query.h"

#include "platform/windows/wide_text.h"

#include <array>
#include <windows.h>

namespace rze {

namespace {

// Turns off the system's error boxes for the calls of this thread while it lives.
class NoErrorBoxes {
public:
    NoErrorBoxes() { ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &saved_); }
    ~NoErrorBoxes() { ::SetThreadErrorMode(saved_, nullptr); }
    NoErrorBoxes(const NoErrorBoxes&) = delete;
    NoErrorBoxes& operator=(const NoErrorBoxes&) = delete;

private:
    DWORD saved_ = 0;
};

} // namespace

std::optional<std::u16string> WindowsVolumeQuery::Label(const std::u16string& root) const {
    if (root.empty() || root.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    const std::wstring wide_root = ToWide(root);
    const NoErrorBoxes quiet;
    const UINT type = ::GetDriveTypeW(wide_root.c_str());
    if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) {
        return std::nullopt;
    }
    // Buffers of 257 characters each, the label's zero-filled; only the label is kept.
    std::array<wchar_t, 257> label{};
    std::array<wchar_t, 257> file_system{};
    DWORD serial = 0;
    DWORD max_component = 0;
    DWORD flags = 0;
    if (!::GetVolumeInformationW(wide_root.c_str(), label.data(), label.size(), &serial,
                                 &max_component, &flags, file_system.data(), file_system.size())) {
        return std::nullopt;
    }
    const std::wstring_view text(label.data(), label.size());
    return FromWide(text.substr(0, text.find(L'\0')));
}

} // namespace rze
