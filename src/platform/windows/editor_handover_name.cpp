#include "platform/editor_handover_name.h"

#include "platform/windows/overlapped_calls.h"
#include "platform/windows/wide_text.h"

#include <sddl.h>
#include <vector>

namespace rze {
namespace {

// The string form of this process's user SID ("S-1-5-21-..."), or nothing.
std::u16string UserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    const windows::UniqueHandle owned_token(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        return {};
    }
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        return {};
    }
    std::u16string sid = FromWide(text);
    ::LocalFree(text);
    return sid;
}

} // namespace

std::u16string EditorHandoverName() {
    // A pipe's name is seen by every user of the machine: the SID keeps their editors apart.
    // Without it (never seen) the user's name does.
    std::u16string user = UserSid();
    if (user.empty()) {
        wchar_t name[257] = {};
        DWORD size = 257;
        if (::GetUserNameW(name, &size)) {
            user = FromWide(name);
        }
    }
    return u"\\\\.\\pipe\\com.vessik.ririzazozerozide.editor-" + user;
}

} // namespace rze
