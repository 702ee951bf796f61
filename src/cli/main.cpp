// rze: checks, shows, converts and imports frequency list files from the command line.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "platform/c_locale_separators.h"
#include "platform/utf8_console.h"
#include "rze_cli.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

int Run(const std::vector<std::string>& args) {
    const rze::Utf8Console console;
    rze::SetNumberSeparators(rze::CLocaleNumberSeparators());
    return rze::RunRze(args, std::cin, std::cout, std::cerr);
}

} // namespace

#ifdef _WIN32
// Windows hands the arguments over in UTF-16 (linked with -municode); the tool takes them in
// UTF-8, as it takes its standard input, so that every name reaches the file layer unchanged.
int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view arg(argv[i]);
        args.push_back(rze::ToUtf8(std::u16string(arg.begin(), arg.end())));
    }
    return Run(args);
}
#else
int main(int argc, char* argv[]) {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
