/*
 * Pins down exercise::fixedPointText, called with a value, a decimal count, a width of 4 and a
 * separator. The table covers halves rounded away from zero, carries into the integer part, kept
 * trailing zeros, no digit grouping, very large and tiny values, and doubles stored just off a
 * half. Two plain tests cover blank padding to the width and the words given for non-finite
 * values.
 */
#include "../exercise/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row of the table; its name becomes the instance's test name through the lambda at the
// instantiation.
struct FixedPointCase {
    const char* name;
    double value;
    int decimals;
    const char* separator;
    const char* expected;
};

class FixedPoint : public ::testing::TestWithParam<FixedPointCase> {};

TEST_P(FixedPoint, FormatsByTheRule)
{
    const FixedPointCase& c = GetParam();
    // With four or more decimals, each expected text here is already longer than the width of 4,
    // so no padding shows.
    EXPECT_EQ(exercise::fixedPointText(c.value, c.decimals, 4, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPoint,
    ::testing::Values(
        FixedPointCase{"RepairRateComma", 0.05016553351358067, 4, ",", "0,0502"},
        FixedPointCase{"MeanTimeComma", 19.934005081980896, 4, ",", "19,9340"},
        FixedPointCase{"RepairRatePoint", 0.05016553351358067, 4, ".", "0.0502"},
        FixedPointCase{"MeanTimePoint", 19.934005081980896, 4, ".", "19.9340"},
        FixedPointCase{"TimeBound", 1287.5503299472801, 4, ",", "1287,5503"},
        FixedPointCase{"SixDecimals", 0.0004941836364138544, 6, ",", "0,000494"},
        // Halves go away from zero, where printf rounds the exact half to even.
        FixedPointCase{"ExactHalfUp", 0.03125, 4, ",", "0,0313"},
        FixedPointCase{"HalfInLastPlace", 1.00005, 4, ".", "1.0001"},
        FixedPointCase{"NegativeHalf", -0.03125, 4, ".", "-0.0313"},
        FixedPointCase{"CarryIntoIntegers", 9.99995, 4, ".", "10.0000"},
        FixedPointCase{"JustBelowHalf", 0.0312499, 4, ".", "0.0312"},
        FixedPointCase{"TrailingZerosKept", 2.5, 4, ",", "2,5000"},
        FixedPointCase{"Zero", 0.0, 4, ",", "0,0000"},
        FixedPointCase{"NoGrouping", 1234567.0, 4, ".", "1234567.0000"},
        FixedPointCase{"Large", 1e20, 4, ".", "100000000000000000000.0000"},
        FixedPointCase{"Tiny", 1e-300, 6, ".", "0.000000"},
        // 5e-7 is stored just below the half: 4.99999999999999977e-7.
        FixedPointCase{"StoredBelowHalf", 0.0000005, 6, ".", "0.000000"},
        FixedPointCase{"StoredAboveHalf", 0.0000015, 6, ".", "0.000002"}),
    [](const auto& info) { return info.param.name; });

TEST(FixedPointWidth, PadsShortTextsWithBlanksOnly)
{
    // Blanks go on the left only: 3 gets three of them, and -3 gets two, since the minus sign
    // counts toward the width of 4.
    EXPECT_EQ(exercise::fixedPointText(3.0, 0, 4, "."), "   3");
    EXPECT_EQ(exercise::fixedPointText(-3.0, 0, 4, "."), "  -3");
    EXPECT_EQ(exercise::fixedPointText(3.14, 1, 4, "."), " 3.1");
    // With 4 or more decimals the text is never shorter than the width.
    EXPECT_EQ(exercise::fixedPointText(0.5, 4, 4, ","), "0,5000");
}

TEST(FixedPointWidth, NonFiniteValuesGiveAWordNotGarbage)
{
    // NaN comes out as NAN padded to four characters, while negative infinity fills the width
    // exactly as -INF.
    EXPECT_EQ(exercise::fixedPointText(std::numeric_limits<double>::quiet_NaN(), 4, 4, "."), " NAN");
    EXPECT_EQ(exercise::fixedPointText(-std::numeric_limits<double>::infinity(), 4, 4, "."), "-INF");
}

}  // namespace
