#include "platform/handover_message.h"
#include "platform/windows/handover_pipe.h"
#include "platform/windows/overlapped_calls.h"
#include "platform/windows/user_sid.h"
#include "platform/windows/wide_text.h"

namespace rze {

using windows::Clock;
using windows::UniqueHandle;

namespace {

// True when the pipe's server runs as this user. Anyone may make a pipe of any name, so another
// user may have made ours first: that one must neither learn the paths nor answer for an editor.
bool ServedByThisUser(HANDLE pipe) {
    ULONG server_id = 0;
    if (!::GetNamedPipeServerProcessId(pipe, &server_id)) {
        return false;
    }
    const UniqueHandle server(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server_id));
    if (!server.Valid()) {
        return false;
    }
    const std::vector<unsigned char> ours = windows::ProcessUserSid(::GetCurrentProcess());
    return !ours.empty() && windows::ProcessUserSid(server.Get()) == ours;
}

} // namespace

bool SendOverPipe(const std::u16string& name, std::string_view message,
                  std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const std::wstring wide_name = ToWide(name);
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (;;) {
        // The server may know who connects, but not act as this user.
        pipe = ::CreateFileW(
            wide_name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) {
            break;
        }
        // Busy: the editor serves another start. Anything else: nobody listens.
        const DWORD left = windows::MillisecondsLeft(deadline);
        if (::GetLastError() != ERROR_PIPE_BUSY || left == 0) {
            return false;
        }
        // Its own wait may end early (the pipe went) or with the instance taken by another
        // start: the loop asks again while time is left.
        ::WaitNamedPipeW(wide_name.c_str(), left);
    }
    const UniqueHandle connection(pipe);
    if (!ServedByThisUser(pipe)) {
        return false;
    }
    char answer = 0;
    // Once confirmed, the running editor opens the files. A pipe has room for the one byte,
    // so the reply is written at once even when the time is up.
    return windows::WriteAll(pipe, message.data(), static_cast<DWORD>(message.size()), nullptr,
                             deadline) &&
           windows::ReadExactly(pipe, &answer, 1, nullptr, deadline) && answer == kHandoverTaken &&
           windows::WriteAll(pipe, &kHandoverConfirmed, 1, nullptr, deadline);
}

} // namespace rze
