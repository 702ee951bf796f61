#include "file_errors.h"

#include "base/errors.h"

#include <cerrno>
#include <optional>
#include <string>

namespace rze {

namespace {

// The file layer's own number for the system errors that have one (see ThrowFileError).
std::optional<int> TableNumber(int system_error) {
#ifdef _WIN32
    switch (system_error) {
    case 2: // ERROR_FILE_NOT_FOUND
        return 2;
    case 3:   // ERROR_PATH_NOT_FOUND
    case 123: // ERROR_INVALID_NAME
    case 161: // ERROR_BAD_PATHNAME
    case 206: // ERROR_FILENAME_EXCED_RANGE
        return 3;
    case 4: // ERROR_TOO_MANY_OPEN_FILES
        return 4;
    case 5:  // ERROR_ACCESS_DENIED
    case 19: // ERROR_WRITE_PROTECT
        return 5;
    case 39:  // ERROR_HANDLE_DISK_FULL
    case 112: // ERROR_DISK_FULL
        return 101;
    default:
        return std::nullopt;
    }
#else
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
#endif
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
