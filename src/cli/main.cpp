// rze: checks, shows, converts and imports frequency list files from the command line.
#include "base/number_separators.h"
#include "platform/c_locale_separators.h"
#include "rze_cli.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    try {
        rze::SetNumberSeparators(rze::CLocaleNumberSeparators());
        const std::vector<std::string> args(argv + 1, argv + argc);
        return rze::RunRze(args, std::cin, std::cout, std::cerr);
    } catch (...) {
        // Only the arguments' copy can end here (no memory for it): no exception leaves rze.
        std::fputs("rze: Out of memory.\n", stderr);
        return 1;
    }
}
