#include "platform/ansi_code_page.h"

#include "base/code_page_1252.h"
#include "base/unicode.h"

namespace rze {

// Without Windows the ANSI code page is Windows-1252: one byte per character, every byte one.

std::size_t AppendFromAnsiCodePage(std::u16string& out, std::string_view bytes, bool) {
    const std::size_t old_size = out.size();
    out.resize(old_size + bytes.size());
    char16_t* next = out.data() + old_size;
    for (const char b : bytes) {
        *next++ = kCodePage1252[static_cast<unsigned char>(b)];
    }
    return bytes.size();
}

void AppendToAnsiCodePage(std::string& out, std::u16string_view text) {
    AppendCodePage1252(out, text);
}

std::u16string FromUtf8OrAnsiCodePage(std::string_view bytes) {
    return FromUtf8(bytes);
}

} // namespace rze
