#include "platform/resident_memory.h"

// The kernel32 entry (K32...), which needs no psapi library.
#define PSAPI_VERSION 2
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

namespace rze {

std::optional<std::int64_t> ResidentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters))) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(counters.WorkingSetSize);
}

} // namespace rze
