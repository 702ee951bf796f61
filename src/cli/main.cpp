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
#ifdef RZE_HAVE_CATALOGUES
#include "platform/qt/program_catalogues.h"
#include "platform/ui_languages.h"
#endif

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

// RunRze reports every error itself; only the copy of the arguments can fail before it (no
// memory for it), and no exception leaves rze.
int main(int argc, char* argv[]) {
    try {
        const std::vector<std::string> args = rze::ProgramArguments(argc, argv);
        // JSON for scripts reads the same in every language and is UTF-8 wherever it goes.
        const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
        const rze::Utf8Console console(json ? rze::RedirectedText::kUtf8
                                            : rze::RedirectedText::kConsoleCodePage);
        rze::SetNumberSeparators(rze::SystemNumberSeparators());
#ifdef RZE_HAVE_CATALOGUES
        // The desktop's language.
        rze::ProgramCatalogues catalogues(
            json ? std::string()
                 : rze::ChooseLanguage(rze::DesktopLanguages(),
                                       rze::ProgramCatalogues::Languages()));
        catalogues.Install();
#endif
#ifdef RZE_HAVE_SHEET
        const rze::SheetMakerFactory make_sheet = rze::MakeQtSheetMaker;
#else
        const rze::SheetMakerFactory make_sheet = nullptr;
#endif
        rze::StandardInputBuffer input_buffer;
        std::istream input(&input_buffer);
        return rze::RunRze(args, input, std::cout, std::cerr, make_sheet);
    } catch (...) {
        std::fputs("rze: Out of memory.\n", stderr);
        return 1;
    }
}
