/*
 * Builds and checks the handover message laid out in the header. EncodeHandover writes a
 * little-endian body and puts the magic, version and body length in front of it.
 * HandoverMessageLength reads only the 12-byte header, so a receiver knows how many bytes to wait
 * for. DecodeHandover then accepts only a message in which every byte is accounted for.
 */
#include "platform/handover_message.h"

#include "base/unicode.h"

#include <cstdint>

namespace rze {
namespace {

constexpr std::string_view kMagic = "RZEH";
constexpr std::uint32_t kVersion = 1;

// The least significant byte goes first: 0x01020304 goes out as the bytes 04 03 02 01.
void PutNumber(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Reads a number at `at` and moves past it; nothing when fewer than four bytes are left.
std::optional<std::uint32_t> TakeNumber(std::string_view bytes, std::size_t& at) {
    if (bytes.size() - at < 4) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    at += 4;
    return value;
}

bool Carried(std::u16string_view path) {
    return !path.empty() && path.find(u'\0') == std::u16string_view::npos && SurvivesUtf8(path);
}

} // namespace

std::optional<std::string> EncodeHandover(const std::vector<std::u16string>& paths) {
    if (paths.size() > kHandoverMaxPaths) {
        return std::nullopt;
    }
    std::string body;
    PutNumber(body, static_cast<std::uint32_t>(paths.size()));
    for (const std::u16string& path : paths) {
        if (!Carried(path)) {
            return std::nullopt;
        }
        const std::string bytes = ToUtf8(path);
        // The body may fill the whole bound less the header; for one path "a" the body is 4 + 4 +
        // 1 = 9 bytes and the message is 21.
        if (body.size() + 4 + bytes.size() > kHandoverMaxMessageBytes - kHandoverHeaderBytes) {
            return std::nullopt;
        }
        PutNumber(body, static_cast<std::uint32_t>(bytes.size()));
        body += bytes;
    }
    std::string message(kMagic);
    PutNumber(message, kVersion);
    PutNumber(message, static_cast<std::uint32_t>(body.size()));
    return message + body;
}

std::optional<std::size_t> HandoverMessageLength(std::string_view header) {
    if (header.size() < kHandoverHeaderBytes || header.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    std::size_t at = kMagic.size();
    const auto version = TakeNumber(header, at);
    const auto body_length = TakeNumber(header, at);
    // Both numbers are present here, because the header was checked to hold at least twelve bytes.
    if (version != kVersion || *body_length > kHandoverMaxMessageBytes - kHandoverHeaderBytes) {
        return std::nullopt;
    }
    return kHandoverHeaderBytes + *body_length;
}

std::optional<std::vector<std::u16string>> DecodeHandover(std::string_view message) {
    // A bad header yields nothing, which never equals the size, so it is rejected as well; so is
    // any mismatch in length.
    if (HandoverMessageLength(message) != message.size()) {
        return std::nullopt;
    }
    std::size_t at = kHandoverHeaderBytes;
    const auto count = TakeNumber(message, at);
    if (!count || *count > kHandoverMaxPaths) {
        return std::nullopt;
    }
    std::vector<std::u16string> paths;
    paths.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto length = TakeNumber(message, at);
        // The length is checked against what is left before slicing, so an announced length past
        // the end cannot read beyond the message.
        if (!length || *length == 0 || *length > message.size() - at) {
            return std::nullopt;
        }
        const std::string_view bytes = message.substr(at, *length);
        at += *length;
        if (bytes.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        paths.push_back(FromUtf8(bytes));
    }
    if (at != message.size()) {
        return std::nullopt;
    }
    return paths;
}

} // namespace rze
