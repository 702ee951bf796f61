#pragma once

// The file layer's error numbers, mapped from the system's own: errno values on POSIX systems,
// GetLastError values on Windows.
namespace rze {

// The system's numbers for the failures the file layer itself reports.
#ifdef _WIN32
inline constexpr int kErrorNotFound = 2;      // ERROR_FILE_NOT_FOUND
inline constexpr int kErrorAccessDenied = 5;  // ERROR_ACCESS_DENIED
inline constexpr int kErrorExists = 80;       // ERROR_FILE_EXISTS
inline constexpr int kErrorDiskFull = 112;    // ERROR_DISK_FULL
inline constexpr int kErrorInvalidName = 123; // ERROR_INVALID_NAME
inline constexpr int kErrorTooLarge = 223;    // ERROR_FILE_TOO_LARGE
// A file was replaced between being looked at and being opened.
inline constexpr int kErrorReplacedMeanwhile = 1237; // ERROR_RETRY
#else
inline constexpr int kErrorNotFound = 2;      // ENOENT
inline constexpr int kErrorAccessDenied = 13; // EACCES
inline constexpr int kErrorExists = 17;       // EEXIST
inline constexpr int kErrorDiskFull = 28;     // ENOSPC
inline constexpr int kErrorInvalidName = 36;  // ENAMETOOLONG
inline constexpr int kErrorTooLarge = 27;     // EFBIG
// A file was replaced between being looked at and being opened.
inline constexpr int kErrorReplacedMeanwhile = 11; // EAGAIN
#endif

// Raises InOutError with the file layer's number for the system error: 2 not found; 3 invalid
// name; 4 too many open files; 5 access denied; 101 disk full. A system error without a number
// of its own shows "I/O error" and the system's number, even where that number is one of the
// table's.
[[noreturn]] void ThrowFileError(int system_error);

} // namespace rze
