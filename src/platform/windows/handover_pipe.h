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
    // What the server needs of the listener's thread, both called on the server's thread.
    struct Receiver {
        // Has `alive` called on the listener's thread: a start is answered only once that
        // thread runs, so that a hung editor takes no files.
        std::function<void(std::function<void()> alive)> reach;
        // Hands a start's paths to the listener's thread, once the start confirmed.
        std::function<void(std::vector<std::u16string> paths)> deliver;
    };

    explicit HandoverPipeServer(std::u16string name);
    // Stops the thread promptly, whatever it waits for.
    ~HandoverPipeServer();
    HandoverPipeServer(const HandoverPipeServer&) = delete;
    HandoverPipeServer& operator=(const HandoverPipeServer&) = delete;

    // Makes the pipe and starts serving it; false when the pipe exists already (another editor
    // serves it) or the system refuses.
    [[nodiscard]] bool Start(Receiver receiver);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace rze
