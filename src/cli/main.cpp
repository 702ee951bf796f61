// rze: checks, shows, converts and imports frequency list files from the command line.
#include "base/number_separators.h"
#include "platform/number_format.h"
#include "platform/program_arguments.h"
#include "platform/standard_streams.h"
#include "platform/utf8_console.h"
#include "rze_cli.h"
#ifdef RZE_HAVE_SHEET
#include "qt_sheet_maker.h"
#endif

#include <cstdio>
#include <iostream>

// RunRze reports every error itself; only the copy of the arguments can fail before it (no
// memory for it), and no exception leaves rze.
int main(int argc, char* argv[]) {
    try {
        const rze::Utf8Console console;
        rze::SetNumberSeparators(rze::SystemNumberSeparators());
#ifdef RZE_HAVE_SHEET
        const rze::SheetMakerFactory make_sheet = rze::MakeQtSheetMaker;
#else
        const rze::SheetMakerFactory make_sheet = nullptr;
#endif
        rze::StandardInputBuffer input_buffer;
        std::istream input(&input_buffer);
        return rze::RunRze(rze::ProgramArguments(argc, argv), input, std::cout, std::cerr,
                           make_sheet);
    } catch (...) {
        std::fputs("rze: Out of memory.\n", stderr);
        return 1;
    }
}
