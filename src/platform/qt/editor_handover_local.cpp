// The editors' channel on Linux: a local socket at a full path (EditorHandoverName), served by
// QLocalServer in the running editor and reached with QLocalSocket's blocking calls, which need
// no QCoreApplication.
#include "base/unicode.h"
#include "platform/handover_message.h"
#include "platform/posix/local_socket_checks.h"
#include "platform/qt/editor_handover.h"
#include "platform/qt/handover_path_list.h"
#include "platform/qt/qt_text.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>

namespace rze {
namespace {

using Clock = std::chrono::steady_clock;

// A start that connected gets this long to send its message before it is dropped, so that a
// stuck one never holds anything for long.
constexpr std::chrono::milliseconds kMessageTime{2000};

// The time left until `deadline` in whole milliseconds, for Qt's waits: never negative (which
// would mean "forever").
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1'000'000'000));
}

// Reads one message from a connection as it arrives, never holding more than the message's
// announced length (itself bounded).
class MessageReader {
public:
    // The whole message once it arrived; nothing while it is incomplete. `malformed` turns
    // true when the header is not ours.
    std::optional<std::string> Read(QLocalSocket& socket, bool& malformed) {
        const std::size_t wanted = length_.value_or(kHandoverHeaderBytes);
        const QByteArray piece = socket.read(static_cast<qint64>(wanted - bytes_.size()));
        bytes_.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        if (!length_ && bytes_.size() == kHandoverHeaderBytes) {
            length_ = HandoverMessageLength(bytes_);
            if (!length_) {
                malformed = true;
                return std::nullopt;
            }
            bytes_.reserve(*length_);
            return Read(socket, malformed);
        }
        if (length_ && bytes_.size() == *length_) {
            return bytes_;
        }
        return std::nullopt;
    }

private:
    std::string bytes_;
    std::optional<std::size_t> length_;
};

// One start's connection: its message is read, answered, and its paths handed to `listener`'s
// receivers once the start confirmed. A malformed message, or none within kMessageTime, ends the
// connection unanswered; a start that ends without confirming is not handed on.
void Serve(QLocalSocket* socket, EditorHandoverListener* listener) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto* message_timer = new QTimer(socket);
    message_timer->setSingleShot(true);
    QObject::connect(message_timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
    message_timer->start(kMessageTime);
    auto reader = std::make_shared<MessageReader>();
    auto paths = std::make_shared<std::optional<std::vector<std::u16string>>>();
    const auto read = [socket, listener, reader, paths, message_timer] {
        if (!*paths) {
            bool malformed = false;
            const std::optional<std::string> message = reader->Read(*socket, malformed);
            if (!malformed && !message) {
                return; // more to come
            }
            *paths = message ? DecodeHandover(*message) : std::nullopt;
            if (!*paths) {
                socket->abort();
                return;
            }
            // The start decides now, however long this thread is kept from the reply.
            message_timer->stop();
            socket->write(&kHandoverTaken, 1);
            socket->flush();
        }
        char reply = 0;
        if (!socket->getChar(&reply)) {
            return; // the reply is still to come
        }
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        socket->disconnectFromServer();
        if (reply == kHandoverConfirmed) {
            emit listener->FilesHandedOver(HandoverPathList(**paths));
        }
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    if (socket->bytesAvailable() > 0) {
        read();
    }
}

} // namespace

bool HandOverToRunningEditor(const std::vector<std::u16string>& paths,
                             std::chrono::milliseconds timeout, const std::u16string& name) {
    const std::optional<std::string> message = EncodeHandover(paths);
    if (!message) {
        return false;
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    QLocalSocket socket;
    socket.connectToServer(ToQString(name));
    if (!socket.waitForConnected(MillisecondsLeft(deadline)) ||
        !posix::PeerIsThisUser(static_cast<int>(socket.socketDescriptor()))) {
        return false;
    }
    if (socket.write(message->data(), static_cast<qint64>(message->size())) !=
        static_cast<qint64>(message->size())) {
        return false;
    }
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(MillisecondsLeft(deadline))) {
            return false;
        }
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(MillisecondsLeft(deadline))) {
            return false;
        }
    }
    char answer = 0;
    if (!socket.getChar(&answer) || answer != kHandoverTaken) {
        return false;
    }
    // From here the running editor opens the files.
    return socket.write(&kHandoverConfirmed, 1) == 1 && socket.flush() &&
           socket.bytesToWrite() == 0;
}

struct EditorHandoverListener::Channel {
    QLocalServer server;
};

EditorHandoverListener::EditorHandoverListener(std::u16string name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

EditorHandoverListener::~EditorHandoverListener() = default;

bool EditorHandoverListener::Listen() {
    if (channel_) {
        return false;
    }
    auto channel = std::make_unique<Channel>();
    // No QLocalServer::UserAccessOption: with it Qt binds in a folder of its own and renames the
    // socket onto the name, which replaces the socket of an editor listening there already.
    // Bound at the name itself, a second editor is refused; then only the user may connect.
    const QString path = ToQString(name_);
    const std::string native_path = ToUtf8(name_);
    if (!channel->server.listen(path)) {
        // An editor that crashed left its socket behind: nobody answers on it.
        if (!posix::RemoveStaleSocket(native_path) || !channel->server.listen(path)) {
            return false;
        }
    }
    if (!posix::RestrictSocketToUser(native_path)) {
        return false;
    }
    QLocalServer& server = channel->server;
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            Serve(socket, this);
        }
    });
    channel_ = std::move(channel);
    return true;
}

} // namespace rze
