#include "platform/editor_handover_name.h"

#include "base/unicode.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace rze {

std::u16string EditorHandoverName() {
    constexpr const char* kSocket = "com.vessik.ririzazozerozide.editor";
    // $XDG_RUNTIME_DIR belongs to the user alone and is emptied at log-out, so a socket there
    // is the user's and never outlives the session. A relative one is to be ignored.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/') {
        return FromUtf8(std::string(runtime) + "/" + kSocket);
    }
    // The temporary folder is shared: the user id in the name keeps users apart, and the
    // client checks who listens (PeerIsThisUser).
    std::string temporary = "/tmp";
    if (const char* folder = std::getenv("TMPDIR"); folder != nullptr && folder[0] == '/') {
        temporary = folder;
    }
    return FromUtf8(temporary + "/" + kSocket + "-" + std::to_string(::geteuid()));
}

} // namespace rze
