#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace rze {

struct Command;

// A command line that rze does not understand; the message (UTF-8, in the user's language)
// says what was wrong with it, and the report adds where to find the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises UsageError unless `operands` are as many as the command's entry names.
void RequireOperands(const Command& command, const std::vector<std::string>& operands);

// The usage error of an option that the command does not take.
[[noreturn]] void ThrowUnknownOption(const std::string& option);

} // namespace rze
