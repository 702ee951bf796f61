#pragma once

#include <memory>

// The standard streams of a command-line program that reads and writes UTF-8: on Windows the
// streams pass bytes unchanged (no CR put before each LF, no byte 26 taken as the end of the
// input), and while the guard lives, text that std::cout or std::cerr send to a console is shown
// through the console's UTF-16 interface (WriteConsoleW), so that every character appears as
// itself whatever the console's code page. Text they send to a file or a pipe from a console
// is written in the console's code page, in which the console's own programs (`more`, `type`)
// read it, unless the program asks for UTF-8 (output for scripts); without a console it stays
// UTF-8. Bytes written to the standard output's descriptor (a plan saved there) pass unchanged.
// Elsewhere the streams already work so and nothing changes.
namespace rze {

// What text sent to a file or a pipe from a console is written in.
enum class RedirectedText { kConsoleCodePage, kUtf8 };

class Utf8Console {
public:
    explicit Utf8Console(RedirectedText redirected = RedirectedText::kConsoleCodePage);
    // Flushes the standard streams and puts back what the guard changed.
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    struct Changes; // Windows only: the console's code page and the streams' buffers
    std::unique_ptr<Changes> changes_;
};

} // namespace rze
