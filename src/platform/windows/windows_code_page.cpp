#include "platform/windows/windows_code_page.h"

#include "base/unicode.h"

#include <windows.h>

namespace rze {

namespace {

// The longest run handed to one system call: far below what its int lengths can count.
constexpr std::size_t kSlice = 1 << 20;

constexpr unsigned kUtf8 = CP_UTF8;

bool IsDoubleByte(unsigned code_page) {
    CPINFO info{};
    return ::GetCPInfo(code_page, &info) && info.MaxCharSize == 2;
}

// The length of the longest start of bytes that holds whole characters only.
std::size_t WholeCharacters(unsigned code_page, std::string_view bytes) {
    if (code_page == kUtf8) {
        // Look back over at most three continuation bytes for the start of the last sequence.
        std::size_t start = bytes.size();
        while (start > 0 && bytes.size() - start < 4 &&
               (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) {
            --start;
        }
        if (start == 0) {
            return bytes.size();
        }
        const auto lead = static_cast<unsigned char>(bytes[start - 1]);
        const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return bytes.size() - (start - 1) < needed ? start - 1 : bytes.size();
    }
    if (IsDoubleByte(code_page)) {
        // A trail byte may look like a lead byte, so walk from the start.
        std::size_t i = 0;
        while (i < bytes.size()) {
            const bool lead = ::IsDBCSLeadByteEx(code_page, static_cast<BYTE>(bytes[i]));
            if (lead && i + 1 == bytes.size()) {
                return i;
            }
            i += lead ? 2 : 1;
        }
    }
    return bytes.size();
}

void Decode(unsigned code_page, std::u16string& out, std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    const int in_length = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(code_page, 0, bytes.data(), in_length, nullptr, 0);
    if (length <= 0) {
        // Only an unknown code page fails here; no byte is dropped without a trace.
        out.append(bytes.size(), u'\uFFFD');
        return;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(code_page, 0, bytes.data(), in_length, wide.data(), length);
    out.append(wide.begin(), wide.end());
}

// Encodes text that holds no surrogate pair the code page lacks (lone halves may occur).
void Encode(unsigned code_page, std::string& out, std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    const std::wstring wide(text.begin(), text.end());
    const int in_length = static_cast<int>(wide.size());
    // No best fit: a character the code page lacks is "?", never a look-alike such as "l" for
    // "ł". UTF-8 lacks no character and takes neither option.
    const bool utf8 = code_page == kUtf8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* question_mark = utf8 ? nullptr : "?";
    const int length = ::WideCharToMultiByte(code_page, flags, wide.data(), in_length, nullptr, 0,
                                             question_mark, nullptr);
    if (length <= 0) {
        out.append(text.size(), '?');
        return;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(code_page, flags, wide.data(), in_length, bytes.data(), length,
                          question_mark, nullptr);
    out += bytes;
}

} // namespace

std::size_t AppendFromWindowsCodePage(unsigned code_page, std::u16string& out,
                                      std::string_view bytes, bool complete) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::string_view slice = bytes.substr(done, kSlice);
        const bool last = done + slice.size() == bytes.size();
        if (!last || !complete) {
            // Only the last slice can end in the middle of its only character.
            slice = slice.substr(0, WholeCharacters(code_page, slice));
            if (slice.empty()) {
                break;
            }
        }
        Decode(code_page, out, slice);
        done += slice.size();
    }
    return done;
}

void AppendToWindowsCodePage(unsigned code_page, std::string& out, std::u16string_view text) {
    // Text goes to the system in slices that end between characters; a surrogate pair is written
    // as one "?" here wherever the code page cannot hold it (only UTF-8 can).
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i - start >= kSlice) {
            Encode(code_page, out, text.substr(start, i - start));
            start = i;
        }
        const bool pair =
            IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
        if (pair && code_page != kUtf8) {
            Encode(code_page, out, text.substr(start, i - start));
            out += '?';
            start = i + 2;
        }
        i += pair ? 2 : 1;
    }
    Encode(code_page, out, text.substr(start));
}

} // namespace rze
