#pragma once

#include <cstddef>
#include <streambuf>

// The standard streams of a command-line program, with the system's error number of a failure
// kept instead of lost: a read error is not taken for the end of the input, and a full disk is
// told from any other write failure wherever it happens.
namespace rze {

// Standard input read straight from the system. A read that fails raises the file layer's
// InOutError (ThrowFileError) from inside the stream: it reaches the reader when the stream's
// exceptions include badbit, and leaves the stream bad otherwise.
class StandardInputBuffer final : public std::streambuf {
public:
    StandardInputBuffer();

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    char block_[kBlockSize];
};

// Passes everything on to another buffer and keeps the error number (as ThrowFileError takes it)
// of the first write or flush that failed there.
class OutputErrorWatch final : public std::streambuf {
public:
    explicit OutputErrorWatch(std::streambuf& target) : target_(target) {}

    bool failed() const { return failed_; }
    // The first failure's number; a failure that told no cause gives the system's general
    // write error.
    int SystemError() const { return system_error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    void Failed(int c_error);

    std::streambuf& target_;
    bool failed_ = false;
    int system_error_ = 0;
};

} // namespace rze
