#pragma once

#include "base/number_separators.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace rze::testing {

// The separator pairs of the locales the tests read numbers in: decimal first, then thousands.
inline constexpr NumberSeparators kDot{u'.', u','};
inline constexpr NumberSeparators kComma{u',', u'.'};
inline constexpr NumberSeparators kCommaAndSpace{u',', u' '};

// Sets the program's number separators for as long as it lives, then restores those before.
class ScopedNumberSeparators {
public:
    explicit ScopedNumberSeparators(NumberSeparators separators)
        : saved_(CurrentNumberSeparators()) {
        SetNumberSeparators(separators);
    }
    ~ScopedNumberSeparators() { SetNumberSeparators(saved_); }
    ScopedNumberSeparators(const ScopedNumberSeparators&) = delete;
    ScopedNumberSeparators& operator=(const ScopedNumberSeparators&) = delete;

private:
    NumberSeparators saved_;
};

// Runs a test once with "." as decimal and "," as thousands separator and once the other way
// round, restoring the separators afterwards. Texts in the tests are written with "." and ","
// and turned into the current locale's form by Localized.
class LocaleTest : public ::testing::TestWithParam<NumberSeparators> {
protected:
    // text with "." as the decimal and "," as the thousands separator of the locale.
    static std::u16string Localized(std::u16string_view text) {
        std::u16string result(text);
        for (char16_t& c : result) {
            if (c == u'.') {
                c = DecimalSeparatorChar();
            } else if (c == u',') {
                c = ThousandSeparatorChar();
            }
        }
        return result;
    }

private:
    ScopedNumberSeparators separators_{GetParam()};
};

inline std::string SeparatorsName(const ::testing::TestParamInfo<NumberSeparators>& info) {
    return info.param.decimal == u'.' ? "DotDecimal" : "CommaDecimal";
}

} // namespace rze::testing

namespace rze {

// Shows a separator pair as its two characters, the decimal separator first: u".," or u",.".
inline void PrintTo(const NumberSeparators& separators, std::ostream* out) {
    *out << ::testing::PrintToString(std::u16string{separators.decimal, separators.thousands});
}

} // namespace rze

#define RZE_INSTANTIATE_FOR_BOTH_LOCALES(Suite)                                                    \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite,                                                    \
                             ::testing::Values(::rze::NumberSeparators{u'.', u','},                \
                                               ::rze::NumberSeparators{u',', u'.'}),               \
                             ::rze::testing::SeparatorsName)
