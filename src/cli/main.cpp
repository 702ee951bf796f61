// rze: checks, shows, converts and imports frequency list files from the command line.
#include "base/number_separators.h"
#include "platform/c_locale_separators.h"
#include "rze_cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    rze::SetNumberSeparators(rze::CLocaleNumberSeparators());
    const std::vector<std::string> args(argv + 1, argv + argc);
    return rze::RunRze(args, std::cin, std::cout, std::cerr);
}
