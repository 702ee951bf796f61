/*
 * Runs overlapped reads and writes on a handle to completion. Transfer issues one call at a time,
 * each with a fresh event, until every byte has moved. FinishOverlapped waits for each call and
 * cancels it when the stop event is set or the deadline passes.
 */
#include "platform/windows/overlapped_calls.h"

namespace rze::windows {

bool FinishOverlapped(HANDLE file, OVERLAPPED& overlapped, BOOL started, HANDLE stop,
                      Clock::time_point deadline, DWORD& transferred) {
    transferred = 0;
    // A call that returned FALSE with anything but ERROR_IO_PENDING failed at once, so
    // GetLastError must still hold that call's own error here.
    if (!started && ::GetLastError() != ERROR_IO_PENDING) {
        return false;
    }
    const HANDLE events[2] = {overlapped.hEvent, stop};
    // With no stop event, only the call's own event is waited on.
    const DWORD count = stop != nullptr ? 2 : 1;
    // Only WAIT_OBJECT_0 means the call's event was set; the stop event or a timeout leads to
    // cancelling.
    if (::WaitForMultipleObjects(count, events, FALSE, MillisecondsLeft(deadline)) ==
        WAIT_OBJECT_0) {
        return ::GetOverlappedResult(file, &overlapped, &transferred, FALSE) != FALSE;
    }
    // Stopped or out of time: the call must be over before its OVERLAPPED is gone. It may also
    // have completed just now, which counts as done.
    ::CancelIoEx(file, &overlapped);
    return ::GetOverlappedResult(file, &overlapped, &transferred, TRUE) != FALSE;
}

namespace {

template <typename Call>
bool Transfer(HANDLE file, DWORD size, HANDLE stop, Clock::time_point deadline, Call call) {
    DWORD done = 0;
    while (done < size) {
        const UniqueHandle event(NewEvent());
        if (!event.Valid()) {
            return false;
        }
        OVERLAPPED overlapped{};
        overlapped.hEvent = event.Get();
        // `done` is the offset into the buffer and `size - done` is what remains; for size 10 with
        // 4 done, the call asks for 6 bytes at offset 4.
        const BOOL started = call(done, size - done, overlapped);
        DWORD transferred = 0;
        // A completion that moved zero bytes counts as failure, so a peer that sends nothing
        // cannot keep this loop going until the deadline.
        if (!FinishOverlapped(file, overlapped, started, stop, deadline, transferred) ||
            transferred == 0) {
            return false;
        }
        done += transferred;
    }
    return true;
}

} // namespace

bool ReadExactly(HANDLE file, char* bytes, DWORD size, HANDLE stop, Clock::time_point deadline) {
    return Transfer(file, size, stop, deadline, [&](DWORD at, DWORD left, OVERLAPPED& overlapped) {
        return ::ReadFile(file, bytes + at, left, nullptr, &overlapped);
    });
}

bool WriteAll(HANDLE file, const char* bytes, DWORD size, HANDLE stop, Clock::time_point deadline) {
    return Transfer(file, size, stop, deadline, [&](DWORD at, DWORD left, OVERLAPPED& overlapped) {
        return ::WriteFile(file, bytes + at, left, nullptr, &overlapped);
    });
}

} // namespace rze::windows
