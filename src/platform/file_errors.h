#pragma once

// The file layer's error numbers, mapped from the system's errno values.
namespace rze {

// Raises InOutError with the file layer's number for the system error: 2 not found; 3 invalid
// name; 4 too many open files; 5 access denied; 101 disk full. A system error without a number
// of its own shows "I/O error" and the system's number, even where that number is one of the
// table's.
[[noreturn]] void ThrowFileError(int system_error);

} // namespace rze
