// A tool of the build: prints what the packaging takes from rze's command table, the manual
// page's synopsis ("synopsis") or the command names for the shell completion ("commands").
#include "cli/command_table.h"

#include <iostream>
#include <string_view>

int main(int argc, char* argv[]) {
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "synopsis") {
        std::cout << rze::ManSynopsis();
    } else if (what == "commands") {
        std::cout << rze::CommandNames() << '\n';
    } else {
        std::cerr << "usage: rze_command_texts synopsis|commands\n";
        return 2;
    }
    return std::cout.flush() ? 0 : 1;
}
