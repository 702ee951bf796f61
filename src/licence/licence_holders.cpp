/*
 * Tallies, for each named licence holder, how many rows of a list it holds, in a map ordered by
 * holder that takes at most kMostLicencesListed holders. LicenceChoice keeps two such tallies:
 * all_ sees every named row and chosen_ only rows matching the user's choice. Keeps must be called
 * for every row before Finish, which reads both tallies to pick the one holder or to throw
 * LicenceChoiceNeeded listing the candidates.
 */
#include "licence_holders.h"

#include "base/phrase.h"
#include "base/text_basics.h"

namespace rze {

void LicenceHolders::Count(const LicenceHolder& holder) {
    if (!holder.Named()) {
        return;
    }
    const auto found = counts_.find(holder);
    if (found != counts_.end()) {
        ++found->second;
    } else if (counts_.size() < kMostLicencesListed) {
        counts_.emplace(holder, 1);
    }
}

std::vector<LicenceFound> LicenceHolders::Found() const {
    std::vector<LicenceFound> found;
    for (const auto& [holder, count] : counts_) {
        found.push_back({holder, count});
    }
    return found;
}

LicenceChoice::LicenceChoice(std::u16string_view choice) : choice_(TrimView(choice)) {}

bool LicenceChoice::Keeps(const LicenceHolder& holder) {
    all_.Count(holder);
    if (choice_.empty()) {
        // Rows A, A, unnamed, B, A give true, true, true, false, false: an unnamed row is not
        // counted and so does not raise the size, and once B makes the size 2 no later row is
        // kept.
        return all_.size() <= 1;
    }
    // A row that names no licence is nobody's known grant once one is chosen.
    if (!holder.Matches(choice_)) {
        return false;
    }
    chosen_.Count(holder);
    return true;
}

void LicenceChoice::Finish(const std::u16string& path, Licence& licence) const {
    // No row named a holder: the licence is left without one and no error is raised.
    if (all_.size() == 0) {
        return;
    }
    if (choice_.empty()) {
        if (all_.size() > 1) {
            throw LicenceChoiceNeeded(path,
                                      Say(RZE_COUNTED("LicenceChoice", "the list holds %n licences",
                                                      "the list holds %n licence"),
                                          static_cast<std::int64_t>(all_.size())),
                                      all_.Found());
        }
        // With exactly one holder counted, the front of Found is that holder.
        licence.SetHolder(all_.Found().front().holder);
        return;
    }
    if (chosen_.size() == 0) {
        throw LicenceChoiceNeeded(
            path,
            Say(RZE_PHRASE("LicenceChoice",
                           "no licence of the list has the call sign, number or licensee %1"),
                {choice_}),
            all_.Found());
    }
    // Two holders that both match the choice; the error then lists only those two, not the whole
    // list.
    if (chosen_.size() > 1) {
        throw LicenceChoiceNeeded(
            path,
            Say(RZE_COUNTED("LicenceChoice", "%1 names %n licences of the list",
                            "%1 names %n licence of the list"),
                static_cast<std::int64_t>(chosen_.size()), {choice_}),
            chosen_.Found());
    }
    licence.SetHolder(chosen_.Found().front().holder);
}

} // namespace rze
