#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversions between UTF-16 and a given Windows code page, as the ANSI code page functions of
// ansi_code_page.h make them with the system's ANSI code page. Code pages of one and two bytes
// per character and UTF-8 (65001) are known.
namespace rze {

std::size_t AppendFromWindowsCodePage(unsigned code_page, std::u16string& out,
                                      std::string_view bytes, bool complete);

void AppendToWindowsCodePage(unsigned code_page, std::string& out, std::u16string_view text);

} // namespace rze
