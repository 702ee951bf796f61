#pragma once

#include <array>
#include <string_view>

// The licensing warning shown at every start, line by line. Leading and trailing spaces belong
// to the text; lines 23 and 24 carry typographic quotation marks.
namespace rze {

inline constexpr std::array<std::u16string_view, 27> kWarningLines = {
    u"Warning:",
    u"",
    u"The Riri receiver has a UHF radio capable of broadcasting digital data.",
    u"",
    u"A valid, unexpired FCC license is required for Transmit operation.",
    u"",
    u"You are responsible for only programming frequencies into the Oru receiver that the",
    u"operator is licensed to use.",
    u"",
    u"Here is checklist for legal operation:",
    u"",
    u" o Obtain a valid FCC License.",
    u" o Verify the frequency tables match your license.",
    u" o Add the FCC ID to the internal radios so that they can properly broadcast your ",
    u"       license in Morse Code every 15 minutes.",
    u" o Put a label on devices with the FCC License ID.",
    u" o Keep a copy of the FCC License with the transmitting devices at all times when",
    u"       they are in use.",
    u"",
    u"By continuing you agree that you understand the FCC requirements for use and that the ",
    u"penalty for misuse is very high:",
    u"",
    u"    In January 2020, the \u2018Preventing Illegal Radio Abuse Through Enforcement Act, or",
    u"    \u201cPIRATE\u201d Act (S.1228)\u2019 was signed raising the penalty for non-compliance "
    u"to ",
    u"    $100,000 per day with a $2,000,000 maximum.",
    u"",
    u"",
};

} // namespace rze
