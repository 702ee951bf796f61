#pragma once

#include "licence.h"

#include <cstddef>
#include <string>

// Reading the licence lists users have, the format told by the content, never by the name:
//   - a plain list, one frequency per line, "#" starting a comment;
//   - CSV (comma, semicolon or tab; quoted fields as RFC 4180) with a header row naming the
//     frequency column ("freq" in its name) and optionally the bandwidth ("bandwidth",
//     "channel width"), the emission designator ("emission"), the licence number
//     ("licence", "license"), the call sign and the licensee, read for one licence;
//   - the FCC's ULS records FR.dat and EM.dat (pipe-separated), of one call sign.
// The file is read as a stream: memory stays bounded whatever its size. Each format has a file of
// its own and a row in the table of licence_formats.cpp.
namespace rze {

enum class LicenceFormat { kPlainList, kCsv, kUlsRecords };

// The longest line (or CSV record) read; a longer one is an error naming it.
inline constexpr std::size_t kMaxLicenceLineLength = 65536;

// Reads the list at `path` into `licence`. `call_sign` chooses the records of a ULS file (case
// and blanks at its ends ignored) and is required for one; in a CSV list that names several
// licences it chooses one by its number, call sign or licensee; a plain list ignores it. Raises
// InOutError when the file cannot be read, CallSignNeeded for a ULS file without a call sign,
// LicenceChoiceNeeded for a CSV list of several licences without a choice of one of them,
// and LicenceReadError naming the file and the line
// for a line that cannot be read, a ULS file with no record of the call sign, a
// list without frequencies and one of more than kMostLicensedFrequencies different
// frequencies. Errors name the file by `path` as given.
LicenceFormat ReadLicence(const std::u16string& path, const std::u16string& call_sign,
                          Licence& licence);

} // namespace rze
