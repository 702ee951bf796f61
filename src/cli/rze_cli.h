#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rze {

// Runs the command-line tool with its arguments (without the program name) and returns the
// exit status: 0 success, 1 a failing command, 2 a usage error.
int RunRze(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

} // namespace rze
