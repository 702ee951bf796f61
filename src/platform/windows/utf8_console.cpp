#include "platform/utf8_console.h"

#include "base/unicode.h"
#include "platform/windows/code_page_output.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <streambuf>
#include <string>
#include <windows.h>

namespace rze {

namespace {

// Shows UTF-8 text on a console through WriteConsoleW. The bytes of a character cut at the end
// of the buffer wait for the rest; a byte that is not UTF-8 shows as U+FFFD.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {
        setp(bytes_, bytes_ + sizeof bytes_);
    }

    // The end of the text: a character still cut shows as what it holds.
    void Finish() {
        sync();
        std::u16string rest;
        decoder_.Finish(rest);
        Show(rest);
    }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override {
        std::u16string text;
        decoder_.Decode(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())),
                        text);
        setp(bytes_, bytes_ + sizeof bytes_);
        return Show(text) ? 0 : -1;
    }

private:
    bool Show(std::u16string& text) {
        std::replace_if(text.begin(), text.end(), IsEscapedByte, u'\uFFFD');
        std::size_t done = 0;
        while (done < text.size()) {
            // Small pieces: older consoles refuse a single write of more than 64 KB.
            const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
            DWORD written = 0;
            if (!::WriteConsoleW(console_, text.data() + done, piece, &written, nullptr) ||
                written == 0) {
                return false;
            }
            done += written;
        }
        return true;
    }

    HANDLE console_;
    char bytes_[4096];
    Utf8Decoder decoder_;
};

// The handle when it is a console's, else nullptr.
HANDLE ConsoleOf(DWORD std_handle) {
    const HANDLE handle = ::GetStdHandle(std_handle);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)
               ? handle
               : nullptr;
}

// A stream that shows its text on a console for as long as this lives.
class ConsoleStream {
public:
    ConsoleStream(std::ostream& stream, HANDLE console)
        : stream_(stream), buffer_(console), saved_(stream.rdbuf(&buffer_)) {}
    ~ConsoleStream() {
        stream_.flush();
        buffer_.Finish();
        stream_.rdbuf(saved_);
    }
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;

private:
    std::ostream& stream_;
    ConsoleBuffer buffer_;
    std::streambuf* saved_;
};

// A stream whose UTF-8 text goes on in a code page for as long as this lives.
class CodePageStream {
public:
    CodePageStream(std::ostream& stream, unsigned code_page)
        : stream_(stream), saved_(stream.rdbuf()), buffer_(*saved_, code_page) {
        stream_.rdbuf(&buffer_);
    }
    ~CodePageStream() {
        stream_.flush();
        buffer_.Finish();
        stream_.rdbuf(saved_);
    }
    CodePageStream(const CodePageStream&) = delete;
    CodePageStream& operator=(const CodePageStream&) = delete;

private:
    std::ostream& stream_;
    std::streambuf* saved_;
    CodePageOutputBuffer buffer_;
};

} // namespace

struct Utf8Console::Changes {
    // Bytes written to the console directly (a plan saved to standard output) are read as
    // UTF-8 too: 0 when nothing changed.
    UINT saved_output_code_page = 0;
    std::unique_ptr<ConsoleStream> out;
    std::unique_ptr<ConsoleStream> err;
    std::unique_ptr<CodePageStream> redirected_out;
    std::unique_ptr<CodePageStream> redirected_err;
};

Utf8Console::Utf8Console(RedirectedText redirected) : changes_(std::make_unique<Changes>()) {
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        ::_setmode(::_fileno(stream), _O_BINARY);
    }
    // 0 when the program has no console: its output goes to files or pipes as it is.
    const UINT code_page = ::GetConsoleOutputCP();
    const HANDLE out_console = ConsoleOf(STD_OUTPUT_HANDLE);
    const HANDLE err_console = ConsoleOf(STD_ERROR_HANDLE);
    // Only while the output is the console's: a program reading a pipe from this one (`more`)
    // shows its text in the console's own code page.
    if (out_console != nullptr && code_page != 0 && code_page != CP_UTF8 &&
        ::SetConsoleOutputCP(CP_UTF8)) {
        changes_->saved_output_code_page = code_page;
    }
    const bool in_code_page =
        redirected == RedirectedText::kConsoleCodePage && code_page != 0 && code_page != CP_UTF8;
    std::cout.flush();
    std::cerr.flush();
    if (out_console != nullptr) {
        changes_->out = std::make_unique<ConsoleStream>(std::cout, out_console);
    } else if (in_code_page) {
        changes_->redirected_out = std::make_unique<CodePageStream>(std::cout, code_page);
    }
    if (err_console != nullptr) {
        changes_->err = std::make_unique<ConsoleStream>(std::cerr, err_console);
    } else if (in_code_page) {
        changes_->redirected_err = std::make_unique<CodePageStream>(std::cerr, code_page);
    }
}

Utf8Console::~Utf8Console() {
    changes_->out.reset();
    changes_->err.reset();
    changes_->redirected_out.reset();
    changes_->redirected_err.reset();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    if (changes_->saved_output_code_page != 0) {
        ::SetConsoleOutputCP(changes_->saved_output_code_page);
    }
}

} // namespace rze
