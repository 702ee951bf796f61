/*
 * Provides a standard-input buffer that reads blocks through ReadSome and throws the file layer's
 * errors. It also provides an output buffer that forwards to another buffer and records the error
 * number of the first failed write or flush, for the caller to read afterwards.
 */
#include "standard_streams.h"

#include "file_errors.h"
#include "file_ops.h"

#include <cerrno>

namespace rze {

namespace {

// File descriptor 0 is standard input.
constexpr int kStandardInput = 0;

// The system's number for a failed write of the C library, from its errno (0 when it set none).
// Windows' file layer takes the system's own numbers, not errno's.
int SystemErrorOfWrite(int c_error) {
#ifdef _WIN32
    // Any failure other than a full disk is reported as a write fault.
    return c_error == ENOSPC ? kErrorDiskFull : 29; // ERROR_WRITE_FAULT
#else
    return c_error != 0 ? c_error : EIO;
#endif
}

} // namespace

StandardInputBuffer::StandardInputBuffer() {
    // An empty get area makes the first read call underflow.
    setg(block_, block_, block_);
}

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
    // While buffered bytes remain, no read is made.
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    std::size_t got = 0;
    if (const int error = ReadSome(kStandardInput, block_, kBlockSize, got)) {
        ThrowFileError(error);
    }
    setg(block_, block_, block_ + got);
    // A read of zero bytes marks the end of the input.
    return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

void OutputErrorWatch::Failed(int c_error) {
    // Only the first failure is kept; later failures leave its number unchanged.
    if (!failed_) {
        failed_ = true;
        system_error_ = SystemErrorOfWrite(c_error);
    }
}

OutputErrorWatch::int_type OutputErrorWatch::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        // An EOF character has nothing to write, so it succeeds without touching the target.
        return traits_type::not_eof(c);
    }
    // errno is cleared so that a failure that sets none maps to EIO, or to the write fault on
    // Windows.
    errno = 0;
    const int_type result = target_.sputc(traits_type::to_char_type(c));
    if (traits_type::eq_int_type(result, traits_type::eof())) {
        Failed(errno);
    }
    return result;
}

std::streamsize OutputErrorWatch::xsputn(const char* data, std::streamsize size) {
    errno = 0;
    const std::streamsize written = target_.sputn(data, size);
    // A short write counts as a failure.
    if (written < size) {
        Failed(errno);
    }
    return written;
}

int OutputErrorWatch::sync() {
    errno = 0;
    if (target_.pubsync() != 0) {
        Failed(errno);
        return -1;
    }
    return 0;
}

} // namespace rze
