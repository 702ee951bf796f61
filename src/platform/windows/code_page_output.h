#pragma once

#include "base/unicode.h"

#include <streambuf>

// Text output in a Windows code page: what a program writes to a file or a pipe from a console
// is read there in the console's code page (`more`, `type`, an editor of the console's era), so
// UTF-8 text is passed on in that code page. A character the code page lacks becomes "?".
namespace rze {

// Takes UTF-8 and passes it on to `target` in `code_page`. The bytes of a character cut at
// the end of the buffer wait for the rest; Finish() passes on a cut character's bytes as what
// they hold.
class CodePageOutputBuffer final : public std::streambuf {
public:
    CodePageOutputBuffer(std::streambuf& target, unsigned code_page);

    void Finish();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Converts what the buffer holds and writes it to the target; false when the target failed.
    bool PassOn(bool flush_target);

    std::streambuf& target_;
    unsigned code_page_;
    char bytes_[4096];
    Utf8Decoder decoder_;
};

} // namespace rze
