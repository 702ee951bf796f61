// The signals that end the program: a temporary name they would leave behind is removed first,
// and steps that must not stop halfway hold them back.
#include "platform/file_ops.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace rze {

namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr std::size_t kEndingSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

sigset_t EndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndingSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

// The one temporary name that exists at a time, kept where the signal handler can reach it
// without allocating. The handler may run on any thread, so the flags are lock-free atomics,
// and everything the handler reads is in place before the flag that lets it read it is set.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> cleanup_armed{false};
int cleanup_folder = -1;
char cleanup_name[64];
struct sigaction previous_actions[kEndingSignalCount];
std::atomic<bool> handler_installed[kEndingSignalCount];

// Puts back what the program had for the signal.
void RestoreAction(std::size_t i) {
    if (handler_installed[i].exchange(false)) {
        ::sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
    }
}

// Removes the name, puts back what the program had for the signal and sends it again. The
// signal stays blocked while this handler runs (as do the other ending signals), so it acts as
// soon as the handler returns: a default action ends the program as it would have. A handler
// that finds no record of what to put back falls back to the default action, so that sending
// the signal again can never come back here.
extern "C" void RemoveTemporaryOnSignal(int signal) {
    const int saved_errno = errno;
    if (cleanup_armed.exchange(false)) {
        ::unlinkat(cleanup_folder, cleanup_name, 0);
    }
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        if (kEndingSignals[i] != signal) {
            continue;
        }
        if (handler_installed[i].exchange(false)) {
            ::sigaction(signal, &previous_actions[i], nullptr);
        } else {
            ::signal(signal, SIG_DFL);
        }
    }
    ::raise(signal);
    errno = saved_errno;
}

void InstallHandler(std::size_t i) {
    const int signal = kEndingSignals[i];
    // A signal the program ignores stays ignored.
    if (handler_installed[i] || ::sigaction(signal, nullptr, &previous_actions[i]) != 0 ||
        previous_actions[i].sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryOnSignal;
    action.sa_mask = EndingSignalSet();
    // Recorded before the handler can run, so that it always finds what to put back.
    handler_installed[i] = true;
    if (::sigaction(signal, &action, nullptr) != 0) {
        handler_installed[i] = false;
    }
}

} // namespace

void ArmTemporaryCleanup(int folder, const std::string& name) {
    if (name.size() >= sizeof cleanup_name) {
        return; // never so: temporary names are short
    }
    const EndingSignalsHeld held;
    cleanup_armed = false; // a handler on another thread reads no half-copied name
    std::memcpy(cleanup_name, name.c_str(), name.size() + 1);
    cleanup_folder = folder;
    cleanup_armed = true;
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        InstallHandler(i);
    }
}

void DisarmTemporaryCleanup() {
    const EndingSignalsHeld held;
    cleanup_armed = false;
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        RestoreAction(i);
    }
}

EndingSignalsHeld::EndingSignalsHeld() {
    static_assert(sizeof(sigset_t) <= sizeof saved_ && alignof(sigset_t) <= 8);
    const sigset_t ending = EndingSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &ending, reinterpret_cast<sigset_t*>(saved_));
}

EndingSignalsHeld::~EndingSignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(saved_), nullptr);
}

} // namespace rze
