/*
 * Converts between UTF-16 and the system's ANSI code page, as GetACP reports it, through the
 * shared Windows code page helpers. FromUtf8OrAnsiCodePage reads UTF-8 first and falls back to the
 * code page.
 */
#include "platform/ansi_code_page.h"

#include "base/unicode.h"
#include "platform/windows/windows_code_page.h"

#include <algorithm>
#include <windows.h>

namespace rze {

std::size_t AppendFromAnsiCodePage(std::u16string& out, std::string_view bytes, bool complete) {
    return AppendFromWindowsCodePage(::GetACP(), out, bytes, complete);
}

void AppendToAnsiCodePage(std::string& out, std::u16string_view text) {
    AppendToWindowsCodePage(::GetACP(), out, text);
}

std::u16string FromUtf8OrAnsiCodePage(std::string_view bytes) {
    std::u16string text = FromUtf8(bytes);
    // Well-formed UTF-8 holds no surrogate, so an escaped byte marks a stray one.
    if (std::none_of(text.begin(), text.end(), IsEscapedByte)) {
        return text;
    }
    // The escaped result is dropped, and the whole input is decoded again from the start.
    text.clear();
    AppendFromAnsiCodePage(text, bytes, true);
    return text;
}

} // namespace rze
