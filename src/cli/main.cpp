// rze: checks, shows, converts and imports frequency list files from the command line.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "platform/c_locale_separators.h"
#include "platform/utf8_console.h"
#include "rze_cli.h"
#ifdef RZE_HAVE_SHEET
#include "qt_sheet_maker.h"
#endif

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// RunRze reports every error itself; only the copy of the arguments can fail before it (no
// memory for it), and no exception leaves rze.
template <typename Arguments> int Run(Arguments arguments) {
    try {
        const rze::Utf8Console console;
        rze::SetNumberSeparators(rze::CLocaleNumberSeparators());
#ifdef RZE_HAVE_SHEET
        const rze::SheetMakerFactory make_sheet = rze::MakeQtSheetMaker;
#else
        const rze::SheetMakerFactory make_sheet = nullptr;
#endif
        return rze::RunRze(arguments(), std::cin, std::cout, std::cerr, make_sheet);
    } catch (...) {
        std::fputs("rze: Out of memory.\n", stderr);
        return 1;
    }
}

} // namespace

#ifdef _WIN32
// Windows hands the arguments over in UTF-16 (linked with -municode); the tool takes them in
// UTF-8, as it takes its standard input, so that every name reaches the file layer unchanged.
int wmain(int argc, wchar_t* argv[]) {
    return Run([&] {
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i) {
            const std::wstring_view arg(argv[i]);
            args.push_back(rze::ToUtf8(std::u16string(arg.begin(), arg.end())));
        }
        return args;
    });
}
#else
int main(int argc, char* argv[]) {
    return Run([&] { return std::vector<std::string>(argv + 1, argv + argc); });
}
#endif
