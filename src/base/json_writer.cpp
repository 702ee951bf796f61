/*
 * Writes JSON straight to a stream and tracks only the nesting. has_member_ holds one flag per
 * open object or array, and after_key_ marks that the next value follows a key. Every key and
 * value calls Separate first, which puts a comma before all but the first member and none between
 * a key and its value. Calls must come in well-formed order: Key only inside an object and
 * followed by one value, and each End matching the innermost Begin, whose flag Close pops.
 */
#include "base/json_writer.h"

#include <cstddef>
#include <ostream>

namespace rze {

namespace {

// The length of the well-formed UTF-8 sequence at bytes[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(bytes[k]);
    };
    // Continuation bytes 0x80 to 0xBF and the leads C0, C1 and F5 to FF fall to the final branch
    // and give 0.
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is invalid, so its lead byte is then handled
    // alone.
    if (i + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        // Only the second byte has bounds that depend on the lead; later bytes are always 0x80 to
        // 0xBF. E0 A0 80 passes, while E0 9F BF fails at the second byte as overlong.
        const unsigned char lower = k == 1 ? low : 0x80;
        const unsigned char upper = k == 1 ? high : 0xBF;
        if (byte(i + k) < lower || byte(i + k) > upper) {
            return 0;
        }
    }
    return length;
}

constexpr char kHexDigits[] = "0123456789abcdef";

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string JsonString(std::string_view utf8) {
    std::string json = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(utf8, i);
        // Each invalid byte becomes one U+FFFD and scanning resumes at the next byte, so E0 80 80
        // gives three replacements.
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        const std::string_view sequence = utf8.substr(i, length);
        i += length;
        // Only the first byte is tested for ASCII specials; a multi-byte lead is at least 0xC2, so
        // it never matches them.
        const auto c = static_cast<unsigned char>(sequence[0]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            json += "\\u00";
            json += kHexDigits[c >> 4];
            json += kHexDigits[c & 0xF];
        } else if (sequence == "\u2028") {
            json += "\\u2028";
        } else if (sequence == "\u2029") {
            json += "\\u2029";
        } else {
            json += sequence;
        }
    }
    return json + '"';
}

std::string HexBytes(std::string_view bytes) {
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        hex += kHexDigits[c >> 4];
        hex += kHexDigits[c & 0xF];
    }
    return hex;
}

void JsonWriter::Separate() {
    // A value just after Key takes no comma; its member was already counted when Key called
    // Separate.
    if (after_key_) {
        after_key_ = false;
        return;
    }
    // At top level, with no container open, nothing is written.
    if (!has_member_.empty()) {
        if (has_member_.back()) {
            out_ << ',';
        }
        has_member_.back() = true;
    }
}

// Separate runs before the bracket, so a nested container gets its comma as a member of its
// parent; its own flag starts false.
void JsonWriter::Open(char bracket) {
    Separate();
    out_ << bracket;
    has_member_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    has_member_.pop_back();
    out_ << bracket;
}

void JsonWriter::BeginObject() {
    Open('{');
}
void JsonWriter::EndObject() {
    Close('}');
}
void JsonWriter::BeginArray() {
    Open('[');
}
void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    out_ << JsonString(key) << ':';
    after_key_ = true;
}

void JsonWriter::String(std::string_view utf8) {
    Separate();
    out_ << JsonString(utf8);
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    // std::to_string writes digits alone, whatever locale the stream has.
    out_ << std::to_string(value);
}

void JsonWriter::Boolean(bool value) {
    Separate();
    out_ << (value ? "true" : "false");
}

void JsonWriter::Null() {
    Separate();
    out_ << "null";
}

// The key's Separate places the comma, and the value's Separate only clears after_key_.
void JsonWriter::StringField(std::string_view key, std::string_view utf8) {
    Key(key);
    String(utf8);
}

void JsonWriter::IntegerField(std::string_view key, std::int64_t value) {
    Key(key);
    Integer(value);
}

void JsonWriter::BooleanField(std::string_view key, bool value) {
    Key(key);
    Boolean(value);
}

} // namespace rze
