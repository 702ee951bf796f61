#pragma once

#include "file_ops.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Text files in the program's 8-bit code page (Windows-1252). Failures raise InOutError with
// the file layer's error number (2 not found, 3 invalid name, 4 too many files, 5 access
// denied, 101 disk full, anything else the system's own number). A name longer than 259
// characters is refused with 3 before anything is opened.
namespace rze {

// The size of the blocks in which files are read and written.
inline constexpr std::size_t kTextFileBlockSize = 64 * 1024;

// Reads a text file line by line. A line ends at LF or CR LF, a lone CR is dropped, a last
// line without an end is read too, byte 26 ends the file, and a UTF-8 byte-order mark at the
// very start is skipped. Lines have no length limit.
class TextFileReader {
public:
    // Opens an existing file; raises InOutError (5 for a folder).
    explicit TextFileReader(const std::u16string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // The next line without its end; false at the end of the file. Raises InOutError.
    bool ReadLine(std::u16string& line);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Writes a text file safely: lines go to a new temporary file beside the target, which
// replaces the target only in Commit. When the target is a symbolic link, the file it finally
// leads to is replaced and the link stays. The new file keeps the permission bits of the file
// it replaces. On any failure, and when destroyed without Commit, the writer removes the
// temporary file and leaves the target as it was.
class TextFileWriter {
public:
    // Raises InOutError when the target is a folder (5) or read-only (5: all write bits clear),
    // or when the temporary file cannot be created.
    explicit TextFileWriter(const std::u16string& path, const FileOps& ops = SystemFileOps());
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the line followed by CR LF; a character outside the code page becomes "?".
    // Raises InOutError.
    void WriteLine(std::u16string_view line);

    // Flushes, syncs and renames the temporary file over the target. Raises InOutError.
    void Commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rze
