#include "platform/handover_message.h"
#include "platform/windows/handover_pipe.h"
#include "platform/windows/overlapped_calls.h"
#include "platform/windows/user_sid.h"
#include "platform/windows/wide_text.h"

#include <sddl.h>
#include <thread>

namespace rze {

using windows::Clock;
using windows::UniqueHandle;

namespace {

// A start that connected gets this long to send its message, the listener's thread as long to
// show that it runs, so that a stuck start holds the pipe only briefly; and once answered, the
// start gets this long to confirm, which it does at once.
constexpr std::chrono::milliseconds kMessageTime{1000};
constexpr std::chrono::milliseconds kReachTime{5000};
constexpr std::chrono::milliseconds kReplyTime{5000};

// Security attributes that grant this user, and nobody else, every access.
class OwnerOnly {
public:
    OwnerOnly() {
        const std::u16string user =
            windows::SidText(windows::ProcessUserSid(::GetCurrentProcess()));
        const std::wstring descriptor = L"D:P(A;;GA;;;" + ToWide(user) + L")";
        if (!user.empty() && ::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                                 descriptor.c_str(), SDDL_REVISION_1, &descriptor_, nullptr)) {
            attributes_.nLength = sizeof(attributes_);
            attributes_.lpSecurityDescriptor = descriptor_;
        }
    }
    ~OwnerOnly() {
        if (descriptor_ != nullptr) {
            ::LocalFree(descriptor_);
        }
    }
    OwnerOnly(const OwnerOnly&) = delete;
    OwnerOnly& operator=(const OwnerOnly&) = delete;

    // Nothing when the descriptor could not be made: the system's default then.
    SECURITY_ATTRIBUTES* Attributes() { return descriptor_ != nullptr ? &attributes_ : nullptr; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

bool Stopped(HANDLE stop) {
    return ::WaitForSingleObject(stop, 0) == WAIT_OBJECT_0;
}

} // namespace

struct HandoverPipeServer::State {
    std::wstring name;
    UniqueHandle pipe;
    UniqueHandle stop{windows::NewEvent()};
    Receiver receiver;
    std::thread thread;

    // Waits for a start to connect; false when stopped or the pipe failed.
    bool AwaitStart() {
        const UniqueHandle event(windows::NewEvent());
        if (!event.Valid()) {
            return false;
        }
        OVERLAPPED overlapped{};
        overlapped.hEvent = event.Get();
        if (!::ConnectNamedPipe(pipe.Get(), &overlapped)) {
            switch (::GetLastError()) {
            case ERROR_PIPE_CONNECTED: // it connected before the call
                return true;
            case ERROR_NO_DATA: // it connected and went: served as any other, with nothing read
                return true;
            case ERROR_IO_PENDING:
                break;
            default:
                return false;
            }
        }
        DWORD unused = 0;
        return windows::FinishOverlapped(pipe.Get(), overlapped, FALSE, stop.Get(),
                                         Clock::time_point::max(), unused) &&
               !Stopped(stop.Get());
    }

    // One start: its message read and answered, and its paths delivered once it confirmed. A
    // malformed message, or one that takes too long, ends the connection without an answer.
    void ServeStart() {
        const Clock::time_point deadline = Clock::now() + kMessageTime;
        std::string message(kHandoverHeaderBytes, '\0');
        if (!windows::ReadExactly(pipe.Get(), message.data(), kHandoverHeaderBytes, stop.Get(),
                                  deadline)) {
            return;
        }
        const std::optional<std::size_t> length = HandoverMessageLength(message);
        if (!length) {
            return;
        }
        message.resize(*length);
        if (!windows::ReadExactly(pipe.Get(), message.data() + kHandoverHeaderBytes,
                                  static_cast<DWORD>(*length - kHandoverHeaderBytes), stop.Get(),
                                  deadline)) {
            return;
        }
        std::optional<std::vector<std::u16string>> paths = DecodeHandover(message);
        if (!paths) {
            return;
        }
        // Shared with the listener's thread, which may set it after this server is gone.
        const auto alive = std::make_shared<UniqueHandle>(windows::NewEvent());
        if (!alive->Valid()) {
            return;
        }
        receiver.reach([alive] { ::SetEvent(alive->Get()); });
        const HANDLE events[2] = {alive->Get(), stop.Get()};
        if (::WaitForMultipleObjects(2, events, FALSE, static_cast<DWORD>(kReachTime.count())) !=
            WAIT_OBJECT_0) {
            return;
        }
        // The start decides now: it confirms, or it gave up and opens its files itself.
        const Clock::time_point reply_deadline = Clock::now() + kReplyTime;
        char reply = 0;
        if (windows::WriteAll(pipe.Get(), &kHandoverTaken, 1, stop.Get(), reply_deadline) &&
            windows::ReadExactly(pipe.Get(), &reply, 1, stop.Get(), reply_deadline) &&
            reply == kHandoverConfirmed) {
            receiver.deliver(std::move(*paths));
        }
    }

    void Serve() {
        while (AwaitStart()) {
            ServeStart();
            ::DisconnectNamedPipe(pipe.Get());
            if (Stopped(stop.Get())) {
                return;
            }
        }
    }
};

HandoverPipeServer::HandoverPipeServer(std::u16string name) : state_(std::make_unique<State>()) {
    state_->name = ToWide(name);
}

HandoverPipeServer::~HandoverPipeServer() {
    if (state_->thread.joinable()) {
        ::SetEvent(state_->stop.Get());
        state_->thread.join();
    }
}

bool HandoverPipeServer::Start(Receiver receiver) {
    if (state_->pipe.Valid() || !state_->stop.Valid()) {
        return false;
    }
    // Only this user may open the pipe, not even to read (which would keep its one instance
    // busy). Should that fail, the default security still lets other users only read.
    OwnerOnly security;
    // One instance, and only if none exists: a second editor is refused rather than sharing
    // the name. Remote clients are refused.
    HANDLE pipe = ::CreateNamedPipeW(
        state_->name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 64, 65536,
        0, security.Attributes());
    if (pipe == INVALID_HANDLE_VALUE) {
        return false;
    }
    state_->pipe.Reset(pipe);
    state_->receiver = std::move(receiver);
    state_->thread = std::thread([state = state_.get()] { state->Serve(); });
    return true;
}

} // namespace rze
