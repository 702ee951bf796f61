#pragma once

#include <cstdint>
#include <string_view>

// What a file is on disk at one moment, so that a later look can tell whether it changed: its
// size, its modification time and a digest of its content.
namespace rze {

struct FileIdentity {
    enum class State {
        kAbsent,     // nothing stands at the path
        kPresent,    // a regular file, read whole
        kUnreadable, // something stands there that could not be read whole
    };
    State state = State::kAbsent;
    std::uint64_t size = 0;
    // The file clock's ticks; only compared with another time of the same file.
    std::int64_t modified = 0;
    // FNV-1a of the content: a change of a byte changes it.
    std::uint64_t digest = 0;
};

// The file at `path` as it stands now. A path that cannot name a file (empty, a NUL in it)
// and a missing folder give kAbsent; a folder, a device or a file that cannot be read give
// kUnreadable.
FileIdentity IdentifyFile(std::u16string_view path);

// True when `now` is the file `then` described: both absent, or both present with the same
// size, time and content. An unreadable file is never the same: nothing then shows it unchanged.
bool SameFileIdentity(const FileIdentity& then, const FileIdentity& now);

} // namespace rze
