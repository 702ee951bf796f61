/*
 * Reads the SID of a process's user from its token as raw bytes, and turns such bytes into their
 * string form.
 */
#include "platform/windows/user_sid.h"

#include "platform/windows/overlapped_calls.h"
#include "platform/windows/wide_text.h"

#include <sddl.h>

namespace rze::windows {

std::vector<unsigned char> ProcessUserSid(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    const UniqueHandle owned_token(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        return {};
    }
    const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
    if (!::IsValidSid(sid)) {
        return {};
    }
    // The SID points into `buffer`, so its bytes are copied out before the buffer is freed.
    const auto* bytes = static_cast<const unsigned char*>(sid);
    return std::vector<unsigned char>(bytes, bytes + ::GetLengthSid(sid));
}

std::u16string SidText(const std::vector<unsigned char>& sid) {
    wchar_t* text = nullptr;
    // The call takes a non-const SID; the text it allocates is released with LocalFree below.
    if (sid.empty() || !::ConvertSidToStringSidW(const_cast<unsigned char*>(sid.data()), &text)) {
        return {};
    }
    std::u16string result = FromWide(text);
    ::LocalFree(text);
    return result;
}

} // namespace rze::windows
