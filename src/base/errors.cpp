/*
 * Builds the user-facing texts of the error types, each through Say with a translatable phrase.
 * The base Error converts its message to UTF-8 once, in the constructor, so that what() can return
 * a stored buffer.
 */
#include "errors.h"

#include "phrase.h"
#include "text_basics.h"
#include "unicode.h"

#include <string>

namespace rze {

// utf8_ is made from message_, not from the moved-from parameter; this works only because message_
// is declared before utf8_.
Error::Error(std::u16string message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

namespace {

// The text as a message quotes it: whole when it is short, else its start and "…".
std::u16string Quoted(std::u16string_view text) {
    std::u16string quoted(1, u'\'');
    if (text.size() <= ConversionError::kMaxQuotedLength) {
        quoted += text;
    } else {
        std::size_t length = ConversionError::kMaxQuotedLength;
        // The text is longer than the cap here, so text[length] exists. If text[79] is a high
        // surrogate and text[80] its low half, length drops to 79 and the pair is left out whole
        // rather than split.
        if (IsHighSurrogate(text[length - 1]) && IsLowSurrogate(text[length])) {
            --length;
        }
        quoted += text.substr(0, length);
        quoted += u'\u2026';
    }
    quoted += u'\'';
    return quoted;
}

} // namespace

ConversionError::ConversionError(std::u16string_view text)
    : Error(Say(RZE_PHRASE("Errors", "%1 is not a valid floating point value"), {Quoted(text)})) {}

InOutError::InOutError(int number) : Error(MessageFor(number)), number_(number) {}

InOutError::InOutError(int number, std::u16string message)
    : Error(std::move(message)), number_(number) {}

std::u16string InOutError::MessageFor(int number) {
    switch (number) {
    case 2:
        return Say(RZE_PHRASE("Errors", "File not found"));
    case 3:
        return Say(RZE_PHRASE("Errors", "Invalid filename"));
    case 4:
        return Say(RZE_PHRASE("Errors", "Too many open files"));
    case 5:
        return Say(RZE_PHRASE("Errors", "File access denied"));
    case 100:
        return Say(RZE_PHRASE("Errors", "Read beyond end of file"));
    case 101:
        return Say(RZE_PHRASE("Errors", "Disk full"));
    case 106:
        return Say(RZE_PHRASE("Errors", "Invalid numeric input"));
    // Any other number gets the generic numbered text.
    default:
        return UnlistedMessage(number);
    }
}

std::u16string InOutError::UnlistedMessage(int number) {
    return Say(RZE_PHRASE("Errors", "I/O error %1"), {DecimalText(number)});
}

std::u16string WithFullStop(const std::u16string& message) {
    // Any final character whose code is at most '.' counts. A message ending in '!', ')' or a
    // space stays as it is, one ending in a letter or '?' gets '.', and an empty message becomes
    // ".".
    if (!message.empty() && message.back() <= u'.') {
        return message;
    }
    return message + u".";
}

} // namespace rze
