#pragma once

#include "file_ops.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Text files in the system's ANSI code page (see ansi_code_page.h: on Windows the code page
// the system names, elsewhere Windows-1252). Failures raise InOutError with
// the file layer's error number (2 not found, 3 invalid name, 4 too many files, 5 access
// denied, 101 disk full, anything else the system's own number). A name longer than 259
// characters is refused with 3 before anything is opened.
namespace rze {

// The size of the blocks in which files are read and written.
inline constexpr std::size_t kTextFileBlockSize = 64 * 1024;

// How ReadLine gave a line.
enum class LineRead {
    kEnd,   // no line is left
    kWhole, // the line as it stands
    kCut,   // the line was longer than asked: its first characters, the rest skipped
};

// Where lines end.
enum class LineEnds {
    kLfOrCrLf, // at LF or CR LF; a lone CR is dropped (the frequency list file's rule)
    kAny,      // at LF, CR LF or a lone CR (lists written by any program)
};

// Reads a text file line by line, never holding more of a line than asked for. A line ends as
// LineEnds says, a last line without an end is read too, byte 26 ends the file, and a UTF-8
// byte-order mark at the very start is skipped. A FIFO, a device or a folder is refused at once
// (5), never waited on.
class TextFileReader {
public:
    // Opens an existing regular file; raises InOutError.
    explicit TextFileReader(const std::u16string& path, LineEnds ends = LineEnds::kLfOrCrLf);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // The next line without its end, at most `max_length` characters of it (kCut when it had
    // more). With `trim`, blanks (code 32 or less) at both ends are dropped as the line is read
    // and the limit applies to what remains: a line of a short text between any number of
    // blanks comes back whole. A cut line is given as soon as it passes the limit, within a
    // block of it: the rest of it is read only by the next call, which skips it first, so a
    // caller that refuses a long line never reads it to its end. Raises InOutError. Time is
    // linear in the bytes read, and memory bounded by `max_length` whatever the length of the
    // line.
    LineRead ReadLine(std::u16string& line, std::size_t max_length, bool trim);

    // After ReadLine gave kEnd at a byte 26: reads on past it, so that a caller can tell what
    // the file holds beyond the end it marks. False, doing nothing, when the file really ended.
    bool ReadOnPastEndMark();

    // True when the line ReadLine gave last held a CR that no LF followed (LineEnds::kLfOrCrLf
    // drops it): the lines of a file that ends its lines with CR alone run together there.
    bool LineHeldLoneCarriageReturn() const;

private:
    void SkipRestOfLine();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Writes a text file safely: the lines are gathered in memory and saved whole by Commit
// through AtomicReplacement, which replaces a plain file so that it holds either its old or
// its new content at any moment, and writes a FIFO, a device, a file with several names or one
// that may be written but not replaced in place (see there for links, owners and modes). A
// writer destroyed without Commit leaves the file as it was.
class TextFileWriter {
public:
    // Raises InOutError when the target is a folder (5), may not be written (5: see
    // AtomicReplacement) or cannot be reached (2, 3).
    explicit TextFileWriter(const std::u16string& path, const FileOps& ops = SystemFileOps());
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Adds the line followed by CR LF; a character outside the ANSI code page becomes "?".
    void WriteLine(std::u16string_view line);

    // Saves the lines. Raises InOutError.
    void Commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rze
