#include "platform/ansi_code_page.h"

#include "platform/windows/windows_code_page.h"

#include <windows.h>

namespace rze {

std::size_t AppendFromAnsiCodePage(std::u16string& out, std::string_view bytes, bool complete) {
    return AppendFromWindowsCodePage(::GetACP(), out, bytes, complete);
}

void AppendToAnsiCodePage(std::string& out, std::u16string_view text) {
    AppendToWindowsCodePage(::GetACP(), out, text);
}

} // namespace rze
