#pragma once

#include <string>

// File names are bytes. A file dialog or toolkit that decodes them as UTF-8 turns the bytes that
// are not UTF-8 into U+FFFD, and such a name no longer reaches its file.
namespace rze {

// The path of the file that `path` stands for when its file name holds U+FFFD: the one entry of
// its folder whose name, with the bytes that are not UTF-8 read as U+FFFD (one or more bytes
// each), reads as `path` does; its name comes back with those bytes kept (see FromUtf8). Gives
// `path` itself when it holds no U+FFFD in its file name, or when no entry or more than one
// matches. On Windows, where names are UTF-16 already, always `path`.
std::u16string RecoverUndecodedName(const std::u16string& path);

} // namespace rze
