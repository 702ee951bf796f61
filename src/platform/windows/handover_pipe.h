#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The editors' channel on Windows (platform/qt/editor_handover.h): a named pipe of one instance,
// reached only from this machine. Our Qt for Windows has no network module, so the pipe is
// served with the system's own calls.
namespace rze {

// Sends `message` (platform/handover_message.h) to the server of the pipe `name`; true once it
// answered that it took the paths, all within `timeout`.
[[nodiscard]] bool SendOverPipe(const std::u16string& name, std::string_view message,
                                std::chrono::milliseconds timeout);

// Serves the pipe on a thread of its own, one start after the other.
class HandoverPipeServer {
public:
    // Called on the server's thread with each start's paths. The start is answered once
    // `taken` was called (from any thread); without that it is dropped after a while.
    using Delivery =
        std::function<void(std::vector<std::u16string> paths, std::function<void()> taken)>;

    explicit HandoverPipeServer(std::u16string name);
    // Stops the thread promptly, whatever it waits for.
    ~HandoverPipeServer();
    HandoverPipeServer(const HandoverPipeServer&) = delete;
    HandoverPipeServer& operator=(const HandoverPipeServer&) = delete;

    // Makes the pipe and starts serving it; false when the pipe exists already (another editor
    // serves it) or the system refuses.
    [[nodiscard]] bool Start(Delivery deliver);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace rze
