#include "../exercise/plain_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PlainTextCase {
    const char* name;
    const char* text;
    const char* simplified;
    const char* trimmed;
};

void PrintTo(const PlainTextCase& c, std::ostream* out) { *out << c.name; }

class PlainText : public ::testing::TestWithParam<PlainTextCase> {};

TEST_P(PlainText, SimplifiesAndTrimsByTheRule)
{
    const PlainTextCase& c = GetParam();
    EXPECT_EQ(exercise::simplified(c.text), c.simplified);
    EXPECT_EQ(exercise::trimmed(c.text), c.trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainText,
    ::testing::Values(
        PlainTextCase{"Empty", "", "", ""},
        PlainTextCase{"OnlyWhiteSpace", " \t\n\r\v\f ", "", ""},
        PlainTextCase{"OneLetter", "t", "t", "t"},
        PlainTextCase{"AlreadyPlain", "Příklad 1", "Příklad 1", "Příklad 1"},
        PlainTextCase{"WhiteSpaceAround", " \t Zadání 1 \r\n", "Zadání 1", "Zadání 1"},
        // A task text's rows end in a blank and a line break; trimmed keeps
        // what lies inside, double blanks too.
        PlainTextCase{"RowsOfATask", "zařízení za \npředpokladu\n ", "zařízení za předpokladu", "zařízení za \npředpokladu"},
        PlainTextCase{"RunsOfMixedWhiteSpace", "a \t\v\f b\r\n\nc", "a b c", "a \t\v\f b\r\n\nc"},
        PlainTextCase{"DoubleBlankInside", "rovna  0,0001818 ", "rovna 0,0001818", "rovna  0,0001818"},
        // The bytes of "Š" (C5 A0) and "Ņ" (C5 85) hold what Latin-1 reads as
        // a no-break space and a next-line: they are letters, not white space.
        PlainTextCase{"LettersWhoseBytesLookLikeSpaces", " \xC5\xA0  \xC5\x85 ", "\xC5\xA0 \xC5\x85", "\xC5\xA0  \xC5\x85"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
