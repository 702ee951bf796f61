#pragma once

#include <string>

namespace rze::testing {

// What a run of a program gave back: its exit status (-1 when it did not end normally) and
// what it wrote to standard output and standard error.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

} // namespace rze::testing
