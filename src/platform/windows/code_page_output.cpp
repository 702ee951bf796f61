/*
 * A streambuf that gathers UTF-8 in a fixed buffer and decodes it with a Utf8Decoder, which holds
 * a cut character's bytes between calls. It writes the text to the target in the chosen code page.
 * overflow and sync both drain through PassOn, and sync also flushes the target. Finish drains
 * once more, then passes on the decoder's held bytes.
 */
#include "platform/windows/code_page_output.h"

#include "platform/windows/windows_code_page.h"

#include <string>

namespace rze {

CodePageOutputBuffer::CodePageOutputBuffer(std::streambuf& target, unsigned code_page)
    : target_(target), code_page_(code_page) {
    setp(bytes_, bytes_ + sizeof bytes_);
}

void CodePageOutputBuffer::Finish() {
    (void)PassOn(false);
    std::u16string rest;
    decoder_.Finish(rest);
    std::string bytes;
    AppendToWindowsCodePage(code_page_, bytes, rest);
    (void)target_.sputn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    (void)target_.pubsync();
}

CodePageOutputBuffer::int_type CodePageOutputBuffer::overflow(int_type c) {
    if (!PassOn(false)) {
        return traits_type::eof();
    }
    // An eof argument only asks for a drain; otherwise PassOn has just emptied the put area, so c
    // always fits.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CodePageOutputBuffer::sync() {
    return PassOn(true) ? 0 : -1;
}

bool CodePageOutputBuffer::PassOn(bool flush_target) {
    std::u16string text;
    decoder_.Decode(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())), text);
    setp(bytes_, bytes_ + sizeof bytes_);
    std::string bytes;
    AppendToWindowsCodePage(code_page_, bytes, text);
    const auto size = static_cast<std::streamsize>(bytes.size());
    if (target_.sputn(bytes.data(), size) != size) {
        return false;
    }
    return !flush_target || target_.pubsync() == 0;
}

} // namespace rze
