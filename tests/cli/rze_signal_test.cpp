// A signal that ends rze, delivered at each system call of a save in turn (strace's fault
// injection): every time rze ends with the signal's usual status, the plan holds its old or its
// new content whole, and no temporary name is left. The signal handler's own installing and
// removing are among the calls, so a signal at any step of arming or disarming the cleanup is
// covered too.
#include "common/memory_limit.h"
#include "common/temp_folder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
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
    bool hard_linked;           // written in place rather than replaced
    bool without_unnamed_files; // the new file made under its temporary name at once
};

// Which openat call of a save over an existing plan makes the unnamed file (counted from 1), 0
// when none does.
int UnnamedFileCall(const fs::path& folder) {
    const fs::path log = folder / "calls.log";
    WriteBytes(folder / "plan.cfg", "L1:461.0250,A\r\n");
    RunWithoutHanging({"strace", "-f", "-o", log.string(), "-e", "trace=openat", RZE_BINARY, "save",
                       "--preset", (folder / "plan.cfg").string()});
    std::istringstream calls(ReadBytes(log));
    int nth = 0;
    for (std::string line; std::getline(calls, line);) {
        if (line.find("openat(") != std::string::npos) {
            ++nth;
            if (line.find("O_TMPFILE") != std::string::npos) {
                return nth;
            }
        }
    }
    return 0;
}

class RzeSignalTest : public ::testing::TestWithParam<Target> {};

TEST_P(RzeSignalTest, SignalAtEveryCallOfASaveLeavesAWholePlan) {
#ifdef RZE_SANITIZED_BUILD
    // The sanitizers' runtime makes system calls of its own at start and exit (the leak check
    // at exit cannot run under a tracer), so a signal sent at the n-th call lands in it.
    GTEST_SKIP() << "the sanitizers' runtime shares the traced calls";
#endif
    if (!StraceWorks()) {
        GTEST_SKIP() << "strace is not installed or may not trace here";
    }
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    // Where the file system has unnamed files, strace makes the one call that asks for one
    // fail as a file system without them would.
    std::vector<std::string> trace_also;
    std::vector<std::string> no_unnamed_file;
    if (GetParam().without_unnamed_files) {
        const int call = UnnamedFileCall(folder.path());
        if (call != 0) {
            trace_also = {"openat"};
            no_unnamed_file = {"-e", "inject=openat:error=EOPNOTSUPP:when=" + std::to_string(call)};
        }
    }
    ASSERT_EQ(RunWithoutHanging({RZE_BINARY, "save", "--preset", plan.string()}), 0);
    const std::string preset = ReadBytes(plan);
    const std::string old = "L1:461.0250,A\r\n";
    std::vector<std::string> names{"plan.cfg"};
    if (GetParam().hard_linked) {
        names.insert(names.begin(), "link.cfg");
    }

    for (const std::string call : kSaveCalls) {
        if (!trace_also.empty() && call == "openat") {
            continue; // already told to fail once; the other calls cover the steps around it
        }
        // The n-th call of this kind gets the signal, until a save makes fewer of them.
        for (int nth = 1;; ++nth) {
            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            WriteBytes(plan, old);
            if (GetParam().hard_linked) {
                fs::create_hard_link(plan, folder / "link.cfg");
            }
            std::vector<std::string> command{"strace", "-f", "-o", "/dev/null", "-e"};
            command.push_back("trace=" + call + (trace_also.empty() ? "" : ",openat"));
            command.insert(command.end(), no_unnamed_file.begin(), no_unnamed_file.end());
            command.insert(command.end(),
                           {"-e", "inject=" + call + ":signal=SIGHUP:when=" + std::to_string(nth)});
            command.insert(command.end(), {RZE_BINARY, "save", "--preset", plan.string()});
            const int status = RunWithoutHanging(command);
            const std::string where = call + " #" + std::to_string(nth);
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
                         ::testing::Values(Target{"PlainFileReplaced", false, false},
                                           Target{"PlainFileReplacedUnderATemporaryName", false,
                                                  true},
                                           Target{"HardLinkedFileWrittenInPlace", true, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
