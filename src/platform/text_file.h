#pragma once

#include <memory>
#include <string>
#include <string_view>

// Text files in the program's 8-bit code page (Windows-1252). Failures raise InOutError with
// the file layer's error number (2 not found, 3 invalid name, 4 too many files, 5 access
// denied, 101 disk full, anything else the system's own number).
namespace rze {

// Reads a text file line by line. A line ends at LF or CR LF, a lone CR is dropped, a last
// line without an end is read too, byte 26 ends the file, and a UTF-8 byte-order mark at the
// very start is skipped.
class TextFileReader {
public:
    // Opens an existing file; raises InOutError.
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

// Writes a text file safely: lines go to a temporary file beside the target, which replaces
// the target only in Commit. Destroyed without Commit, it removes the temporary file and
// leaves the target as it was.
class TextFileWriter {
public:
    // Raises InOutError when the target may not be written or the temporary file cannot be
    // created.
    explicit TextFileWriter(const std::u16string& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the line followed by CR LF; a character outside the code page becomes "?".
    void WriteLine(std::u16string_view line);

    // Flushes, syncs and renames the temporary file over the target.
    void Commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rze
