/*
 * Checks the name that EditorHandoverName builds. On Windows it is a local named pipe that carries
 * the user's SID. Elsewhere it is a path in XDG_RUNTIME_DIR, else in TMPDIR, else in /tmp, and
 * outside the runtime folder it ends with the effective user id.
 */
#include "platform/editor_handover_name.h"

#include <gtest/gtest.h>
#include <string>

#ifndef _WIN32
#include "common/scoped_environment.h"

#include <unistd.h>
#endif

namespace rze {
namespace {

#ifdef _WIN32
TEST(EditorHandoverName, IsALocalPipeNamedForTheUsersSid) {
    const std::u16string name = EditorHandoverName();
    const std::u16string prefix = u"\\\\.\\pipe\\";
    ASSERT_EQ(name.substr(0, prefix.size()), prefix);
    // No backslash follows the pipe prefix, so the whole rest is a single pipe name with no
    // subfolders.
    EXPECT_EQ(name.find(u'\\', prefix.size()), std::u16string::npos);
    // A SID's text form begins "S-1-", so finding it after a dash shows that the user's SID is
    // part of the name.
    EXPECT_NE(name.find(u"-S-1-"), std::u16string::npos);
}
#else
TEST(EditorHandoverName, IsASocketInTheUsersRuntimeFolderElseTheTemporaryFolderWithTheUserId) {
    const std::string user = std::to_string(::geteuid());
    const struct {
        const char* runtime; // nullptr: unset
        const char* temporary;
        std::string expected;
    } cases[] = {
        {"/run/user/7", "/var/tmp", "/run/user/7/com.vessik.ririzazozerozide.editor"},
        {nullptr, "/var/tmp", "/var/tmp/com.vessik.ririzazozerozide.editor-" + user},
        {nullptr, nullptr, "/tmp/com.vessik.ririzazozerozide.editor-" + user},
        // Relative folders are not the user's: ignored.
        {"run/user/7", "tmp", "/tmp/com.vessik.ririzazozerozide.editor-" + user},
        {"", nullptr, "/tmp/com.vessik.ririzazozerozide.editor-" + user},
    };
    for (const auto& c : cases) {
        testing::ScopedEnvironment environment;
        for (const auto& [variable, value] :
             {std::pair{"XDG_RUNTIME_DIR", c.runtime}, std::pair{"TMPDIR", c.temporary}}) {
            // A null value unsets the variable rather than setting it empty. The case with an
            // empty runtime folder checks that an empty value falls through like an unset one.
            if (value != nullptr) {
                environment.Set(variable, value);
            } else {
                environment.Unset(variable);
            }
        }
        // The expected paths are ASCII, so widening each char to char16_t gives the same name in
        // UTF-16.
        EXPECT_EQ(EditorHandoverName(), std::u16string(c.expected.begin(), c.expected.end()))
            << c.expected;
    }
}
#endif

} // namespace
} // namespace rze
