#pragma once

#include "licence.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The licences a list names, so that a list of several is read for one of them alone: a
// register's export holds the grants of every licensee, and a frequency granted to another is
// not on the user's licence, nor is its bandwidth.
namespace rze {

// At most this many licences of one list are kept to be listed; a register of more is refused
// all the same.
inline constexpr std::size_t kMostLicencesListed = 1000;

// The licences a list names, with the count of its rows each one holds, in the order of their
// names.
class LicenceHolders {
public:
    // Counts a row of `holder`; a holder without any name is no licence and is not counted.
    void Count(const LicenceHolder& holder);

    std::size_t size() const { return counts_.size(); }
    std::vector<LicenceFound> Found() const;

private:
    std::map<LicenceHolder, std::size_t> counts_;
};

// The reading of a list for one licence: which rows a reader keeps, and the error once the list
// is read when it holds several licences and none was chosen, or when the choice names none of
// them or more than one.
class LicenceChoice {
public:
    // `choice`: the call sign, licence number or licensee the user gave (any case, blanks at its
    // ends ignored), or empty.
    explicit LicenceChoice(std::u16string_view choice);

    // Whether the row of `holder` is read into the licence. Without a choice, rows stop being
    // kept once a second licence shows: the list is refused at its end. With one, only the rows
    // of the chosen licence are kept, not those that name no licence.
    [[nodiscard]] bool Keeps(const LicenceHolder& holder);

    // Raises LicenceChoiceNeeded when the list does not give one licence; else gives the
    // licence its holder (none when the list names none).
    void Finish(const std::u16string& path, Licence& licence) const;

private:
    std::u16string choice_;
    LicenceHolders all_;
    LicenceHolders chosen_;
};

} // namespace rze
