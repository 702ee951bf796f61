#include "platform/editor_handover_name.h"

#include "platform/windows/user_sid.h"
#include "platform/windows/wide_text.h"

namespace rze {

std::u16string EditorHandoverName() {
    // A pipe's name is seen by every user of the machine: the SID keeps their editors apart.
    // Without it (never seen) the user's name does.
    std::u16string user = windows::SidText(windows::ProcessUserSid(::GetCurrentProcess()));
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
