#include "file_errors.h"

#include "channel_plan/errors.h"

#include <cerrno>

namespace rze {

int FileErrorNumber(int system_error) {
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
        return system_error;
    }
}

void ThrowFileError(int system_error) {
    throw InOutError(FileErrorNumber(system_error));
}

} // namespace rze
