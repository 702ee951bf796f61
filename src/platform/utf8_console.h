#pragma once

// The standard streams of a command-line program that reads and writes UTF-8: on Windows the
// streams pass bytes unchanged (no CR put before each LF, no byte 26 taken as the end of the
// input) and a console shows the output as UTF-8 until the guard ends; elsewhere the streams
// already work so and nothing changes.
namespace rze {

class Utf8Console {
public:
    Utf8Console();
    // Flushes the standard streams and gives the console its code page back.
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    // Windows only; 0: no console, or nothing changed.
    [[maybe_unused]] unsigned saved_output_code_page_ = 0;
};

} // namespace rze
