// rze: checks, shows, converts and imports frequency list files from the command line.
#include "channel_plan/number_separators.h"
#include "platform/qt/regional_settings.h"
#include "rze_cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    rze::SetNumberSeparators(rze::SystemNumberSeparators());
    const std::vector<std::string> args(argv + 1, argv + argc);
    return rze::RunRze(args, std::cin, std::cout, std::cerr);
}
