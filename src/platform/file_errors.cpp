#include "file_errors.h"

#include "base/errors.h"

#include <cerrno>
#include <optional>
#include <string>

namespace rze {

namespace {

// The file layer's own number for the system errors that have one (see ThrowFileError).
std::optional<int> TableNumber(int system_error) {
    switch (system_error) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return 5;
    case ENOSPC:
    case EDQUOT:
        return 101;
    default:
        return std::nullopt;
    }
}

} // namespace

void ThrowFileError(int system_error) {
    if (const std::optional<int> number = TableNumber(system_error)) {
        throw InOutError(*number);
    }
    // Any other system error is shown by its own number, also where that number is one the
    // table gives another meaning (EIO is 5, not "File access denied"; ENETUNREACH is 101,
    // not "Disk full").
    throw InOutError(system_error, InOutError::UnlistedMessage(system_error));
}

} // namespace rze
