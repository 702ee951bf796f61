#pragma once

#include "licence/licence_check.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace rze {

class Licence;

// What "check" and "sheet" are asked for besides their files.
struct CheckRequest {
    std::vector<std::string> licences;
    std::string call_sign;
    CheckOptions options;
    std::vector<std::string> files;
    // --json: one JSON document instead of lines ("check" only).
    bool json = false;
};

// Parses the options and files of "check" or "sheet"; raises UsageError.
CheckRequest ParseCheckRequest(const std::vector<std::string>& args);

// Reads the licence lists of the request into `licence`. Gives the exit status: 0 when read,
// 1 after reporting a list that cannot be read, 2 after listing the licences of a list that holds
// several when --call-sign chooses none of them. The message is also kept in `failure` when
// given.
[[nodiscard]] int ReadLicences(const CheckRequest& request, Licence& licence, std::ostream& err,
                               std::string* failure = nullptr);

} // namespace rze
