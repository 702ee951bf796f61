#pragma once

#include <string>
#include <vector>

namespace rze {

// The arguments the program was started with, without its own name, in UTF-8. On POSIX systems
// they are the bytes given; on Windows they come from the UTF-16 command line, so that any name
// reaches the program whole, whatever the ANSI code page.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

} // namespace rze
