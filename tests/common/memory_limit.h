#pragma once

#include "temp_folder.h"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <string>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// The sanitizers reserve vast address space of their own, which an address-space limit cuts;
// Windows has neither fork nor an address-space limit for a child.
#if defined(_WIN32)
#define RZE_SANITIZED_BUILD 1
#elif defined(__SANITIZE_ADDRESS__)
#define RZE_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RZE_SANITIZED_BUILD 1
#endif
#endif

namespace rze::testing {

inline constexpr bool kCanLimitMemory =
#ifdef RZE_SANITIZED_BUILD
    false;
#else
    true;
#endif

#ifdef _WIN32
inline std::string RunWithMemoryLimit(std::size_t, const std::function<bool()>&) {
    return "no memory limit on this system";
}
#else
// The address space the process holds now, in bytes.
inline std::size_t AddressSpaceInUse() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm != nullptr) {
        if (std::fscanf(statm, "%lu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Runs the body in a child process whose address space may grow by at most `extra` bytes
// beyond what it holds when it starts (everything the test prepared before the call included).
// Returns empty text when the body returned true, else what went wrong.
inline std::string RunWithMemoryLimit(std::size_t extra, const std::function<bool()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return "fork failed";
    }
    if (child == 0) {
        int code = 0;
        try {
            const rlim_t limit = AddressSpaceInUse() + extra;
            const rlimit bound{limit, limit};
            if (::setrlimit(RLIMIT_AS, &bound) != 0) {
                ::_exit(5);
            }
            code = body() ? 0 : 1;
        } catch (const std::bad_alloc&) {
            code = 2;
        } catch (...) {
            code = 3;
        }
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return "waitpid failed";
    }
    if (WIFSIGNALED(status)) {
        return "ended by signal " + std::to_string(WTERMSIG(status));
    }
    switch (WEXITSTATUS(status)) {
    case 0:
        return "";
    case 1:
        return "the body's check failed";
    case 2:
        return "out of memory";
    case 3:
        return "an unexpected exception";
    default:
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
}

#endif

// The tests of a read that must stay within a bound of memory whatever its input: each case
// runs its read under RunWithMemoryLimit, on inputs made in the test's temporary folder.
class BoundedMemoryTest : public ::testing::Test {
protected:
    static constexpr std::size_t kMegabyte = 1024 * 1024;
    // What a read may take beyond what the program held before it.
    static constexpr std::size_t kBound = 64 * kMegabyte;

    void SetUp() override {
        if (!kCanLimitMemory) {
            GTEST_SKIP() << "no address-space limit here: the sanitizers' own reservations defeat "
                            "it, and Windows has no fork";
        }
    }

    TempFolder folder_;
};

} // namespace rze::testing
