#include "base/code_page_1252.h"
#include "file_errors.h"
#include "file_ops.h"
#include "native_path.h"
#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rze {

namespace {

constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEndOfFile = 26;
constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

bool IsSpecial(unsigned char b) {
    return b == kLineFeed || b == kCarriageReturn || b == kEndOfFile;
}

void AppendDecoded(std::u16string& line, const unsigned char* begin, const unsigned char* end) {
    const std::size_t old_size = line.size();
    line.resize(old_size + static_cast<std::size_t>(end - begin));
    char16_t* out = line.data() + old_size;
    for (const unsigned char* p = begin; p != end; ++p) {
        *out++ = kCodePage1252[*p];
    }
}

} // namespace

struct TextFileReader::Impl {
    int fd = -1;
    std::vector<unsigned char> buffer = std::vector<unsigned char>(kTextFileBlockSize);
    std::size_t pos = 0;
    std::size_t end = 0;
    bool finished = false; // end of the file or byte 26 reached
    bool at_start = true;

    ~Impl() {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    // Reads the next block. False at the end of the file.
    bool Fill() {
        pos = 0;
        end = 0;
        // The first fill reads until the byte-order mark can be recognised.
        const std::size_t wanted = at_start ? sizeof kByteOrderMark : 1;
        while (end < wanted) {
            const ssize_t n = ::read(fd, buffer.data() + end, buffer.size() - end);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                ThrowFileError(errno);
            }
            if (n == 0) {
                break;
            }
            end += static_cast<std::size_t>(n);
        }
        if (at_start) {
            at_start = false;
            if (end >= sizeof kByteOrderMark &&
                std::memcmp(buffer.data(), kByteOrderMark, sizeof kByteOrderMark) == 0) {
                pos = sizeof kByteOrderMark;
            }
        }
        if (pos == end) {
            finished = true;
        }
        return !finished;
    }
};

TextFileReader::TextFileReader(const std::u16string& path) : impl_(std::make_unique<Impl>()) {
    mode_t mode = 0;
    if (const int error = OpenForReading(NativePath(path), impl_->fd, mode); error != 0) {
        ThrowFileError(error);
    }
    if (S_ISDIR(mode)) {
        ThrowFileError(EISDIR);
    }
}

TextFileReader::~TextFileReader() = default;

bool TextFileReader::ReadLine(std::u16string& line) {
    Impl& f = *impl_;
    line.clear();
    bool has_line = false; // a byte of this line was consumed
    while (!f.finished) {
        if (f.pos == f.end && !f.Fill()) {
            break;
        }
        const unsigned char* begin = f.buffer.data() + f.pos;
        const unsigned char* stop = f.buffer.data() + f.end;
        const unsigned char* p = begin;
        while (p != stop && !IsSpecial(*p)) {
            ++p;
        }
        AppendDecoded(line, begin, p);
        has_line = has_line || p != begin;
        f.pos += static_cast<std::size_t>(p - begin);
        if (p == stop) {
            continue;
        }
        ++f.pos;
        if (*p == kEndOfFile) {
            f.finished = true;
            break;
        }
        has_line = true;
        if (*p == kLineFeed) {
            return true;
        }
        // A CR is dropped, whether an LF follows or not.
    }
    return has_line;
}

} // namespace rze
