#pragma once

#include <QtGlobal>

// The licensing warning shown at every start, as one English text, so that a translation may
// break its lines where its own words fit the box. The two empty lines after it belong to the
// layout, in every language.
namespace rze {

//: Keep the breaks of the lines so that each fits the box. "FCC", the amounts and the
//: name of the act stay as they are.
inline constexpr char kWarningText[] = QT_TRANSLATE_NOOP(
    "rze::TfWarning",
    "Warning:\n"
    "\n"
    "The Riri receiver has a UHF radio capable of broadcasting digital data.\n"
    "\n"
    "A valid, unexpired FCC license is required for Transmit operation.\n"
    "\n"
    "You are responsible for only programming frequencies into the Oru receiver that "
    "the\n"
    "operator is licensed to use.\n"
    "\n"
    "Here is checklist for legal operation:\n"
    "\n"
    " o Obtain a valid FCC License.\n"
    " o Verify the frequency tables match your license.\n"
    " o Add the FCC ID to the internal radios so that they can properly broadcast your "
    "\n"
    "       license in Morse Code every 15 minutes.\n"
    " o Put a label on devices with the FCC License ID.\n"
    " o Keep a copy of the FCC License with the transmitting devices at all times when\n"
    "       they are in use.\n"
    "\n"
    "By continuing you agree that you understand the FCC requirements for use and that "
    "the \n"
    "penalty for misuse is very high:\n"
    "\n"
    "    In January 2020, the \u2018Preventing Illegal Radio Abuse Through Enforcement "
    "Act, or\n"
    "    \u201cPIRATE\u201d Act (S.1228)\u2019 was signed raising the penalty for "
    "non-compliance to \n"
    "    $100,000 per day with a $2,000,000 maximum.");

} // namespace rze
