#pragma once

#include "cli/rze_cli.h"
#include "common/run_result.h"

#include <sstream>
#include <string>
#include <vector>

namespace rze::testing {

// rze run in this process with no input: its status and what it wrote.
inline RunResult RunRzeInProcess(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunRze(args, in, out, err);
    return {status, out.str(), err.str()};
}

} // namespace rze::testing
