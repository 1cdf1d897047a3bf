/*
 * Pins down the text that the engine's formatting gives for floating-point and integer values, and
 * how composite format strings join such texts. Most number tests are tables: a row holds a value,
 * a format string and the exact expected text, and a loop runs the rows under a trace that tells
 * which one failed. Floating-point tables go through ToString, integer tables through
 * FormatArgText with the value wrapped in one argument type, so that a table can mix widths. The
 * composite tests cover item syntax, alignment, a type that formats itself, and the strings that
 * must raise FormatError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One row: the value, the format string handed to ToString, and the whole expected text, compared
// exactly.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// The value stays a float so that ToString sees a float. Widened to double, 0.1f would need many
// more digits to read back and would not print as 0.1.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// Runs every row even when one fails, since EXPECT_EQ records the failure and goes on.
void ExpectDoubles(std::initializer_list<DoubleCase> cases) {
    for (const auto& c : cases) {
        // The R form reads back to the same double, so rows with nearly equal values can be told
        // apart in the trace.
        SCOPED_TRACE(std::string(c.format) + " of " + engine::ToString(c.value, "R"));
        EXPECT_EQ(engine::ToString(c.value, c.format), c.expected);
    }
}

// A separate loop for floats: passing them through DoubleCase would widen them and lose the
// float's own shortest digits.
void ExpectFloats(std::initializer_list<FloatCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + engine::ToString(c.value, "R"));
        EXPECT_EQ(engine::ToString(c.value, c.format), c.expected);
    }
}

// The default text has the fewest digits that read back to the same double. 0.1 + 0.2 needs all 17
// digits, because 0.3 is a different double. G0 means no precision rather than zero digits, so 123
// stays 123. A lower-case format letter gives a lower-case exponent: 1e17 with g is 1e+17.
TEST(FormatNumbers, DoubleDefaultTextIsShortestRoundTrip) {
    // Plain digits up to 17 integer digits, the exponent form beyond and below 1E-05.
    ExpectDoubles({
        {0.0, "", "0"},
        {-0.0, "", "-0"},
        {1.0, "", "1"},
        {-60.0, "", "-60"},
        {0.1, "", "0.1"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1.618033988749895, "", "1.618033988749895"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1000000000000000"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {12345678901234567890.0, "", "1.2345678901234567E+19"},
        {123e20, "", "1.23E+22"},  // halfway between two doubles: the even one reads back from this text
        {0.0001, "", "0.0001"},
        {0.00012345, "", "0.00012345"},
        {0.00001, "", "1E-05"},
        {-1.5e-7, "", "-1.5E-07"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "", "5E-324"},
        {NaN, "", "NaN"},
        {Inf, "", "Infinity"},
        {-Inf, "", "-Infinity"},
        // "G", "G0" and "R" are the default text too.
        {0.1, "G", "0.1"},
        {1e17, "g", "1e+17"},
        {123.0, "G0", "123"},
        {0.1, "R", "0.1"},
        {1e-5, "r", "1e-05"},
        {1e17, "R3", "1E+17"},
    });
}

// A float turns to the exponent form sooner than a double. 123456789.0f is stored as 123456792,
// its shortest digits are 12345679, and a zero fills the last place: 123456790. One digit more,
// 1e9f, already prints as 1E+09.
TEST(FormatNumbers, FloatDefaultTextUsesTheFloatsOwnDigits) {
    ExpectFloats({
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {-0.0f, "", "-0"},
        {16777216.0f, "", "16777216"},
        {123456789.0f, "", "123456790"},
        {1e9f, "", "1E+09"},
        {1e-5f, "", "1E-05"},
        {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
    });
}

// 2.675 is stored slightly below 2.675 and gives 2.67, while 0.125 is stored exactly, so it is a
// real tie and gives 0.12. The sign stays when the digits round to zero: -0.001 with F2 is -0.00.
// In the currency rows the literal is split after its hex escapes, because the digit 1 would
// otherwise be read as part of the escape.
TEST(FormatNumbers, FixedNumberAndPercentRoundTheExactBinaryValue) {
    // Exact ties go to the even digit; everything else rounds by the exact value.
    ExpectDoubles({
        {3.14159, "F2", "3.14"},
        {3.14159, "f3", "3.142"},
        {1234.5, "F", "1234.50"},
        {2.675, "F2", "2.67"},
        {1.005, "F2", "1.00"},
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {0.5, "F0", "0"},
        {1.5, "F0", "2"},
        {2.5, "F0", "2"},
        {-2.5, "F0", "-2"},
        {0.0046, "F2", "0.00"},
        {0.0051, "F2", "0.01"},
        {-0.001, "F2", "-0.00"},
        {-0.0, "F1", "-0.0"},
        {1e20, "F2", "100000000000000000000.00"},
        {32.5, "F12", "32.500000000000"},
        {0.1, "F20", "0.10000000000000000555"},
        {1234567.891, "N", "1,234,567.89"},
        {1234567.891, "N0", "1,234,568"},
        {-1234.5, "n1", "-1,234.5"},
        {999.995, "N2", "1,000.00"},
        {-0.4, "N0", "-0"},
        {123.0, "N0", "123"},
        {0.125, "P", "12.50 %"},
        {-0.125, "P1", "-12.5 %"},
        {0.12345, "P0", "12 %"},
        {12.345, "p", "1,234.50 %"},
        {1234.5, "C", "\xC2\xA4" "1,234.50"},
        {-1234.5, "C0", "(\xC2\xA4" "1,234)"},
    });
}

// E without a number writes six decimals, and its exponent has at least three digits where G
// writes at least two. Rounding may carry: 9.9999 with E2 becomes 10.00 and is written as
// 1.00E+001. G takes the exponent form once the integer digits outnumber the precision, so
// 123456789 with G5 is 1.2346E+08.
TEST(FormatNumbers, ExponentAndGeneralFormats) {
    ExpectDoubles({
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {0.0, "E", "0.000000E+000"},
        {-1e-10, "E1", "-1.0E-010"},
        {1.5, "E0", "2E+000"},
        {2.5, "E0", "2E+000"},
        {9.9999, "E2", "1.00E+001"},
        {1234.5, "G4", "1234"},
        {1235.5, "G4", "1236"},
        {0.0001234, "G2", "0.00012"},
        {123456789.0, "G5", "1.2346E+08"},
        {123456789.0, "g5", "1.2346e+08"},
        {0.1, "G20", "0.10000000000000000555"},
    });
}

// Standard formats round the float's full stored value with no cut to seven digits. 0.1f is stored
// as about 0.10000000149, so F10 gives 0.1000000015, and 16777216.0f keeps all its digits under
// N0, unlike under the custom pattern 0.
TEST(FormatNumbers, FloatStandardFormatsUseTheFloatsExactValue) {
    ExpectFloats({
        {0.1f, "F10", "0.1000000015"},
        {2.5f, "F0", "2"},
        {16777216.0f, "N0", "16,777,216"},
        {0.125f, "P1", "12.5 %"},
        {1.1f, "E3", "1.100E+000"},
        {1.1f, "G9", "1.10000002"},
    });
}

// The text is settled before the format is looked at: even Y, which is an error for an integer in
// the composite tests, gives NaN here.
TEST(FormatNumbers, NotANumberAndInfinitiesIgnoreTheFormat) {
    ExpectDoubles({
        {NaN, "F2", "NaN"},
        {Inf, "N0", "Infinity"},
        {-Inf, "0.00", "-Infinity"},
        {NaN, "Y", "NaN"},
    });
}

// The argument keeps the width that MakeFormatArg saw, and the hex rows depend on it: -1 is
// FFFFFFFF as an int but FFFF as an int16_t.
struct ArgCase {
    engine::FormatArg arg;
    const char* format;
    const char* expected;
};

// D pads with zeros to a number of digits that leaves out the sign, so -5 with D3 is -005, and it
// never cuts: 42 with d1 stays 42. The smallest values of the signed types are here because
// negating them overflows their own type, so their digits cannot be had by a plain minus.
TEST(FormatNumbers, IntegerFormats) {
    using engine::MakeFormatArg;
    const ArgCase cases[] = {
        {MakeFormatArg(0), "", "0"},
        {MakeFormatArg(-42), "", "-42"},
        {MakeFormatArg(std::numeric_limits<std::int32_t>::min()), "D", "-2147483648"},
        {MakeFormatArg(std::numeric_limits<std::int32_t>::min()), "X", "80000000"},
        {MakeFormatArg(std::numeric_limits<std::int64_t>::min()), "", "-9223372036854775808"},
        {MakeFormatArg(std::numeric_limits<std::int64_t>::max()), "N0", "9,223,372,036,854,775,807"},
        {MakeFormatArg(std::numeric_limits<std::uint64_t>::max()), "", "18446744073709551615"},
        {MakeFormatArg(std::numeric_limits<std::uint64_t>::max()), "X", "FFFFFFFFFFFFFFFF"},
        {MakeFormatArg(-5), "D3", "-005"},
        {MakeFormatArg(42), "D5", "00042"},
        {MakeFormatArg(42), "d1", "42"},
        {MakeFormatArg(0), "D0", "0"},
        {MakeFormatArg(7), "G0", "7"},
        // Hex of a negative value is two's complement in the argument's own width.
        {MakeFormatArg(-1), "X", "FFFFFFFF"},
        {MakeFormatArg(std::int16_t{-1}), "X", "FFFF"},
        {MakeFormatArg(std::int8_t{-1}), "x", "ff"},
        {MakeFormatArg(std::int64_t{-1}), "X", "FFFFFFFFFFFFFFFF"},
        {MakeFormatArg(std::uint8_t{200}), "X", "C8"},
        {MakeFormatArg(255), "X4", "00FF"},
        {MakeFormatArg(0), "X", "0"},
        {MakeFormatArg(1234567), "N0", "1,234,567"},
        {MakeFormatArg(-1234567), "N", "-1,234,567.00"},
        {MakeFormatArg(1234), "F1", "1234.0"},
        {MakeFormatArg(5), "P0", "500 %"},
        {MakeFormatArg(1234), "C", "\xC2\xA4" "1,234.00"},
        {MakeFormatArg(-1234), "C", "(\xC2\xA4" "1,234.00)"},
        // Integer digits round halves away from zero.
        {MakeFormatArg(12345), "E2", "1.23E+004"},
        {MakeFormatArg(12355), "E2", "1.24E+004"},
        {MakeFormatArg(-12355), "e2", "-1.24e+004"},
        {MakeFormatArg(123456789), "G5", "1.2346E+08"},
        {MakeFormatArg(100), "G2", "1E+02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(engine::FormatArgText(c.arg, c.format), c.expected);
    }
}

// A 0 in the pattern is always written, a # only when there is a digit for it. A comma between
// digit places groups thousands, and one after the last place divides by 1000: 1234567 with two
// trailing commas is 1.234567 and prints as 1. 1.005 is stored slightly below its text, but the
// cut to 15 digits makes it 1.005 again, so it rounds up to 1.01 where F2 gives 1.00. An E with no
// 0 after it is a plain letter.
TEST(FormatNumbers, CustomFormatsOnDoubles) {
    ExpectDoubles({
        {3.14159, "00.00", "03.14"},
        {3.14159, "0", "3"},
        {1234567.0, "#,###", "1,234,567"},
        {0.0, "#,###", ""},
        {1234.0, "#,##0", "1,234"},
        {0.0, "#,##0", "0"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.5, "#.##", ".5"},
        {123.0, "0000", "0123"},
        // The pattern rounds halves away from zero after the cut to 15 significant digits.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
        // A negative value that rounds to zero keeps its sign, unless a zero section takes it.
        {-0.1, "0", "-0"},
        {-0.01, "0.#;-0.#", "-0"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {-4.0, "0,", "-0"},
        // Sections, scaling, literals and escapes.
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);'nothing'", "nothing"},
        {7.0, "0;(0);zero", "7"},
        {1234567.0, "#,##0,", "1,235"},
        {1234567.0, "0,,", "1"},
        {0.256, "0.0%", "25.6%"},
        {0.256, "0.0\xE2\x80\xB0", "256.0\xE2\x80\xB0"},
        {12.0, "'#'0", "#12"},
        {12.0, "\\#0", "#12"},
        {12.0, "\"N: \"0", "N: 12"},
        {12.0, "0 pt", "12 pt"},
        {1234.5678, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        {1234.0, "0E0", "1E3"},
        {1234.0, "0E", "1234E"},
    });
}

// The cut itself sends ties to the even digit: 65747.125f becomes 65747.12, and the pattern has
// nothing left to round. 0.125f is short enough to escape the cut, so the pattern rounds the half
// away from zero to 0.13. 16777216 becomes 1677722 followed by a zero.
TEST(FormatNumbers, CustomFormatsOnFloatsCutToSevenDigits) {
    ExpectFloats({
        {16777216.0f, "0", "16777220"},
        {65747.125f, "#,###.00", "65,747.12"},
        {0.125f, "0.00", "0.13"},
        {1.1f, "0.000000000", "1.100000000"},
    });
    // The largest double is about 1.7976931348623157E+308. Its first 15 digits round to
    // 179769313486232, and 294 zeros fill up the 309 integer digits.
    const std::string fifteenDigits = "179769313486232" + std::string(294, '0');
    EXPECT_EQ(engine::ToString(std::numeric_limits<double>::max(), "0"), fifteenDigits);
}

// Integers take the same patterns: 1500 with one trailing comma is 1.5 and rounds to 2. A negative
// section writes the value without its own sign, so -7 gives minus 7 from the section's text.
TEST(FormatNumbers, CustomFormatsOnIntegers) {
    using engine::MakeFormatArg;
    const ArgCase cases[] = {
        {MakeFormatArg(12345), "#,##0.00", "12,345.00"},
        {MakeFormatArg(-12345), "0", "-12345"},
        {MakeFormatArg(0), "0.0", "0.0"},
        {MakeFormatArg(-4), "0,", "0"},  // integers have no negative zero
        {MakeFormatArg(1500), "0,", "2"},
        {MakeFormatArg(-7), "0;minus 0", "minus 7"},
        {MakeFormatArg(5), "00%", "500%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(engine::FormatArgText(c.arg, c.format), c.expected);
    }
}

// The one-byte integer types must print as numbers and not as characters: uint8_t 200 is 200. D is
// for integers, so a double with D raises FormatError.
TEST(FormatNumbers, ToStringOverloads) {
    EXPECT_EQ(engine::ToString(3.14159, "F2"), "3.14");
    EXPECT_EQ(engine::ToString(2.5f), "2.5");
    EXPECT_EQ(engine::ToString(42), "42");
    EXPECT_EQ(engine::ToString(std::int8_t{-1}, "X"), "FF");
    EXPECT_EQ(engine::ToString(std::uint8_t{200}), "200");
    EXPECT_EQ(engine::ToString(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(engine::ToString(true), "True");
    EXPECT_THROW(engine::ToString(1.5, "D"), engine::FormatError);
}

// The point is added only to plain digits: 3 becomes 3.0, while 1E+20 already reads as a
// floating-point number and stays as it is.
TEST(FormatNumbers, JsonTextKeepsAPointOnWholeNumbers) {
    const struct {
        double value;
        const char* expected;
    } doubles[] = {
        {3.0, "3.0"}, {0.5, "0.5"}, {-0.0, "-0.0"}, {-12.0, "-12.0"}, {1e16, "10000000000000000.0"},
        {1e20, "1E+20"}, {1e-7, "1E-07"}, {0.1 + 0.2, "0.30000000000000004"}, {NaN, "NaN"}, {-Inf, "-Infinity"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(engine::ToStringRoundTripJson(c.value), c.expected);
    }
    // Floats keep their own digits and limits here as well: 1e10f takes the exponent form, though
    // a double of that size would print plain digits.
    EXPECT_EQ(engine::ToStringRoundTripJson(100.0f), "100.0");
    EXPECT_EQ(engine::ToStringRoundTripJson(0.1f), "0.1");
    EXPECT_EQ(engine::ToStringRoundTripJson(1e10f), "1E+10");
}

// A type of another module that formats itself.
struct Stamp {
    int hours;
    int minutes;
};

// It must stand in Stamp's namespace, since a template in a header included earlier can find it
// only through the argument's type. An empty format means D2, and any other goes to both parts: D3
// gives 007:005.
std::string FormatValue(const Stamp& stamp, std::string_view formatString) {
    // Lets a test see that an exception thrown by a type's own formatting reaches the caller of
    // Format, and that TryFormat turns it into an empty optional.
    if (formatString == "bad") throw engine::FormatError("bad stamp format");
    const std::string_view digits = formatString.empty() ? "D2" : formatString;
    return engine::ToString(stamp.hours, digits) + ":" + engine::ToString(stamp.minutes, digits);
}

// The alignment is a least width: positive pads on the left, negative on the right, and a longer
// text is never cut, so 12345 in width 2 stays whole. Spaces may stand around the alignment. Three
// opening braces are one literal brace and then the start of an item.
TEST(CompositeFormat, FormatsItemsWithAlignmentAndEscapes) {
    const Stamp stamp{7, 5};
    const std::string name = "Ada";
    EXPECT_EQ(engine::Format("no items"), "no items");
    EXPECT_EQ(engine::Format("{0}", 5), "5");
    EXPECT_EQ(engine::Format("{1} {0}", "a", std::string_view("b")), "b a");
    EXPECT_EQ(engine::Format("{0} {0:N0}", 1234567), "1234567 1,234,567");
    EXPECT_EQ(engine::Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    // 12.345 is stored slightly above its text, so two decimals give 12.35; the percent sign lies
    // outside the item and is plain text.
    EXPECT_EQ(engine::Format("{0:f2}%", 12.345), "12.35%");
    EXPECT_EQ(engine::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(engine::Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(engine::Format("[{0,5:F1}]", 3.14159), "[  3.1]");
    EXPECT_EQ(engine::Format("[{0,2}]", 12345), "[12345]");
    EXPECT_EQ(engine::Format("[{0 , -4 :0}]", 7), "[7   ]");
    EXPECT_EQ(engine::Format("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(engine::Format("{0:}", 5), "5");
    // Strings, chars and bools ignore the format string.
    EXPECT_EQ(engine::Format("{0:N2} {1:F1} {2} {3:X}", name, 'x', true, false), "Ada x True False");
    // A null C string is formatted as an empty text.
    EXPECT_EQ(engine::Format("{0}|{1}", static_cast<const char*>(nullptr), "c"), "|c");
    // Alignment counts UTF-16 code units: two for a character outside the basic plane.
    EXPECT_EQ(engine::Format("[{0,3}]", "\xE6\x97\xA5\xE6\x9C\xAC"), "[ \xE6\x97\xA5\xE6\x9C\xAC]");
    EXPECT_EQ(engine::Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");
    // A type with FormatValue gets the item's format string.
    EXPECT_EQ(engine::Format("at {0}", stamp), "at 07:05");
    EXPECT_EQ(engine::Format("at {0:D3}", stamp), "at 007:005");
    EXPECT_EQ(engine::Format("[{0,-7}]", stamp), "[07:05  ]");
}

// Every string gets the same three arguments: a double at 0, an int at 1 and a Stamp at 2. So
// index 3 has no argument, and a letter can be wrong for one type alone, such as D for the double
// or R for the int.
TEST(CompositeFormat, BadFormatStringsAndMissingArgumentsAreErrors) {
    const char* bad[] = {
        "{",      "}",        "a}b",     "{0",       "{0,",     "{0,}",    "{0,-}",     "{0,a}",
        "{ 0}",   "{a}",      "{-1}",    "{0 x}",    "{0:{}",   "{0:F2",   "{0}{",      "{3}",
        "{1000000}", "{0,10000000}", "{0:D}", "{0:X}", "{1:Y}", "{1:R}", "{1:F1000000000}", "{2:bad}",
        // A precision or alignment past three digits: a few characters of a text must not ask for gigabytes.
        "{1:D999999999}", "{1:D1000}", "{1:X1000}", "{0:F1000}", "{0:E01000}", "{0,1000}", "{0,-1000}", "{2,1000}",
    };
    const Stamp stamp{1, 2};
    for (const char* format : bad) {
        SCOPED_TRACE(format);
        // Both entry points run on each string, so that they agree on what counts as an error.
        EXPECT_THROW(engine::Format(format, 1.5, 3, stamp), engine::FormatError);
        EXPECT_EQ(engine::TryFormat(format, 1.5, 3, stamp), std::nullopt);
    }
    EXPECT_THROW(engine::Format("{0}"), engine::FormatError);
    // 1.25 is an exact tie and goes to the even digit.
    EXPECT_EQ(engine::TryFormat("{0:F1}", 1.25), "1.2");
    // 999 is the largest precision and alignment accepted. The value counts and not the length of
    // its text: D0999 passes while E01000 above fails.
    EXPECT_EQ(engine::Format("{0:D999}", 7), std::string(998, '0') + "7");
    EXPECT_EQ(engine::Format("{0:D0999}", 7).size(), 999u);
    // 999 decimals, the leading zero and the point make 1001 characters.
    EXPECT_EQ(engine::Format("{0:F999}", 0.5).size(), 1001u);
    EXPECT_EQ(engine::Format("[{0,-999}]", 7), "[7" + std::string(998, ' ') + "]");
    EXPECT_EQ(engine::Format("{0,0999}", 7), std::string(998, ' ') + "7");
}

}  // namespace
