// The editors' channel on this system, under names of the tests' own: an editor running on the
// machine is never reached.
#include "platform/handover_message.h"
#include "platform/qt/editor_handover.h"
#include "platform/qt/qt_text.h"

#include <QCoreApplication>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "common/temp_folder.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace rze {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class CoreApplication final : public ::testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char program_[15] = "handover_tests";
    char* argv_[2] = {program_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kCoreApplication =
    ::testing::AddGlobalTestEnvironment(new CoreApplication);

// A channel name of this test's own.
class ChannelName {
public:
    ChannelName() {
        const std::u16string unique = ToU16(std::to_string(std::random_device()()));
#ifdef _WIN32
        name_ = u"\\\\.\\pipe\\rze-handover-test-" + unique;
#else
        name_ = folder_.path().u16string() + u"/editor-" + unique;
#endif
    }
    const std::u16string& operator*() const {
        return name_;
    }

private:
    static std::u16string ToU16(const std::string& ascii) {
        return {ascii.begin(), ascii.end()};
    }
#ifndef _WIN32
    testing::TempFolder folder_;
#endif
    std::u16string name_;
};

// Runs `call` on a thread of its own while this thread serves the listeners' events, as the
// running editor would; gives what the call returned.
template <typename Call> auto WhileServing(Call call) {
    auto result = std::async(std::launch::async, std::move(call));
    while (result.wait_for(2ms) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return result.get();
}

// Serves this thread's events for `time`, or until `done` holds.
template <typename Done> void ServeFor(std::chrono::milliseconds time, Done done) {
    const auto start = Clock::now();
    while (!done() && Clock::now() - start < time) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
}

// The paths each start handed over, in order.
struct Received {
    explicit Received(EditorHandoverListener& listener) {
        QObject::connect(&listener, &EditorHandoverListener::FilesHandedOver,
                         [this](const QStringList& paths) { starts.push_back(paths); });
    }
    // The starts once `count` arrived, or those that did within a second: a start's reply
    // reaches the listener after the start has ended its wait.
    const std::vector<QStringList>& After(std::size_t count) {
        ServeFor(1000ms, [&] { return starts.size() >= count; });
        return starts;
    }
    std::vector<QStringList> starts;
};

QStringList ToQStringList(const std::vector<std::u16string>& paths) {
    QStringList list;
    for (const auto& path : paths) {
        list.append(ToQString(path));
    }
    return list;
}

std::chrono::milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Generous for a busy machine, yet far below the waits that a wrong timeout would show.
constexpr auto kSlack = 400ms;

TEST(EditorHandover, ListenerReceivesExactlyThePathsAndTheStartIsAnswered) {
    const ChannelName name;
    EditorHandoverListener listener(*name);
    ASSERT_TRUE(listener.Listen());
    Received received(listener);
    const std::vector<std::vector<std::u16string>> starts = {
        {u"/home/surveyor/site.cfg"},
        {}, // a start without a file
        {u"/home/zo\u00eb/Pl\u00e4ne/\u7ad9\u70b9 1.cfg", u"C:\\Users\\Jos\u00e9\\\U0001D11E.cfg"},
        // Near the most a start may send: it arrives in many pieces.
        std::vector<std::u16string>(kHandoverMaxPaths, u"/" + std::u16string(999, u'p')),
    };
    for (const auto& paths : starts) {
        EXPECT_TRUE(WhileServing([&] { return HandOverToRunningEditor(paths, 1000ms, *name); }));
    }
    ASSERT_EQ(received.After(starts.size()).size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(received.starts[i], ToQStringList(starts[i])) << i;
    }
}

// A receiver may ask the user something (the editor's question before changes are lost) for
// longer than the start waits: the start has ended its wait before, and does not open its files
// again.
TEST(EditorHandover, StartIsAnsweredWhileTheReceiverTakesLongerThanItWaits) {
    const ChannelName name;
    EditorHandoverListener listener(*name);
    ASSERT_TRUE(listener.Listen());
    Received received(listener);
    QObject::connect(&listener, &EditorHandoverListener::FilesHandedOver,
                     [] { std::this_thread::sleep_for(700ms); });
    EXPECT_TRUE(WhileServing([&] { return HandOverToRunningEditor({u"/a.cfg"}, 300ms, *name); }));
    EXPECT_EQ(received.After(1).size(), 1u);
}

// The running editor's thread is busy for longer than the start waits: the start opens its files
// itself, so the editor must not open them too once it is free again.
TEST(EditorHandover, StartThatGaveUpIsNotHandedOnLater) {
    const ChannelName name;
    EditorHandoverListener listener(*name);
    ASSERT_TRUE(listener.Listen());
    Received received(listener);
    // This thread serves no events while the start waits.
    EXPECT_FALSE(std::async(std::launch::async, [&] {
                     return HandOverToRunningEditor({u"/a.cfg"}, 200ms, *name);
                 }).get());
    ServeFor(300ms, [] { return false; });
    EXPECT_TRUE(received.starts.empty());
}

TEST(EditorHandover, WithoutListenerTheStartIsRefusedAtOnce) {
    const ChannelName name;
    const auto start = Clock::now();
    EXPECT_FALSE(HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name));
    EXPECT_LT(Since(start), 500ms);
}

TEST(EditorHandover, ListenerGoneRefusesTheStart) {
    const ChannelName name;
    auto listener = std::make_unique<EditorHandoverListener>(*name);
    ASSERT_TRUE(listener->Listen());
    listener.reset();
    const auto start = Clock::now();
    EXPECT_FALSE(HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name));
    EXPECT_LT(Since(start), 500ms);
}

TEST(EditorHandover, SecondListenerOnTheSameNameIsRefusedAndTheFirstKeepsServing) {
    const ChannelName name;
    EditorHandoverListener first(*name);
    ASSERT_TRUE(first.Listen());
    EXPECT_FALSE(first.Listen()) << "one listener listens once";
    {
        EditorHandoverListener second(*name);
        EXPECT_FALSE(second.Listen());
    }
    Received received(first);
    EXPECT_TRUE(WhileServing([&] { return HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name); }));
    EXPECT_EQ(received.After(1).size(), 1u);
}

TEST(EditorHandover, PathsThatCannotTravelUnchangedAreNotHandedOver) {
    const ChannelName name;
    EditorHandoverListener listener(*name);
    ASSERT_TRUE(listener.Listen());
    Received received(listener);
    EXPECT_FALSE(
        WhileServing([&] { return HandOverToRunningEditor({u"/lone\xD800.cfg"}, 1000ms, *name); }));
    EXPECT_TRUE(received.starts.empty());
}

// A listener that takes the connection and never answers: the start gives up at its timeout.
#ifdef _WIN32
class SilentServer {
public:
    explicit SilentServer(const std::u16string& name)
        : pipe_(::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(name.c_str()),
                                   PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536,
                                   0, nullptr)) {}
    ~SilentServer() {
        if (pipe_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(pipe_);
        }
    }
    bool Listening() const { return pipe_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE pipe_;
};
#else
class SilentServer {
public:
    // Connections wait in the system's queue: the server never takes them, nor reads.
    explicit SilentServer(const std::u16string& name) {
        listening_ = server_.listen(ToQString(name));
    }
    bool Listening() const { return listening_; }

private:
    QLocalServer server_;
    bool listening_ = false;
};
#endif

TEST(EditorHandover, SilentListenerLetsTheStartGiveUpAtItsTimeout) {
    const ChannelName name;
    const SilentServer server(*name);
    ASSERT_TRUE(server.Listening());
    for (const auto timeout : {200ms, 600ms}) {
        const auto start = Clock::now();
        EXPECT_FALSE(HandOverToRunningEditor({u"/a.cfg"}, timeout, *name));
        const auto took = Since(start);
        EXPECT_GE(took, timeout - 20ms);
        EXPECT_LT(took, timeout + kSlack);
    }
}

#ifndef _WIN32
// A socket file whose editor ended without removing it: bound, then closed.
void LeaveStaleSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// A socket under the name made by another user (in a shared temporary folder anyone may make it
// first), who takes any message and answers as an editor would: the start must not tell it the
// paths nor take its word. Needs root, to run the other user's side as "nobody".
TEST(EditorHandover, ListenerOfAnotherUserIsNotHandedAnything) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to listen as another user";
    }
    const ChannelName name;
    const std::string path = std::filesystem::path(*name).string();
    ASSERT_EQ(::chmod(std::filesystem::path(path).parent_path().c_str(), 0777), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setuid(65534) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd, 4) != 0 || ::write(ready[1], "r", 1) != 1) {
            ::_exit(1);
        }
        for (;;) {
            const int start = ::accept(fd, nullptr, nullptr);
            char message[256];
            (void)::read(start, message, sizeof(message));
            (void)::write(start, "T", 1);
            ::close(start);
        }
    }
    ::close(ready[1]); // a side that failed closes its end: the read below ends
    char byte = 0;
    const bool listening = ::read(ready[0], &byte, 1) == 1;
    EXPECT_TRUE(listening);
    if (listening) {
        EXPECT_FALSE(HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name));
    }
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
}

TEST(EditorHandover, StaleSocketOfACrashedEditorDoesNotBlockListening) {
    const ChannelName name;
    LeaveStaleSocket(std::filesystem::path(*name).string());
    EditorHandoverListener listener(*name);
    ASSERT_TRUE(listener.Listen());
    Received received(listener);
    EXPECT_TRUE(WhileServing([&] { return HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name); }));
    EXPECT_EQ(received.After(1).size(), 1u);
}

TEST(EditorHandover, FileOfAnotherKindAtTheNameIsLeftAlone) {
    const ChannelName name;
    const std::string path = std::filesystem::path(*name).string();
    std::ofstream(path) << "not a socket";
    EditorHandoverListener listener(*name);
    EXPECT_FALSE(listener.Listen());
    std::ifstream in(path);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "not a socket");
}
#endif

// A start written by hand: it connects, sends what it is given and reads an answer.
#ifdef _WIN32
class RawStart {
public:
    explicit RawStart(const std::u16string& name)
        : pipe_(::CreateFileW(reinterpret_cast<const wchar_t*>(name.c_str()),
                              GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                              nullptr)) {}
    ~RawStart() {
        if (Connected()) {
            ::CloseHandle(pipe_);
        }
    }
    bool Connected() const { return pipe_ != INVALID_HANDLE_VALUE; }
    void Send(const std::string& bytes) {
        DWORD written = 0;
        ::WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    // The answer's byte; nothing when the connection ended or nothing came within `wait`.
    std::optional<char> Answer(std::chrono::milliseconds wait) {
        const auto deadline = Clock::now() + wait;
        DWORD available = 0;
        while (::PeekNamedPipe(pipe_, nullptr, 0, nullptr, &available, nullptr)) {
            if (available > 0) {
                char byte = 0;
                DWORD read = 0;
                ::ReadFile(pipe_, &byte, 1, &read, nullptr);
                return byte;
            }
            if (Clock::now() > deadline) {
                break;
            }
            ::Sleep(5);
        }
        return std::nullopt;
    }

private:
    HANDLE pipe_;
};
#else
class RawStart {
public:
    explicit RawStart(const std::u16string& name) {
        socket_.connectToServer(ToQString(name));
        socket_.waitForConnected(1000);
    }
    bool Connected() const { return socket_.state() == QLocalSocket::ConnectedState; }
    void Send(const std::string& bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.waitForBytesWritten(1000);
    }
    std::optional<char> Answer(std::chrono::milliseconds wait) {
        char byte = 0;
        if (socket_.waitForReadyRead(static_cast<int>(wait.count())) && socket_.getChar(&byte)) {
            return byte;
        }
        return std::nullopt;
    }

private:
    QLocalSocket socket_;
};
#endif

TEST(EditorHandover, MalformedMessageIsDroppedUnansweredAndNotHandedOn) {
    const ChannelName name;
    EditorHandoverListener listener(*name);
    ASSERT_TRUE(listener.Listen());
    Received received(listener);
    const std::string wrong_magic("RZEX\1\0\0\0\4\0\0\0\0\0\0\0", 16);
    const std::string huge_length("RZEH\1\0\0\0\xFF\xFF\xFF\x7F", 12);
    for (const std::string& message : {wrong_magic, huge_length}) {
        const auto answer = WhileServing([&] {
            RawStart start(*name);
            EXPECT_TRUE(start.Connected());
            start.Send(message);
            return start.Answer(1000ms);
        });
        EXPECT_FALSE(answer.has_value());
    }
    EXPECT_TRUE(received.starts.empty());
    // Still serving.
    EXPECT_TRUE(WhileServing([&] { return HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name); }));
}

// The running editor closes while a start waits: it neither hangs nor answers.
TEST(EditorHandover, ListenerEndsPromptlyWhileAStartWaits) {
    // A start that connected and says nothing, and one whose paths wait for this thread's
    // events, which it does not serve.
    for (const bool silent : {true, false}) {
        const ChannelName name;
        auto listener = std::make_unique<EditorHandoverListener>(*name);
        ASSERT_TRUE(listener->Listen());
        std::unique_ptr<RawStart> raw;
        std::future<bool> handed;
        if (silent) {
            raw = std::make_unique<RawStart>(*name);
            ASSERT_TRUE(raw->Connected());
        } else {
            handed = std::async(std::launch::async, [&] {
                return HandOverToRunningEditor({u"/a.cfg"}, 1000ms, *name);
            });
        }
        std::this_thread::sleep_for(100ms);
        const auto start = Clock::now();
        listener.reset();
        EXPECT_LT(Since(start), 300ms) << silent;
        if (silent) {
            EXPECT_FALSE(raw->Answer(100ms).has_value());
        } else {
            EXPECT_FALSE(handed.get());
        }
    }
}

} // namespace
} // namespace rze
