#pragma once

#include <string>
#include <vector>

namespace rze {

// The arguments the program was started with, without its own name, in UTF-8. On POSIX systems
// they are the bytes given; on Windows they come from the UTF-16 command line, so that any name
// reaches the program whole, whatever the ANSI code page.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// One of the C runtime's arguments as text. On POSIX systems it is bytes, and those that are
// not UTF-8 are kept (FromUtf8), so that a name in another encoding still reaches its file; on
// Windows the C runtime gives it in the ANSI code page.
std::u16string ArgumentText(const char* argument);

} // namespace rze
