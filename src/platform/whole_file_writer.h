#pragma once

#include "file_ops.h"

#include <string>
#include <string_view>

namespace rze {

// Saves bytes made elsewhere (a PDF) as a whole file through AtomicReplacement, with the rules
// and errors of TextFileWriter: the file holds its old or its new content at any moment. Raises
// InOutError.
void SaveWholeFile(const std::u16string& path, std::string_view bytes,
                   const FileOps& ops = SystemFileOps());

} // namespace rze
