/*
 * Resolves the path through AtomicReplacement, then saves the bytes; a nonzero error from either
 * step is raised by ThrowFileError, so Save never runs unresolved.
 */
#include "whole_file_writer.h"

#include "atomic_replacement.h"
#include "file_errors.h"
#include "native_path.h"

namespace rze {

void SaveWholeFile(const std::u16string& path, std::string_view bytes, const FileOps& ops) {
    AtomicReplacement file(ops);
    if (const int error = file.Resolve(NativePath(path))) {
        ThrowFileError(error);
    }
    if (const int error = file.Save(bytes.data(), bytes.size())) {
        ThrowFileError(error);
    }
}

} // namespace rze
