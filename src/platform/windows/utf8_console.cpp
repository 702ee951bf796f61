#include "platform/utf8_console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <windows.h>

namespace rze {

Utf8Console::Utf8Console() {
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        ::_setmode(::_fileno(stream), _O_BINARY);
    }
    // 0 when the program has no console: its output goes to files or pipes as it is.
    const UINT code_page = ::GetConsoleOutputCP();
    if (code_page != 0 && code_page != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
        saved_output_code_page_ = code_page;
    }
}

Utf8Console::~Utf8Console() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    if (saved_output_code_page_ != 0) {
        ::SetConsoleOutputCP(saved_output_code_page_);
    }
}

} // namespace rze
