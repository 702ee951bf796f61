/*
 * Reads one JSON document into a tree of Json nodes and throws std::runtime_error, naming the byte
 * offset, at the first thing it will not take. Parse skips blanks and calls Value, which looks at
 * the next byte and goes to the object or array loops, String, Word for the literals, or Number,
 * calling itself for nested values. A single cursor, at_, moves through text_ and is shared by
 * every step, so each reader starts where the last one stopped. Object members go into a std::map,
 * which keeps keys sorted and drops the order they were written in.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A strict reader of JSON (RFC 8259) for the tests of rze's --json: anything a lenient reader
// would let pass (trailing commas, raw control characters, bad escapes, malformed UTF-8, leading
// zeros, duplicate keys, text after the document) throws. Numbers stay as their text.
namespace rze::testing {

// One parsed value; only the fields that match type are filled, and a fresh node is kNull, which
// is all that a literal null leaves behind.
struct Json {
    enum class Type { kNull, kBoolean, kNumber, kString, kArray, kObject };
    Type type = Type::kNull;
    bool boolean = false;
    std::string text; // a string's UTF-8, or a number as written
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // Throws both when the node is not an object and when the key is absent, so a test that reads
    // a missing field fails loudly instead of getting a default.
    const Json& operator[](const std::string& key) const {
        const auto it = members.find(key);
        if (type != Type::kObject || it == members.end()) {
            throw std::runtime_error("no key " + key);
        }
        return it->second;
    }
    // items.at throws std::out_of_range past the end, and on any node that is not an array, since
    // its items stay empty.
    const Json& operator[](std::size_t index) const { return items.at(index); }
    // Checks no type: a node that is not an object has no members, so the answer is false.
    bool Has(const std::string& key) const { return members.count(key) != 0; }
};

class JsonReader {
public:
    // The one document of the text, which may end in a line end.
    static Json Parse(std::string_view text) {
        JsonReader reader(text);
        reader.Blanks();
        Json value = reader.Value(0);
        reader.Blanks();
        // Only blanks may follow the value: "{}\n" passes, while "{} {}" fails at byte 3.
        if (reader.at_ != text.size()) {
            reader.Fail("text after the document");
        }
        return value;
    }

private:
    // text_ is a view of the caller's text, which outlives the reader because Parse makes and
    // drops it within one call.
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The offset is at_ at the moment of failing, which for a bad escape already lies past the
    // escape letter.
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(what + " at byte " + std::to_string(at_));
    }
    // Returns '\0' at the end, which matches no expected byte, so every check fails there instead
    // of reading past the text.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) {
            Fail(std::string("expected ") + c);
        }
        ++at_;
    }
    void Blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }
    // substr stops at the end of the text, so a cut-off "tru" compares unequal and fails.
    void Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            Fail("bad literal");
        }
        at_ += word.size();
    }

    Json Value(int depth) {
        // Keeps recursion bounded: the top value is at depth 0, and any value nested more than 64
        // levels below it fails.
        if (depth > 64) {
            Fail("too deep");
        }
        Json value;
        const char c = Peek();
        if (c == '{') {
            value.type = Json::Type::kObject;
            ++at_;
            Blanks();
            // The empty object is taken here so that the loop can demand a key after every comma;
            // "{\"a\":1,}" fails because String then finds '}' where it expects '"'.
            if (Peek() == '}') {
                ++at_;
                return value;
            }
            for (;;) {
                Blanks();
                const std::string key = String();
                Blanks();
                Expect(':');
                Blanks();
                // emplace reports false for a key already present; the value is parsed first, so
                // the failure offset lies after the duplicate's value.
                if (!value.members.emplace(key, Value(depth + 1)).second) {
                    Fail("duplicate key " + key);
                }
                Blanks();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                Expect('}');
                return value;
            }
        }
        if (c == '[') {
            value.type = Json::Type::kArray;
            ++at_;
            Blanks();
            if (Peek() == ']') {
                ++at_;
                return value;
            }
            // As with objects, a value is demanded after every comma, so "[1,]" fails in Number
            // with "bad value".
            for (;;) {
                Blanks();
                value.items.push_back(Value(depth + 1));
                Blanks();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                Expect(']');
                return value;
            }
        }
        if (c == '"') {
            value.type = Json::Type::kString;
            value.text = String();
        } else if (c == 't' || c == 'f') {
            value.type = Json::Type::kBoolean;
            value.boolean = c == 't';
            Word(c == 't' ? "true" : "false");
        } else if (c == 'n') {
            Word("null");
        } else {
            // Any other byte is tried as a number, so stray text such as "+1" or "'a'" fails with
            // "bad value".
            value.type = Json::Type::kNumber;
            value.text = Number();
        }
        return value;
    }

    // A leading zero ends the integer part: in "01" only "0" is read, and the "1" left over then
    // fails in the caller. "1." and "1e" fail in Digits, and the text is returned exactly as
    // written.
    std::string Number() {
        const std::size_t start = at_;
        if (Peek() == '-') {
            ++at_;
        }
        if (Peek() == '0') {
            ++at_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            Digits();
        } else {
            Fail("bad value");
        }
        if (Peek() == '.') {
            ++at_;
            Digits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            Digits();
        }
        return std::string(text_.substr(start, at_ - start));
    }
    // At least one digit is required.
    void Digits() {
        if (!(Peek() >= '0' && Peek() <= '9')) {
            Fail("digit expected");
        }
        while (Peek() >= '0' && Peek() <= '9') {
            ++at_;
        }
    }

    // Takes exactly four hex digits, either case, building the value four bits at a time: "00e9"
    // gives 0xE9. At the end of the text Peek yields '\0', which fails.
    unsigned Hex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            ++at_;
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("bad \\u escape");
            }
        }
        return value;
    }
    // Encodes a code point as UTF-8; for example 0xE9 becomes the bytes 0xC3 0xA9.
    static void Append(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A string, its escapes resolved; its raw bytes must be well-formed UTF-8.
    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) {
                Fail("unterminated string");
            }
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c < 0x20) {
                Fail("raw control character");
            }
            if (c == '\\') {
                ++at_;
                const char e = Peek();
                ++at_;
                switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = Hex4();
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        Expect('\\');
                        Expect('u');
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) {
                            Fail("lone surrogate");
                        }
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        Fail("lone surrogate");
                    }
                    Append(out, code);
                    break;
                }
                default:
                    Fail("bad escape");
                }
                continue;
            }
            // The lead byte fixes the sequence length. 0xC0, 0xC1 and 0xF5 to 0xFF, and
            // continuation bytes 0x80 to 0xBF standing first, give 0 and fail.
            const std::size_t length = c < 0x80                 ? 1
                                       : c >= 0xC2 && c <= 0xDF ? 2
                                       : c >= 0xE0 && c <= 0xEF ? 3
                                       : c >= 0xF0 && c <= 0xF4 ? 4
                                                                : 0;
            if (length == 0 || at_ + length > text_.size()) {
                Fail("malformed UTF-8");
            }
            // The mask keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for
            // 4.
            unsigned code = length == 1 ? c : c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text_[at_ + k]);
                if ((next & 0xC0) != 0x80) {
                    Fail("malformed UTF-8");
                }
                code = (code << 6) | (next & 0x3F);
            }
            // least[length] rejects overlong forms, such as E0 80 80, which decodes to 0. The
            // other checks reject ED A0 80 (0xD800, a surrogate) and F4 90 80 80 (above 0x10FFFF).
            const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
            if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                Fail("malformed UTF-8");
            }
            // Once checked, the raw bytes are copied as they stand, not re-encoded.
            out.append(text_.substr(at_, length));
            at_ += length;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace rze::testing
