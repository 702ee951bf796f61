#pragma once

#include "licence/licence.h"
#include "licence/licence_check.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace rze {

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

// Why the licence lists could not be read: the message said, and for a list of several
// licences that --call-sign does not choose one of, the licences to choose from.
struct LicenceFailure {
    std::string message;
    std::vector<LicenceFound> choices;
};

// Reads the licence lists of the request into `licence`. Gives the exit status: 0 when read,
// 1 after reporting a list that cannot be read, 2 after listing the licences of a list that holds
// several when --call-sign chooses none of them. What was said is also kept in `failure` when
// given.
[[nodiscard]] int ReadLicences(const CheckRequest& request, Licence& licence, std::ostream& err,
                               LicenceFailure* failure = nullptr);

} // namespace rze
