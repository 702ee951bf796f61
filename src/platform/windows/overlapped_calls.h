#pragma once

#include <algorithm>
#include <chrono>
#include <windows.h>

// The waits of the handover pipe's overlapped calls: each ends at a deadline, or earlier when a
// stop event is set, and a call that did not complete is cancelled before its OVERLAPPED goes.
namespace rze::windows {

using Clock = std::chrono::steady_clock;

// A handle closed with the object.
class UniqueHandle {
public:
    explicit UniqueHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~UniqueHandle() {
        if (Valid()) {
            ::CloseHandle(handle_);
        }
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    void Reset(HANDLE handle) {
        UniqueHandle old(handle_);
        handle_ = handle;
    }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// The whole milliseconds left until `deadline`, never negative; INFINITE for the latest time
// there is, which stands for no deadline.
inline DWORD MillisecondsLeft(Clock::time_point deadline) {
    if (deadline == Clock::time_point::max()) {
        return INFINITE;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<DWORD>(std::min<long long>(left, INFINITE - 1));
}

// An event for an overlapped call, made afresh for each so that no call sees another's signal.
inline HANDLE NewEvent() {
    return ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

// Finishes the overlapped call on `file` that `started` reports (its result and GetLastError()),
// waiting until `deadline` or until `stop` (may be null) is set. True with the bytes transferred
// when it completed; otherwise it is cancelled and waited for, and false.
bool FinishOverlapped(HANDLE file, OVERLAPPED& overlapped, BOOL started, HANDLE stop,
                      Clock::time_point deadline, DWORD& transferred);

// Reads exactly `size` bytes, or false.
bool ReadExactly(HANDLE file, char* bytes, DWORD size, HANDLE stop, Clock::time_point deadline);

// Writes all `size` bytes, or false.
bool WriteAll(HANDLE file, const char* bytes, DWORD size, HANDLE stop, Clock::time_point deadline);

} // namespace rze::windows
