// Fixed formats and the two conversions of a cleaned field text.
#include "calc/NumberText.h"
#include "RowTag.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace calc::test {
namespace {

// Non-finite inputs; FormatFixed writes each of them as a lone "?" whatever the decimal count, and
// ParseDecimal rows below expect kInf when digits overflow.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// --- FormatFixed ---------------------------------------------------------

struct FormatRow {
    // Label of the row, handed to the suite's name generator; value is formatted with decimals
    // digits after the point and must equal expected exactly.
    const char* tag;
    double value;
    int decimals;
    std::string expected;
};

class FormatFixedTest : public testing::TestWithParam<FormatRow> {};

// The C locale means the point is always "." here, never a comma.
TEST_P(FormatFixedTest, FormatsLikePrintfInTheCLocale)
{
    const FormatRow& row = GetParam();
    EXPECT_EQ(FormatFixed(row.value, row.decimals), row.expected);
}

// Rows pin rounding of the stored binary value: 0.125 is exact, so the tie goes to the even digit
// (0.12), while 2.675 is stored just below its literal and gives 2.67. A tiny negative keeps its
// sign ("-0.00"), 1e20 is written in full without an exponent, and the smallest denormal rounds to
// all zeros.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormatFixedTest,
    testing::Values(
        FormatRow{"thousand", 1000.0, 2, "1000.00"}, FormatRow{"price", 1.1993, 5, "1.19930"},
        FormatRow{"rounds_half_even_on_exact_tie", 0.125, 2, "0.12"},
        FormatRow{"binary_below_half", 2.675, 2, "2.67"}, FormatRow{"ratio", 2.0 / 3.0, 3, "0.667"},
        FormatRow{"small_negative_keeps_sign", -0.001, 2, "-0.00"},
        FormatRow{"negative", -10.0, 2, "-10.00"}, FormatRow{"zero", 0.0, 5, "0.00000"},
        FormatRow{"large_fixed", 1e20, 2, "100000000000000000000.00"},
        FormatRow{"denormal", 5e-324, 5, "0.00000"}, FormatRow{"infinite", kInf, 2, "?"},
        FormatRow{"minus_infinite", -kInf, 5, "?"}, FormatRow{"undefined", kNaN, 2, "?"}),
    qvtest::RowTag());

// The largest double has 309 digits before the point, so two decimals give 309 + 3 = 312
// characters; only the leading digits and the ".00" tail are checked.
TEST(FormatFixedLimits, LargestDoubleIsWrittenInFull)
{
    const std::string text = FormatFixed(std::numeric_limits<double>::max(), 2);
    EXPECT_EQ(text.size(), 309u + 3u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// --- ParseDecimal ----------------------------------------------------------

struct DecimalRow {
    // The text is parsed whole; expected may be a signed infinity when the digits overflow.
    const char* tag;
    std::string text;
    double expected;
};

class ParseDecimalTest : public testing::TestWithParam<DecimalRow> {};

TEST_P(ParseDecimalTest, TakesTheLongestLeadingNumber)
{
    const DecimalRow& row = GetParam();
    const double value = ParseDecimal(row.text);
    // Infinities are compared exactly; finite results use EXPECT_DOUBLE_EQ, which allows four
    // units in the last place.
    if (std::isinf(row.expected)) {
        EXPECT_EQ(value, row.expected);
    } else {
        EXPECT_DOUBLE_EQ(value, row.expected);
    }
}

// A number here is one optional sign, digits and at most one point, with no exponent; parsing
// stops at the first character that breaks that shape, so "1.2.3" gives 1.2, "5-3" gives 5 and
// "1e5" gives 1. Text without a digit gives 0, overflow gives a signed infinity, 400 zeros after
// the point underflow to 0, and 5000 threes still give the nearest double to 1/3.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseDecimalTest,
    testing::Values(
        DecimalRow{"plain", "1.5", 1.5}, DecimalRow{"leading_point", ".5", 0.5},
        DecimalRow{"trailing_point", "5.", 5.0}, DecimalRow{"minus_leading_point", "-.5", -0.5},
        DecimalRow{"plus_sign", "+5", 5.0}, DecimalRow{"minus_sign", "-2.25", -2.25},
        DecimalRow{"leading_zeros", "007.50", 7.5}, DecimalRow{"second_point_ends", "1.2.3", 1.2},
        DecimalRow{"sign_inside_ends", "5-3", 5.0}, DecimalRow{"no_exponent", "1e5", 1.0},
        DecimalRow{"lone_minus", "-", 0.0}, DecimalRow{"lone_point", ".", 0.0},
        DecimalRow{"two_signs", "+-5", 0.0}, DecimalRow{"sign_point", "-.", 0.0},
        DecimalRow{"empty", "", 0.0}, DecimalRow{"huge", std::string(400, '9'), kInf},
        DecimalRow{"huge_negative", "-" + std::string(400, '9'), -kInf},
        DecimalRow{"ten_thousand_digits", "1" + std::string(9999, '0'), kInf},
        DecimalRow{"long_but_in_range", "1" + std::string(300, '0') + ".5", 1e300},
        DecimalRow{"tiny", "0." + std::string(400, '0') + "1", 0.0},
        DecimalRow{"long_fraction", "0." + std::string(5000, '3'), 1.0 / 3.0}),
    qvtest::RowTag());

// --- ParseInteger ----------------------------------------------------------

struct IntegerRow {
    // Label of the row; expected is the exact int ParseInteger must return for text.
    const char* tag;
    std::string text;
    int expected;
};

class ParseIntegerTest : public testing::TestWithParam<IntegerRow> {};

TEST_P(ParseIntegerTest, TakesTheLeadingDigitsAndSaturates)
{
    const IntegerRow& row = GetParam();
    EXPECT_EQ(ParseInteger(row.text), row.expected);
}

// Only the leading digits after an optional sign count, so the fraction is dropped rather than
// rounded (2.7 gives 2) and ".5" gives 0. Values outside int clamp to INT_MAX or INT_MIN, even for
// 10000 digits, and 500 leading zeros do not overflow.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseIntegerTest,
    testing::Values(IntegerRow{"plain", "1000", 1000}, IntegerRow{"fraction_cut", "2.5", 2},
                    IntegerRow{"fraction_cut_high", "2.7", 2}, IntegerRow{"negative", "-250", -250},
                    IntegerRow{"plus", "+12", 12}, IntegerRow{"leading_point", ".5", 0},
                    IntegerRow{"lone_minus", "-", 0}, IntegerRow{"two_signs", "+-5", 0},
                    IntegerRow{"empty", "", 0}, IntegerRow{"int_max", "2147483647", INT_MAX},
                    IntegerRow{"above_int_max", "2147483648", INT_MAX},
                    IntegerRow{"int_min", "-2147483648", INT_MIN},
                    IntegerRow{"below_int_min", "-99999999999", INT_MIN},
                    IntegerRow{"ten_thousand_digits", std::string(10000, '9'), INT_MAX},
                    IntegerRow{"leading_zeros", std::string(500, '0') + "42", 42}),
    qvtest::RowTag());

} // namespace
} // namespace calc::test
