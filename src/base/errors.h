#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace rze {

// Base of every error the program reports to the user: it carries the message as shown.
class Error : public std::exception {
public:
    explicit Error(std::u16string message);
    const std::u16string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

// A text that is not a number: "'%s' is not a valid floating point value". A text longer than
// kMaxQuotedLength is quoted by its first kMaxQuotedLength characters and "…" (a surrogate pair
// is never cut: the quote then ends one unit earlier).
class ConversionError : public Error {
public:
    static constexpr std::size_t kMaxQuotedLength = 80;
    explicit ConversionError(std::u16string_view text);
};

// A failed file operation, carrying the error number of the file layer.
class InOutError : public Error {
public:
    explicit InOutError(int number);
    // An error number whose text differs from the table's, e.g. "Unable to create directory".
    InOutError(int number, std::u16string message);
    int number() const noexcept { return number_; }

    // The user-facing text for an error number ("File not found", "I/O error 32", ...).
    static std::u16string MessageFor(int number);
    // The text of a number the table does not list: "I/O error " and the number.
    static std::u16string UnlistedMessage(int number);

private:
    int number_;
};

// The message as the error box shows it: a full stop is added unless the message ends in one
// or in a character of lower code.
std::u16string WithFullStop(const std::u16string& message);

} // namespace rze
