#include "platform/program_arguments.h"

#include "base/unicode.h"
#include "platform/ansi_code_page.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#include <string_view>

namespace rze {

// The C runtime's argv is in the ANSI code page, where a name may not fit; the command line
// itself is UTF-16, split by the rules the C runtime follows.
std::vector<std::string> ProgramArguments(int, char*[]) {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** const wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return args;
    }
    for (int i = 1; i < count; ++i) {
        const std::wstring_view arg(wide[i]);
        args.push_back(ToUtf8(std::u16string(arg.begin(), arg.end())));
    }
    ::LocalFree(wide);
    return args;
}

std::u16string ArgumentText(const char* argument) {
    std::u16string text;
    (void)AppendFromAnsiCodePage(text, argument, true);
    return text;
}

} // namespace rze
