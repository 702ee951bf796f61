#pragma once

#include "base/number_separators.h"
#include "base/unicode.h"
#include "platform/file_ops.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

// What the fuzz targets share: the check that stops a run, a temporary folder of the process,
// file calls without the disk sync, and ways to take input bytes apart and turn them into text.
namespace rze::fuzz {

// A broken invariant: tell what and where, then abort so that libFuzzer saves the input.
[[noreturn]] inline void Fail(const char* what, const char* file, int line,
                              const std::string& detail) {
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n%s\n", file, line, what, detail.c_str());
    std::abort();
}

#define RZE_FUZZ_CHECK(condition, detail)                                                          \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::rze::fuzz::Fail(#condition, __FILE__, __LINE__, (detail));                           \
        }                                                                                          \
    } while (false)

// The lines of a text as the licence and CSV readers count them: LF, CR LF and a lone CR each
// end one.
template <typename Char> std::int64_t LineCount(std::basic_string_view<Char> text) {
    std::int64_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lone_cr =
            text[i] == Char('\r') && (i + 1 == text.size() || text[i + 1] != Char('\n'));
        lines += text[i] == Char('\n') || lone_cr ? 1 : 0;
    }
    return lines;
}

// UTF-8 for messages; lone surrogates show as U+FFFD.
inline std::string Show(std::u16string_view text) {
    return "[" + ToUtf8(text) + "]";
}

// A folder of this process under the system's temporary folder, removed at exit. Files the
// targets write go there, so that parallel fuzzing processes do not meet.
inline const std::filesystem::path& ProcessTempFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) {
            base = "/tmp";
        }
        std::filesystem::path made = base / ("rze-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(made, error);
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ProcessTempFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

// The path of a file in the process's folder, in the program's UTF-16 form.
inline std::u16string TempFilePath(std::string_view name) {
    return FromUtf8((ProcessTempFolder() / name).string());
}

inline void WriteBytes(const std::u16string& path, std::string_view bytes) {
    std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    RZE_FUZZ_CHECK(out.good(), "cannot write the input file " + ToUtf8(path));
}

inline std::string ReadBytes(const std::u16string& path) {
    std::ifstream in(ToUtf8(path), std::ios::binary);
    RZE_FUZZ_CHECK(in.good(), "cannot read " + ToUtf8(path));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The real file calls less the sync to disk, which would make every input cost a disk flush
// and says nothing about the content.
class NoSyncFileOps final : public FileOps {
public:
    int Sync(int) const override { return 0; }
    int SyncFolder(int) const override { return 0; }
};

// Takes an input apart from its start. Past its end a byte reads as 0 and a run of bytes comes
// out short or empty, so that every input, however short, gives a case.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    ByteReader(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t Byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::string_view Bytes(std::size_t length) {
        const std::string_view part = bytes_.substr(0, length);
        bytes_.remove_prefix(part.size());
        return part;
    }
    std::string_view Rest() { return Bytes(bytes_.size()); }

private:
    std::string_view bytes_;
};

// One of the two separator pairs the program meets: "." and "," or "," and ".".
inline NumberSeparators SeparatorsFor(std::uint8_t choice) {
    return choice % 2 == 0 ? NumberSeparators{u'.', u','} : NumberSeparators{u',', u'.'};
}

// Text from bytes, one character per byte, so that every ASCII delimiter, quote and digit is
// one byte away; the bytes 0xF0 to 0xFF stand for characters beyond Latin-1 (a no-break space,
// surrogate halves, a byte-order mark...), which the rules must treat like any other letter.
inline std::u16string TextFromBytes(std::string_view bytes) {
    static constexpr char16_t kWide[16] = {0x00A0, 0x2007, 0x202F, 0x3000, 0xFEFF, 0xFFFD,
                                           0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x0100, 0x0660,
                                           0xFF0C, 0xFF0E, 0x2028, 0xFFFF};
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += b >= 0xF0 ? kWide[b - 0xF0] : static_cast<char16_t>(b);
    }
    return text;
}

} // namespace rze::fuzz
