#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rze {

// The columns a UTF-8 text takes in a console: one for each character, not for each byte.
std::size_t Columns(std::string_view text);

// Breaks `text` at its spaces (a '\n' counts as one) into lines of at most `width` columns.
// What stands in square brackets stays on one line where it fits, so that an option keeps its
// value ("[--band LOW-HIGH]"); a word longer than a line stands alone on its line, whole.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);

} // namespace rze
