#pragma once

#include <string>

namespace rze {

// The name on which one user's editors find one another: per user, so that two users of one
// machine never meet. On Linux the path of a local socket in $XDG_RUNTIME_DIR (the user's own
// folder), else in the temporary folder with the user id in its name; on Windows a named pipe
// with the user's SID in its name.
std::u16string EditorHandoverName();

} // namespace rze
