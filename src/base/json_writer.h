#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// JSON written as it is made, for the programs that read rze's results: no document is held in
// memory, only the nesting. Numbers are written without the locale, strings always as valid
// UTF-8.
namespace rze {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text as a JSON string, quotes included: '"', '\\' and every control character escaped
// (U+007F and the line and paragraph separators too, for readers that take JSON as
// JavaScript); each byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view utf8);

// The bytes in lower-case hexadecimal, two digits each: how a name that is not UTF-8 is given
// exactly.
std::string HexBytes(std::string_view bytes);

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the next value inside an object.
    void Key(std::string_view key);
    void String(std::string_view utf8);
    void Integer(std::int64_t value);
    void Boolean(bool value);
    void Null();

    void StringField(std::string_view key, std::string_view utf8);
    void IntegerField(std::string_view key, std::int64_t value);
    void BooleanField(std::string_view key, bool value);

private:
    // Writes the comma before a value that is not the first of its object or array.
    void Separate();
    void Open(char bracket);
    void Close(char bracket);

    std::ostream& out_;
    // For each object or array open, whether it has a member yet.
    std::vector<bool> has_member_;
    bool after_key_ = false;
};

} // namespace rze
