// A signal that ends rze, delivered at each system call of a save in turn (strace's fault
// injection): every time rze ends with the signal's usual status, the plan holds its old or its
// new content whole, and no temporary name is left. The signal handler's own installing and
// removing are among the calls, so a signal at any step of arming or disarming the cleanup is
// covered too.
#include "common/temp_folder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::ReadBytes;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// The calls of a save, the handler's among them, and those of writing in place.
const char* const kSaveCalls[] = {"rt_sigaction", "rt_sigprocmask", "openat",    "write",
                                  "fsync",        "fchown",         "fchmod",    "flistxattr",
                                  "linkat",       "renameat",       "ftruncate", "fallocate"};

// A run that is not over by then is taken as stuck (spinning in a handler, say) and killed.
constexpr auto kStuckAfter = std::chrono::seconds(20);

// Runs the command in a process group of its own; its wait status, or -1 when it was stuck.
int RunWithoutHanging(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        for (const int s : {SIGHUP, SIGINT, SIGTERM}) {
            std::signal(s, SIG_DFL); // as a program started from a terminal has them
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kStuckAfter;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

bool StraceWorks() {
    return RunWithoutHanging({"strace", "-o", "/dev/null", "true"}) == 0;
}

struct Target {
    const char* name;
    bool hard_linked; // written in place rather than replaced
};

class RzeSignalTest : public ::testing::TestWithParam<Target> {};

TEST_P(RzeSignalTest, SignalAtEveryCallOfASaveLeavesAWholePlan) {
    if (!StraceWorks()) {
        GTEST_SKIP() << "strace is not installed or may not trace here";
    }
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    ASSERT_EQ(RunWithoutHanging({RZE_BINARY, "save", "--preset", plan.string()}), 0);
    const std::string preset = ReadBytes(plan);
    const std::string old = "L1:461.0250,A\r\n";
    std::vector<std::string> names{"plan.cfg"};
    if (GetParam().hard_linked) {
        names.insert(names.begin(), "link.cfg");
    }

    for (const char* call : kSaveCalls) {
        // The n-th call of this kind gets the signal, until a save makes fewer of them.
        for (int nth = 1;; ++nth) {
            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            WriteBytes(plan, old);
            if (GetParam().hard_linked) {
                fs::create_hard_link(plan, folder / "link.cfg");
            }
            const std::string inject =
                std::string(call) + ":signal=SIGHUP:when=" + std::to_string(nth);
            const int status = RunWithoutHanging(
                {"strace", "-f", "-o", "/dev/null", "-e", "trace=" + std::string(call), "-e",
                 "inject=" + inject, RZE_BINARY, "save", "--preset", plan.string()});
            const std::string where = std::string(call) + " #" + std::to_string(nth);
            ASSERT_NE(status, -1) << "stuck after the signal at " << where;
            const std::string content = ReadBytes(plan);
            EXPECT_TRUE(content == old || content == preset) << where << ": " << content;
            EXPECT_EQ(folder.Entries(), names) << where;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                EXPECT_EQ(content, preset);
                break; // no n-th call of this kind: the save ran to its end
            }
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP)
                << where << ": status " << status;
            ASSERT_LT(nth, 200) << call;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rze, RzeSignalTest,
                         ::testing::Values(Target{"PlainFileReplaced", false},
                                           Target{"HardLinkedFileWrittenInPlace", true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
