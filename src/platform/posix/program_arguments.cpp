/*
 * Passes the arguments on as the system's bytes, without the program's own name, and reads one as
 * UTF-8 text.
 */
#include "platform/program_arguments.h"

#include "base/unicode.h"

namespace rze {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

std::u16string ArgumentText(const char* argument) {
    return FromUtf8(argument);
}

} // namespace rze
