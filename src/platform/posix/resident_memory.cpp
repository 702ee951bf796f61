#include "platform/resident_memory.h"

#include <fstream>
#include <unistd.h>

namespace rze {

std::optional<std::int64_t> ResidentBytes() {
    // Linux: the size and the resident set in pages. Other systems tell only the peak.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) {
        return std::nullopt;
    }
    return resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace rze
