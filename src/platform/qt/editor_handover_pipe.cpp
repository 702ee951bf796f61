// The editors' channel on Windows: a named pipe (windows/handover_pipe.h) whose server thread
// hands each start's paths to the listener's thread through Qt's event queue.
#include "platform/handover_message.h"
#include "platform/qt/editor_handover.h"
#include "platform/qt/handover_path_list.h"
#include "platform/windows/handover_pipe.h"

namespace rze {

bool HandOverToRunningEditor(const std::vector<std::u16string>& paths,
                             std::chrono::milliseconds timeout, const std::u16string& name) {
    const std::optional<std::string> message = EncodeHandover(paths);
    return message && SendOverPipe(name, *message, timeout);
}

struct EditorHandoverListener::Channel {
    explicit Channel(const std::u16string& name) : server(name) {}
    HandoverPipeServer server;
};

EditorHandoverListener::EditorHandoverListener(std::u16string name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

// The channel goes first, its thread stopped, while the listener is still whole; an event it
// posted and that was not delivered yet goes with the QObject.
EditorHandoverListener::~EditorHandoverListener() = default;

bool EditorHandoverListener::Listen() {
    if (channel_) {
        return false;
    }
    auto channel = std::make_unique<Channel>(name_);
    HandoverPipeServer::Receiver receiver;
    receiver.reach = [this](std::function<void()> alive) {
        QMetaObject::invokeMethod(this, std::move(alive), Qt::QueuedConnection);
    };
    receiver.deliver = [this](std::vector<std::u16string> paths) {
        QMetaObject::invokeMethod(
            this,
            [this, paths = std::move(paths)] { emit FilesHandedOver(HandoverPathList(paths)); },
            Qt::QueuedConnection);
    };
    const bool started = channel->server.Start(std::move(receiver));
    if (!started) {
        return false;
    }
    channel_ = std::move(channel);
    return true;
}

} // namespace rze
