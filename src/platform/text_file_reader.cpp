#include "ansi_code_page.h"
#include "file_errors.h"
#include "file_ops.h"
#include "native_path.h"
#include "text_file.h"

#include <algorithm>
#include <cstring>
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

bool IsBlankByte(unsigned char b) {
    return b <= ' '; // the code page keeps the bytes below 128 as they are
}

// The bytes decoded at a time while a line is built: a long line is never held whole.
constexpr std::size_t kDecodeChunk = 4096;

// One line as it is read piece by piece: the text from its first kept character on, of which
// `line` holds at most max_length characters.
class LineBuilder {
public:
    LineBuilder(std::u16string& line, std::size_t max_length, bool trim)
        : line_(line), max_length_(max_length), trim_(trim) {
        line_.clear();
    }

    // Takes the bytes up to the next line end or the end of the buffer. Unless `complete` (a
    // line end, byte 26 or the end of the file follows), a character whose bytes run on into
    // the next fill is kept back until they arrive.
    void Add(const unsigned char* begin, const unsigned char* end, bool complete) {
        if (trim_ && length_ == 0 && pending_.empty()) {
            while (begin != end && IsBlankByte(*begin)) {
                ++begin;
            }
        }
        if (begin == end && (!complete || pending_.empty())) {
            return;
        }
        if (trim_ && begin != end) {
            // Blanks are single bytes in every ANSI code page, one character each.
            const unsigned char* last = end;
            while (last != begin && IsBlankByte(last[-1])) {
                --last;
            }
            const auto blanks = static_cast<std::size_t>(end - last);
            trailing_blanks_ = last == begin ? trailing_blanks_ + blanks : blanks;
        }
        do {
            const std::size_t take = std::min(kDecodeChunk, static_cast<std::size_t>(end - begin));
            pending_.append(reinterpret_cast<const char*>(begin), take);
            begin += take;
            decoded_.clear();
            const std::size_t used =
                AppendFromAnsiCodePage(decoded_, pending_, complete && begin == end);
            pending_.erase(0, used);
            length_ += decoded_.size();
            const std::size_t room = max_length_ - line_.size();
            line_.append(decoded_, 0, std::min(room, decoded_.size()));
        } while (begin != end);
        cut_ = cut_ || length_ - trailing_blanks_ > max_length_;
    }

    // The line is longer than asked for, whatever follows.
    bool cut() const { return cut_; }

    LineRead Finish() {
        if (cut_) {
            return LineRead::kCut;
        }
        line_.resize(length_ - trailing_blanks_);
        return LineRead::kWhole;
    }

private:
    std::u16string& line_;
    const std::size_t max_length_;
    const bool trim_;
    std::size_t length_ = 0;          // characters from the first kept one
    std::size_t trailing_blanks_ = 0; // the blanks that end them (with trim)
    bool cut_ = false;
    std::string pending_;    // bytes not decoded yet: at most a character's less one
    std::u16string decoded_; // the characters of one chunk
};

} // namespace

struct TextFileReader::Impl {
    int fd = -1;
    LineEnds ends = LineEnds::kLfOrCrLf;
    bool skip_rest = false;  // the last line was given cut: its rest is still to be skipped
    bool after_cr = false;   // a CR ended the last line (kAny): an LF right after it goes with it
    bool cr_dropped = false; // a CR was just dropped from the line: is an LF next?
    bool lone_cr = false;    // the line held a CR that no LF followed
    std::vector<unsigned char> buffer = std::vector<unsigned char>(kTextFileBlockSize);
    std::size_t pos = 0;
    std::size_t end = 0;
    bool finished = false; // end of the file or byte 26 reached
    bool end_mark = false; // a byte 26 ended the file
    bool at_start = true;

    ~Impl() { CloseQuietly(fd); }

    // Reads the next block. False at the end of the file.
    bool Fill() {
        pos = 0;
        end = 0;
        // The first fill reads until the byte-order mark can be recognised.
        const std::size_t wanted = at_start ? sizeof kByteOrderMark : 1;
        while (end < wanted) {
            std::size_t got = 0;
            if (const int error = ReadSome(fd, reinterpret_cast<char*>(buffer.data()) + end,
                                           buffer.size() - end, got)) {
                ThrowFileError(error);
            }
            if (got == 0) {
                break;
            }
            end += got;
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

TextFileReader::TextFileReader(const std::u16string& path, LineEnds ends)
    : impl_(std::make_unique<Impl>()) {
    impl_->ends = ends;
    if (const int error = OpenForReading(NativePath(path), impl_->fd); error != 0) {
        ThrowFileError(error);
    }
}

TextFileReader::~TextFileReader() = default;

// Skips what is left of a line that was given cut, up to and with its end.
void TextFileReader::SkipRestOfLine() {
    Impl& f = *impl_;
    f.skip_rest = false;
    while (!f.finished) {
        if (f.pos == f.end && !f.Fill()) {
            return;
        }
        const unsigned char* begin = f.buffer.data() + f.pos;
        const unsigned char* stop = f.buffer.data() + f.end;
        const unsigned char* p = std::find_if(begin, stop, IsSpecial);
        f.pos += static_cast<std::size_t>(p - begin);
        if (p == stop) {
            continue;
        }
        ++f.pos;
        if (*p == kEndOfFile) {
            f.finished = true;
            f.end_mark = true;
            return;
        }
        if (*p == kLineFeed || f.ends == LineEnds::kAny) {
            f.after_cr = *p == kCarriageReturn;
            return;
        }
    }
}

LineRead TextFileReader::ReadLine(std::u16string& line, std::size_t max_length, bool trim) {
    Impl& f = *impl_;
    if (f.skip_rest) {
        SkipRestOfLine();
    }
    LineBuilder builder(line, max_length, trim);
    bool has_line = false; // a byte of this line was consumed
    f.cr_dropped = false;
    f.lone_cr = false;
    while (!f.finished) {
        if (f.pos == f.end && !f.Fill()) {
            builder.Add(nullptr, nullptr, true);
            break;
        }
        if (f.cr_dropped) {
            f.cr_dropped = false;
            const unsigned char next = f.buffer[f.pos];
            f.lone_cr = f.lone_cr || (next != kLineFeed && next != kEndOfFile);
        }
        if (f.after_cr) {
            f.after_cr = false;
            if (f.buffer[f.pos] == kLineFeed) {
                ++f.pos; // the LF of a CR LF whose CR ended the last line
                continue;
            }
        }
        const unsigned char* begin = f.buffer.data() + f.pos;
        const unsigned char* stop = f.buffer.data() + f.end;
        const unsigned char* p = std::find_if(begin, stop, IsSpecial);
        builder.Add(begin, p, p != stop);
        has_line = has_line || p != begin;
        f.pos += static_cast<std::size_t>(p - begin);
        if (builder.cut()) {
            // Nothing that follows can make the line shorter: the caller learns it now.
            f.skip_rest = true;
            return builder.Finish();
        }
        if (p == stop) {
            continue;
        }
        ++f.pos;
        if (*p == kEndOfFile) {
            f.finished = true;
            f.end_mark = true;
            builder.Add(nullptr, nullptr, true);
            break;
        }
        has_line = true;
        if (*p == kLineFeed) {
            return builder.Finish();
        }
        if (f.ends == LineEnds::kAny) {
            f.after_cr = true;
            return builder.Finish();
        }
        // A CR is dropped, whether an LF follows or not.
        f.cr_dropped = true;
    }
    return has_line ? builder.Finish() : LineRead::kEnd;
}

bool TextFileReader::ReadOnPastEndMark() {
    Impl& f = *impl_;
    if (!f.end_mark) {
        return false;
    }
    f.end_mark = false;
    f.finished = false;
    return true;
}

bool TextFileReader::LineHeldLoneCarriageReturn() const {
    return impl_->lone_cr;
}

} // namespace rze
