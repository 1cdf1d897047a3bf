/*
 * Turns numbers and other values into text, either one at a time or as the items of a composite
 * format such as "{0,-8:N2}". FormatArgs walks the composite text, hands each item to AppendArg,
 * which picks a formatter by the argument's kind, and then pads the result. Hexadecimal and plain
 * integers are written directly; other finite numbers are first reduced to a NumberBuffer of
 * digits and a scale. A standard letter then sends that buffer to NumberToString and a custom
 * pattern to NumberToStringFormat, and both round it in place before laying out digits. The
 * formatters append to the caller's string and report a bad format by throwing FormatError.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr const char* BadSpecifier = "Format specifier was invalid.";

// A precision or an alignment comes from the text of a format, which may come from outside: three digits
// serve every real text, and more would let a few characters ask for gigabytes.
constexpr int PrecisionLimit = 999;
constexpr int WidthLimit = 999;

// TryFormatArgs turns only this exception type into an empty result, so a format error raised some
// other way would escape it.
[[noreturn]] void Fail(const std::string& message) { throw FormatError(message); }

[[noreturn]] void FailComposite(std::string_view format, std::size_t position, const char* what) {
    Fail("Input string was not in a correct format: " + std::string(what) + " at position " +
         std::to_string(position) + " of \"" + std::string(format) + "\".");
}

// Plain ASCII ranges, independent of the C locale; bytes of multi-byte UTF-8 characters never
// match.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// The per-mille sign U+2030 in UTF-8.
constexpr std::string_view PerMille = "\xE2\x80\xB0";
constexpr std::string_view CurrencySign = "\xC2\xA4";

// Near the end substr returns a shorter piece, which compares unequal, but an index beyond the
// size would throw std::out_of_range. Callers pass the index of a character they have just read.
bool IsPerMilleAt(std::string_view format, std::size_t index) { return format.substr(index, 3) == PerMille; }

// The digits of a number without trailing zeros: value = 0.d1d2d3... * 10^scale; no digits means zero.
struct NumberBuffer {
    // A double's exact decimal expansion has at most 767 significant digits.
    static constexpr int Capacity = 800;
    // Characters '0' to '9' with no terminator; only the first `count` are meaningful. 1234.5 is
    // held as "12345" with scale 4, and 0.00123 as "123" with scale -2.
    char digits[Capacity];
    int count = 0;
    int scale = 0;
    bool negative = false;
    // Digits of a double or float are already correctly rounded; integer digits are exact and round halves up.
    bool floating = false;

    void Reset(bool isFloating, bool isNegative) {
        count = 0;
        scale = 0;
        negative = isNegative;
        floating = isFloating;
    }
};

// Feeds digits one at a time; leading zeros are counted, trailing zeros are never stored.
class DigitCollector {
public:
    explicit DigitCollector(NumberBuffer& number) : number(number) {}

    // A zero is only counted until a later digit proves it is not trailing. For 1002 the two zeros
    // are written when the '2' arrives; for 1200 they stay pending and the buffer holds "12".
    void Add(char digit) {
        if (digit == '0') {
            if (number.count == 0) {
                ++leadingZeros;
            } else {
                ++pendingZeros;
            }
            return;
        }
        for (; pendingZeros > 0; --pendingZeros) Store('0');
        Store(digit);
    }
    // Zeros before the first non-zero digit, on either side of the point; FromFixedText needs them
    // to find the scale.
    int LeadingZeros() const { return leadingZeros; }

private:
    void Store(char digit) {
        // Digits beyond the capacity are dropped without an error; the scale is computed
        // elsewhere, so the magnitude would still be right.
        if (number.count < NumberBuffer::Capacity) number.digits[number.count++] = digit;
    }

    NumberBuffer& number;
    int leadingZeros = 0;
    int pendingZeros = 0;
};

// Zero returns early with no digits and scale 0, keeping the sign flag it was given. The longest
// 64-bit value has 20 digits, so the text buffer is large enough.
void FromInteger(std::uint64_t magnitude, bool negative, NumberBuffer& number) {
    number.Reset(false, negative);
    if (magnitude == 0) return;
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    DigitCollector collector(number);
    for (const char* p = text; p != end; ++p) collector.Add(*p);
    // Taken from the length of the text and not from number.count, which lacks the trailing zeros:
    // 1200 gives "12" with scale 4.
    number.scale = static_cast<int>(end - text);
}

// Reads to_chars output in scientific form ("-d.ddde+XX").
void FromScientificText(const char* begin, const char* end, NumberBuffer& number) {
    // The sign is skipped because FromFloating has already stored it. "1.5e+02" gives digits "15",
    // exponent 2 and scale 3, that is 0.15 * 10^3.
    const char* p = begin;
    if (*p == '-') ++p;
    DigitCollector collector(number);
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') collector.Add(*p);
    }
    int exponent = 0;
    if (p != end) {
        ++p;
        const bool negativeExponent = *p == '-';
        // The sign is stepped over by hand because from_chars does not accept a leading '+'.
        if (*p == '-' || *p == '+') ++p;
        std::from_chars(p, end, exponent);
        if (negativeExponent) exponent = -exponent;
    }
    // One more than the exponent, since the text has one digit before its point and the buffer's
    // form has none.
    number.scale = number.count == 0 ? 0 : exponent + 1;
}

// Reads to_chars output in fixed form ("-ddd.ddd").
void FromFixedText(const char* begin, const char* end, NumberBuffer& number) {
    const char* p = begin;
    if (*p == '-') ++p;
    DigitCollector collector(number);
    int integerDigits = 0;
    bool inFraction = false;
    for (; p != end; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        collector.Add(*p);
        if (!inFraction) ++integerDigits;
    }
    // For "123.45" this is 3 - 0 = 3. For "0.0012" there is one integer digit and three leading
    // zeros, so the scale is -2. Text such as "0.00" leaves no digits and must get scale 0.
    number.scale = number.count == 0 ? 0 : integerDigits - collector.LeadingZeros();
}

enum class FloatDigits { Shortest, Significant, Fraction };

// The decimal digits of a double or float: shortest round-trip, or the exact value correctly rounded (ties to even)
// to `count` significant digits or `count` digits after the point.
void FromFloating(double value, bool isFloat, FloatDigits mode, int count, NumberBuffer& number) {
    // signbit also sees the sign of -0.0, which a comparison with zero would miss. The value must
    // be finite, since the readers below would take the letters of "inf" for digits;
    // FormatFloating handles those values earlier.
    number.Reset(true, std::signbit(value));
    if (value == 0.0) return;
    // Past these the exact expansion has no more non-zero digits; the formatters pad with zeros.
    constexpr int MaxSignificant = NumberBuffer::Capacity;
    // The smallest double is 2^-1074, whose expansion ends at the 1074th digit after the point, so
    // a larger precision could only add zeros.
    constexpr int MaxFraction = 1100;
    // The longest text is a sign, 309 integer digits, the point and 1100 fraction digits, 1411
    // characters in all, so to_chars does not run out of room.
    char text[MaxFraction + 400];
    const auto last = text + sizeof text;
    switch (mode) {
        case FloatDigits::Shortest: {
            constexpr auto form = std::chars_format::scientific;
            // A float must be converted back to its own type here: the shortest text for 0.1f is
            // 0.1, but for the same value as a double it is 0.10000000149011612.
            const auto end = isFloat ? std::to_chars(text, last, static_cast<float>(value), form).ptr
                                     : std::to_chars(text, last, value, form).ptr;
            FromScientificText(text, end, number);
            break;
        }
        case FloatDigits::Significant: {
            // to_chars counts digits after the point while `count` includes the one before it, so
            // `count` must be at least 1.
            const int precision = std::min(count, MaxSignificant) - 1;
            const auto end = std::to_chars(text, last, value, std::chars_format::scientific, precision).ptr;
            FromScientificText(text, end, number);
            break;
        }
        case FloatDigits::Fraction: {
            const int precision = std::min(count, MaxFraction);
            const auto end = std::to_chars(text, last, value, std::chars_format::fixed, precision).ptr;
            FromFixedText(text, end, number);
            break;
        }
    }
}

// Cuts the digits at `pos`; integer digits round a half up there, floating digits are already rounded.
void RoundNumber(NumberBuffer& number, int pos, bool isCorrectlyRounded) {
    // `pos` is the number of digits to keep and may be negative or beyond the end; `i` becomes the
    // new count. Keeping 3 digits of the integer 1996 sees the '6', steps back over both nines and
    // raises the '1', leaving "2" with the scale unchanged, which is 2000.
    int i = 0;
    while (i < pos && i < number.count) ++i;
    // A negative `pos` never equals `i`, so such a number becomes zero. With `pos` 0 the first
    // digit decides: 0.6 becomes 1 and 0.4 becomes 0.
    if (i == pos && i < number.count && !isCorrectlyRounded && number.digits[i] >= '5') {
        while (i > 0 && number.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept, so the carry creates a new leading
            // digit: 999.7 cut to 3 digits becomes "1" with scale 4.
            ++number.scale;
            number.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        if (!number.floating) number.negative = false;  // only floating point has a negative zero
        // A zero must not carry an old scale, because the formatters derive integer digits and
        // exponents from it.
        number.scale = 0;
    }
    number.count = i;
}

// The letter of a standard format with its precision (-1 when absent), 'G' for an empty format, or '\0' for a
// custom format.
char ParseSpecifier(std::string_view format, int& precision) {
    // "F2" gives 'F' with 2, while "0.00" and "D5x" give '\0' and are read as custom patterns. The
    // returned letter need not be a known format; the formatters reject unknown ones.
    precision = -1;
    if (format.empty()) return 'G';
    const char letter = format[0];
    if (!IsAsciiLetter(letter)) return '\0';
    int value = 0;
    std::size_t i = 1;
    for (; i < format.size() && IsDigit(format[i]); ++i) {
        value = value * 10 + (format[i] - '0');
        // Checking inside the loop also keeps `value` from overflowing, as it never exceeds 9999
        // before the test. It fires before a later non-digit could make the text a custom pattern.
        if (value > PrecisionLimit) Fail(BadSpecifier);
    }
    if (i != format.size()) return '\0';
    // Keeps "F" at -1, the format's default, apart from "F0", which asks for no decimals.
    if (format.size() > 1) precision = value;
    return letter;
}

// A zero or negative count appends nothing, so callers can pass a plain difference of lengths.
void AppendRepeated(std::string& out, char ch, long long count) {
    if (count > 0) out.append(static_cast<std::size_t>(count), ch);
}

// `minDigits` pads with zeros and never truncates: 5 with 3 gives "005". A missing precision of -1
// adds no padding.
void AppendUnsigned(std::string& out, std::uint64_t value, int minDigits) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    AppendRepeated(out, '0', static_cast<long long>(minDigits) - (end - text));
    out.append(text, end);
}

void AppendHex(std::string& out, std::uint64_t value, int minDigits, bool lowercase) {
    const char* alphabet = lowercase ? "0123456789abcdef" : "0123456789ABCDEF";
    char text[16];
    int length = 0;
    // Fills the buffer from its end, lowest four bits first. The loop body runs at least once, so
    // zero prints as "0", and a 64-bit value needs at most the 16 places.
    do {
        text[15 - length++] = alphabet[value & 0xF];
        value >>= 4;
    } while (value != 0);
    AppendRepeated(out, '0', static_cast<long long>(minDigits) - length);
    out.append(text + 16 - length, text + 16);
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
    } else if (positiveSign) {
        out += '+';
    }
    // Widened before negating, so the lowest int has a representable magnitude.
    AppendUnsigned(out, static_cast<std::uint64_t>(value < 0 ? -static_cast<long long>(value) : value), minDigits);
}

// Integer digits, grouped by three when asked, then `decimals` digits after the point.
void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, bool grouped) {
    // Sized up front and written through a pointer: this runs for every score label.
    const int integerDigits = std::max(number.scale, 1);
    // Must match exactly what the loops below write: seven integer digits when grouped need (7 -
    // 1) / 3 = 2 commas, so 9 characters.
    const std::size_t integerLength = integerDigits + (grouped ? (integerDigits - 1) / 3 : 0);
    const std::size_t start = out.size();
    out.resize(start + integerLength + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0));
    char* p = out.data() + start;
    int next = 0;
    // Supplies '0' once the stored digits run out, which restores the trailing zeros the buffer
    // omits: 1200 is stored as "12".
    auto nextDigit = [&] { return next < number.count ? number.digits[next++] : '0'; };
    if (number.scale > 0) {
        for (int remaining = number.scale - 1; remaining >= 0; --remaining) {
            *p++ = nextDigit();
            // `remaining` counts the integer digits still to come, so 12345 gets its comma after
            // the '2', when three are left.
            if (grouped && remaining > 0 && remaining % 3 == 0) *p++ = ',';
        }
    } else {
        *p++ = '0';
    }
    if (decimals <= 0) return;
    *p++ = '.';
    // Zeros between the point and the first digit, then the digits, then zeros again.
    const int leadingZeros = number.scale < 0 ? std::min(-number.scale, decimals) : 0;
    // 0.05 with two decimals has scale -1, so one zero is written here and then the '5'. The limit
    // to `decimals` keeps this within the space reserved above.
    p = std::fill_n(p, leadingZeros, '0');
    for (int i = leadingZeros; i < decimals; ++i) *p++ = nextDigit();
}

// `digitCount` is the total of significant digits and must be at least 1. 1500 with 7 digits
// prints as 1.500000E+003.
void AppendScientific(std::string& out, const NumberBuffer& number, int digitCount, char expChar) {
    int next = 0;
    auto nextDigit = [&] { return next < number.count ? number.digits[next++] : '0'; };
    out += nextDigit();
    // A single digit gets no decimal point, as in "2E+003".
    if (digitCount != 1) out += '.';
    while (--digitCount > 0) out += nextDigit();
    // Zero has scale 0, so without the special case its exponent would print as -1.
    AppendExponent(out, number.count == 0 ? 0 : number.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char expChar) {
    int digPos = number.scale;
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05. At the upper
    // end the exponent starts once the integer digits outnumber `maxDigits`.
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    int next = 0;
    if (digPos > 0) {
        do {
            out += next < number.count ? number.digits[next++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The remaining digits can be appended as they are because the buffer has no trailing zeros.
    // For 0.0001 `digPos` is -3, which puts three zeros between the point and the '1'.
    if (next < number.count || digPos < 0) {
        out += '.';
        AppendRepeated(out, '0', -digPos);
        out.append(number.digits + next, number.digits + number.count);
    }
    if (scientific) AppendExponent(out, number.scale - 1, expChar, 2, true);
}

// A standard format on prepared digits; `maxDigits` is the precision, or -1 for the format's default.
void NumberToString(std::string& out, NumberBuffer& number, char format, int maxDigits) {
    const bool rounded = number.floating;
    switch (format) {
        case 'C':
        case 'c':
            if (maxDigits < 0) maxDigits = 2;
            // The position counts from the first digit, so the scale is added to reach the
            // decimals: 1234.567 has scale 4 and keeps 4 + 2 = 6 digits.
            RoundNumber(number, number.scale + maxDigits, rounded);
            if (number.negative) out += '(';
            out += CurrencySign;
            AppendFixed(out, number, maxDigits, true);
            if (number.negative) out += ')';
            return;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            if (maxDigits < 0) maxDigits = 2;
            RoundNumber(number, number.scale + maxDigits, rounded);
            // Read after rounding, which may clear it: an integer zero loses its minus, while
            // -0.001 as a double prints "-0.00".
            if (number.negative) out += '-';
            AppendFixed(out, number, maxDigits, format == 'N' || format == 'n');
            return;
        case 'E':
        case 'e':
            if (maxDigits < 0) maxDigits = 6;
            // The precision counts digits after the point, while rounding and layout count all
            // digits, including the first.
            ++maxDigits;
            RoundNumber(number, maxDigits, rounded);
            if (number.negative) out += '-';
            AppendScientific(out, number, maxDigits, format);
            return;
        case 'G':
        case 'g':
            if (maxDigits < 1) maxDigits = number.count;
            RoundNumber(number, maxDigits, rounded);
            if (number.negative) out += '-';
            AppendGeneral(out, number, maxDigits, format == 'G' ? 'E' : 'e');
            return;
        case 'P':
        case 'p':
            if (maxDigits < 0) maxDigits = 2;
            // Multiplies by 100 by moving the point: 0.1234 prints as "12.34 %". This must precede
            // RoundNumber, which takes its position from the new scale and resets the scale of a
            // zero.
            number.scale += 2;
            RoundNumber(number, number.scale + maxDigits, rounded);
            if (number.negative) out += '-';
            AppendFixed(out, number, maxDigits, true);
            out += " %";
            return;
        case 'R':
        case 'r':
            if (!number.floating) break;
            // The digits are already the shortest round-trip ones; only the case of the exponent
            // letter still depends on the format.
            NumberToString(out, number, format == 'R' ? 'G' : 'g', maxDigits);
            return;
        default:
            break;
    }
    Fail(BadSpecifier);
}

// Steps over a quoted literal or an escaped character that `ch`, just read, begins.
bool SkipLiteral(std::string_view format, char ch, std::size_t& src) {
    // On entry `src` is just past `ch`; on success it is past the whole literal. Section search
    // and pattern scan both use this, so a ';' or '0' in quotes is neither a separator nor a
    // placeholder. An unclosed quote runs to the end.
    if (ch == '\'' || ch == '"') {
        while (src < format.size() && format[src++] != ch) {}
        return true;
    }
    if (ch == '\\') {
        if (src < format.size()) ++src;
        return true;
    }
    return false;
}

// Start of section 0 (positive), 1 (negative) or 2 (zero) of a custom format; 0 when the format has no such section.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        if (SkipLiteral(format, ch, src)) continue;
        switch (ch) {
            case ';':
                // Counts down one separator at a time. In "a;b;c" section 2 starts at index 4.
                if (--section != 0) break;
                // An empty section counts as absent, so "0.0;;zero" formats negative numbers with
                // the first section and zero with the third.
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

// What the placeholders of one custom-format section ask for.
struct CustomPattern {
    int digitCount = 0;          // '0' and '#' placeholders
    // -1 means no point seen yet; ScanSection replaces it with digitCount at the end, as if the
    // point followed the last placeholder.
    int decimalPos = -1;         // placeholders before the decimal point
    // The large start value means no '0' was found and compares above any real position.
    int firstDigit = 0x7FFFFFFF; // index of the first '0'
    int lastDigit = 0;           // index after the last '0'
    bool scientific = false;
    // Number of placeholders before the latest comma, or -1 without one; thousandCount is how many
    // commas stand at that same place.
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;         // powers of ten from '%', '‰' and trailing commas
};

// For "#,##0.00" this gives digitCount 6, decimalPos 4, firstDigit 3, lastDigit 6 and thousandSeps
// true. The scan stops at the section's ';' and must read quotes, escapes and exponents just as
// the output loop in NumberToStringFormat does, or placeholders and digits would no longer line
// up.
CustomPattern ScanSection(std::string_view format, std::size_t src) {
    CustomPattern p;
    while (src < format.size()) {
        const char ch = format[src++];
        if (ch == ';') break;
        if (SkipLiteral(format, ch, src)) continue;
        switch (ch) {
            case '#':
                ++p.digitCount;
                break;
            case '0':
                if (p.firstDigit == 0x7FFFFFFF) p.firstDigit = p.digitCount;
                ++p.digitCount;
                p.lastDigit = p.digitCount;
                break;
            case '.':
                if (p.decimalPos < 0) p.decimalPos = p.digitCount;
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (p.digitCount > 0 && p.decimalPos < 0) {
                    if (p.thousandPos >= 0) {
                        if (p.thousandPos == p.digitCount) {
                            ++p.thousandCount;
                            break;
                        }
                        // A comma at a later position shows that the earlier one stood between
                        // placeholders, so it asks for grouping. "#,##0," therefore groups and
                        // also divides by 1000.
                        p.thousandSeps = true;
                    }
                    p.thousandPos = p.digitCount;
                    p.thousandCount = 1;
                }
                break;
            case '%':
                p.scaleAdjust += 2;
                break;
            case 'E':
            case 'e':
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    // Steps over the sign or first zero and then the other zeros, which set the
                    // exponent's width and must not count as digit placeholders.
                    while (++src < format.size() && format[src] == '0') {}
                    p.scientific = true;
                }
                break;
            default:
                if (IsPerMilleAt(format, src - 1)) {
                    p.scaleAdjust += 3;
                    src += 2;
                }
                break;
        }
    }
    // Has to be settled before the comparison below, which asks whether the commas stand directly
    // at the point.
    if (p.decimalPos < 0) p.decimalPos = p.digitCount;
    if (p.thousandPos >= 0) {
        if (p.thousandPos == p.decimalPos) {
            // Each comma just before the point divides by 1000: "0,," lowers the scale by 6, so
            // 12345678 prints as "12".
            p.scaleAdjust -= p.thousandCount * 3;
        } else {
            p.thousandSeps = true;
        }
    }
    return p;
}

// A custom numeric format: digit placeholders, separators, scaling, literals and sections.
void NumberToStringFormat(std::string& out, NumberBuffer& number, std::string_view format) {
    const std::size_t outStart = out.size();
    // Section 0 is also the fallback when the wanted section is absent, and that is why the sign
    // tests below check for section 0.
    std::size_t section = FindSection(format, number.count == 0 ? 2 : number.negative ? 1 : 0);
    CustomPattern p;
    while (true) {
        p = ScanSection(format, section);
        if (number.count != 0) {
            number.scale += p.scaleAdjust;
            // The digits to keep: integer digits plus fraction placeholders. 12.345 with "0.00"
            // gives 2 + 3 - 1 = 4, which rounds to 12.35. A scientific pattern keeps one digit for
            // each placeholder.
            const int pos = p.scientific ? p.digitCount : number.scale + p.digitCount - p.decimalPos;
            // Rounds even floating digits, because they were prepared to a fixed number of
            // significant digits and not to this pattern's length.
            RoundNumber(number, pos, false);
            if (number.count == 0) {
                // Rounded to zero: the zero section, if there is one, formats it.
                const std::size_t zeroSection = FindSection(format, 2);
                // A repeat happens at most once, since the number is now zero and takes the else
                // branch. Without a zero section, a negative number that rounds away moves from
                // section 1 to section 0.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    const int decimalPos = p.decimalPos;
    // Both bounds are restated relative to the point, in the terms of `digPos`: "#,##0.00" gives
    // firstDigit 1 and lastDigit -2. Zeros are forced from position firstDigit down to just above
    // lastDigit.
    const int firstDigit = p.firstDigit < decimalPos ? decimalPos - p.firstDigit : 0;
    const int lastDigit = p.lastDigit > decimalPos ? decimalPos - p.lastDigit : 0;
    bool scientific = p.scientific;
    // Position of the next digit, counting down: 1 is the last integer digit and 0 the first
    // decimal.
    int digPos = scientific ? decimalPos : std::max(number.scale, decimalPos);
    // Above zero, the number has that many integer digits more than the pattern has places. Below
    // zero, that many leading places have no digit: 12 in "0000" gives -2.
    int adjust = scientific ? 0 : number.scale - decimalPos;

    // Separators follow the digits at positions 3, 6, 9 ... left of the point; `separator` indexes the next one.
    int separator = -1;
    if (p.thousandSeps) {
        // Counts only integer digits that will appear, so unused '#' places get no separators. For
        // 1234567 it is 7, `separator` starts at 1, and the first comma follows the digit at
        // position 3 * 2 + 1 = 7.
        const int shownDigits = std::max(firstDigit, digPos + std::min(adjust, 0));
        separator = shownDigits > 3 ? (shownDigits - 1) / 3 - 1 : -1;
    }
    auto appendDigit = [&](char digit) {
        out += digit;
        // Tests the position of the digit just written, so callers must lower `digPos` after this
        // call, not before.
        if (p.thousandSeps && digPos > 1 && separator >= 0 && digPos == 3 * (separator + 1) + 1) {
            out += ',';
            --separator;
        }
    };

    // A negative section supplies its own sign as literal text. Scale 0 is left to the last
    // statement, because the output may turn out to be empty.
    if (number.negative && section == 0 && number.scale != 0) out += '-';

    int next = 0;
    bool decimalWritten = false;
    std::size_t src = section;
    while (src < format.size()) {
        const char ch = format[src++];
        if (ch == ';') break;
        // 1234 with "0.0" has three extra digits, so "123" is written here and the '4' fills the
        // placeholder. Literals ahead of the first placeholder stay in front of them all.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the extra ones come before the first placeholder.
            for (; adjust > 0; --adjust, --digPos) appendDigit(next < number.count ? number.digits[next++] : '0');
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit;
                if (adjust < 0) {
                    ++adjust;
                    // '\0' means the place stays blank: a leading place shows '0' only from the
                    // leftmost '0' placeholder onwards.
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // After the digits run out, zeros continue only as far as the last '0'
                    // placeholder, so 1.5 with "0.0#" prints "1.5".
                    digit = next < number.count ? number.digits[next++] : digPos > lastDigit ? '0' : '\0';
                }
                if (digit != '\0') appendDigit(digit);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // a repeated point prints once
                // The point appears only if a fraction will follow it: 5 with "0.##" prints "5".
                if (lastDigit < 0 || (decimalPos < p.digitCount && next < number.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            // Commas print nothing here, as ScanSection has already turned them into grouping or
            // scaling.
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                if (!scientific) {
                    out += ch;
                    if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
                    while (src < format.size() && format[src] == '0') out += format[src++];
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (src < format.size() && format[src] == '0') {
                    // Starts at one because the loop below steps over this first zero uncounted;
                    // in the signed cases it steps over the sign instead.
                    ++minDigits;
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                    out += ch;
                    break;
                }
                while (++src < format.size() && format[src] == '0') ++minDigits;
                minDigits = std::min(minDigits, 10);
                // 1500 with "0.0E+00" has scale 4 and one integer placeholder, so the exponent is
                // 3 and the text is 1.5E+03.
                AppendExponent(out, number.count == 0 ? 0 : number.scale - decimalPos, ch, minDigits, positiveSign);
                // Only the first exponent is filled in; a later one prints as literal text.
                scientific = false;
                break;
            }
            default:
                if (IsPerMilleAt(format, src - 1)) {
                    out += PerMille;
                    src += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }

    // Covers numbers such as -0.5 and a floating negative zero. The size test avoids a lone '-'
    // when the pattern printed nothing, as "#" does for zero.
    if (number.negative && section == 0 && number.scale == 0 && out.size() > outStart) out.insert(outStart, 1, '-');
}

void FormatInteger(std::string& out, const FormatArg& arg, std::string_view format) {
    const bool isSigned = arg.kind == FormatArg::Kind::Signed;
    const bool negative = isSigned && arg.signedValue < 0;
    const std::uint64_t bits = isSigned ? static_cast<std::uint64_t>(arg.signedValue) : arg.unsignedValue;
    // Unsigned negation wraps, which gives the right magnitude even for the lowest 64-bit value,
    // where signed negation would overflow.
    const std::uint64_t magnitude = negative ? 0 - bits : bits;

    int precision;
    const char specifier = ParseSpecifier(format, precision);
    // Clearing this bit makes a letter upper case and leaves the '\0' of a custom pattern
    // unchanged.
    const char upper = static_cast<char>(specifier & ~0x20);
    // These forms need no rounding and skip the buffer. The precision is the least number of
    // digits, not counting the sign: -42 with "D5" gives "-00042".
    if ((upper == 'G' && precision < 1) || upper == 'D') {
        if (negative) out += '-';
        AppendUnsigned(out, magnitude, precision);
        return;
    }
    if (upper == 'X') {
        // Two's complement in the argument's own width.
        const std::uint64_t mask = arg.width >= 8 ? ~0ULL : (1ULL << (8 * arg.width)) - 1;
        AppendHex(out, bits & mask, precision, specifier == 'x');
        return;
    }
    NumberBuffer number;
    FromInteger(magnitude, negative, number);
    if (specifier != '\0') {
        NumberToString(out, number, specifier, precision);
    } else {
        NumberToStringFormat(out, number, format);
    }
}

void FormatFloating(std::string& out, double value, bool isFloat, std::string_view format) {
    // Not-a-number and the infinities print their names whatever the format, even a bad one.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    int precision;
    const char specifier = ParseSpecifier(format, precision);
    NumberBuffer number;
    if (specifier == '\0') {
        // Custom patterns see at most 7 or 15 significant digits, so 0.30000000000000004 reaches
        // the pattern as 0.3.
        FromFloating(value, isFloat, FloatDigits::Significant, isFloat ? 7 : 15, number);
        NumberToStringFormat(out, number, format);
        return;
    }
    int maxDigits = precision;
    switch (specifier) {
        case 'C':
        case 'c':
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            // The one rounding happens here on the exact binary value: 2.675 is stored slightly
            // below that, so two decimals give 2.67. RoundNumber then only cuts.
            FromFloating(value, isFloat, FloatDigits::Fraction, precision < 0 ? 2 : precision, number);
            break;
        case 'P':
        case 'p':
            // Two extra digits, because NumberToString moves the point two places to the right
            // afterwards.
            FromFloating(value, isFloat, FloatDigits::Fraction, (precision < 0 ? 2 : precision) + 2, number);
            break;
        case 'E':
        case 'e':
            FromFloating(value, isFloat, FloatDigits::Significant, (precision < 0 ? 6 : precision) + 1, number);
            break;
        case 'G':
        case 'g':
            if (precision > 0) {
                FromFloating(value, isFloat, FloatDigits::Significant, precision, number);
                break;
            }
            [[fallthrough]];
        case 'R':
        case 'r':
            // Reached by "G", "G0" and by "R" with any precision, which is ignored.
            FromFloating(value, isFloat, FloatDigits::Shortest, 0, number);
            // Plain digits up to the longest shortest text, so "-60" never becomes "-6E+01".
            maxDigits = std::max(number.count, isFloat ? 9 : 17);
            break;
        default:
            // Letters that only integers support, such as 'D' and 'X', end here too.
            Fail(BadSpecifier);
    }
    NumberToString(out, number, specifier, maxDigits);
}

void AppendArg(std::string& out, const FormatArg& arg, std::string_view format) {
    // A NUL ends a format string.
    format = format.substr(0, format.find('\0'));
    switch (arg.kind) {
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned:
            FormatInteger(out, arg, format);
            return;
        case FormatArg::Kind::Float:
            // Widening to double is exact; the flag keeps the shorter digit counts of a float.
            FormatFloating(out, arg.floatValue, true, format);
            return;
        case FormatArg::Kind::Double:
            FormatFloating(out, arg.doubleValue, false, format);
            return;
        case FormatArg::Kind::Bool:
            // Booleans, strings and characters ignore the format, so a bad one does not throw for
            // them.
            out += arg.boolValue ? "True" : "False";
            return;
        case FormatArg::Kind::String:
            out.append(arg.text.data, arg.text.size);
            return;
        case FormatArg::Kind::Char:
            out += arg.charValue;
            return;
        case FormatArg::Kind::Custom:
            out += arg.custom.format(arg.custom.value, format);
            return;
    }
}

// Length as the game counts it: UTF-16 code units.
std::size_t Utf16Length(std::string_view text) {
    // Counts without validating, so the text is taken to be UTF-8. A two-byte letter counts as 1
    // and a four-byte emoji as 2.
    std::size_t length = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte & 0xC0) != 0x80) ++length;  // each sequence start
        if (byte >= 0xF0) ++length;            // four-byte sequences need a surrogate pair
    }
    return length;
}

// The index loop stops once this is reached, so the index is at most 9,999,999 and cannot overflow
// an int.
constexpr int IndexLimit = 1'000'000;

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    const std::size_t length = format.size();
    std::size_t pos = 0;
    while (pos < length) {
        const char ch = format[pos++];
        if (ch == '}') {
            if (pos < length && format[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            FailComposite(format, pos - 1, "unmatched '}'");
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (pos < length && format[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }

        // "{index[,alignment][:format]}"
        const std::size_t itemStart = pos - 1;
        // Each look at the next character goes through this check, so a format that ends inside an
        // item throws and is not read past its end.
        auto at = [&]() -> char {
            if (pos >= length) FailComposite(format, itemStart, "unclosed format item");
            return format[pos];
        };
        auto skipSpaces = [&] {
            while (pos < length && format[pos] == ' ') ++pos;
        };
        if (!IsDigit(at())) FailComposite(format, pos, "format item without an index");
        // Digits past the limit are left unread and then fail as an unexpected character.
        int index = 0;
        while (IsDigit(at()) && index < IndexLimit) index = index * 10 + (format[pos++] - '0');
        // Spaces may follow the index, the comma and the width, but not stand between '{' and the
        // index.
        skipSpaces();
        bool leftAlign = false;
        int width = 0;
        if (at() == ',') {
            ++pos;
            skipSpaces();
            if (at() == '-') {
                leftAlign = true;
                ++pos;
            }
            if (!IsDigit(at())) FailComposite(format, pos, "alignment without digits");
            while (IsDigit(at())) {
                width = width * 10 + (format[pos++] - '0');
                // Tested after each digit, which also keeps `width` from overflowing.
                if (width > WidthLimit) FailComposite(format, itemStart, "alignment wider than 999");
            }
            skipSpaces();
        }
        std::string_view itemFormat;
        if (at() == ':') {
            const std::size_t formatStart = ++pos;
            // The item's format ends at the first '}', even inside quotes, so a custom pattern
            // here cannot contain either brace.
            while (at() != '}') {
                if (format[pos] == '{') FailComposite(format, pos, "'{' inside a format item");
                ++pos;
            }
            itemFormat = format.substr(formatStart, pos - formatStart);
        } else if (at() != '}') {
            FailComposite(format, pos, "unexpected character in a format item");
        }
        ++pos;  // the closing '}'
        // Checked only after the whole item has been read, so a malformed item is reported as such
        // before a missing argument.
        if (static_cast<std::size_t>(index) >= args.size()) {
            Fail("Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                 "list: format item " + std::to_string(index) + " of \"" + std::string(format) + "\" has " +
                 std::to_string(args.size()) + " argument(s).");
        }

        // Marks where this value begins, so that only its own text is measured and padded.
        const std::size_t valueStart = out.size();
        AppendArg(out, args[index], itemFormat);
        if (width == 0) continue;
        const std::size_t shown = Utf16Length(std::string_view(out).substr(valueStart));
        // The width is a minimum: longer text is kept whole.
        if (shown >= static_cast<std::size_t>(width)) continue;
        const std::size_t pad = static_cast<std::size_t>(width) - shown;
        if (leftAlign) {
            out.append(pad, ' ');
        } else {
            out.insert(valueStart, pad, ' ');
        }
    }
    return out;
}

// Text produced before the failure is discarded. Other exceptions, such as std::bad_alloc or one
// of another type from a custom argument's formatter, pass through.
std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args) {
    try {
        return FormatArgs(format, args);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// `formatString` is only the part after the colon, "N2" and not "{0:N2}".
std::string FormatArgText(const FormatArg& arg, std::string_view formatString) {
    std::string out;
    AppendArg(out, arg, formatString);
    return out;
}

// An empty format means 'G' without a precision, which gives the shortest text that reads back as
// the same value.
std::string ToString(double value) { return ToString(value, {}); }
std::string ToString(float value) { return ToString(value, {}); }
std::string ToString(bool value) { return value ? "True" : "False"; }

std::string ToString(double value, std::string_view format) {
    std::string out;
    // These overloads do not pass through AppendArg, so they cut the format at a NUL themselves.
    FormatFloating(out, value, false, format.substr(0, format.find('\0')));
    return out;
}

std::string ToString(float value, std::string_view format) {
    std::string out;
    FormatFloating(out, value, true, format.substr(0, format.find('\0')));
    return out;
}

namespace {

// 60 becomes "60.0", while "0.5" and "1E+20" already read as floating point and stay as they are.
// The `finite` flag keeps the suffix off "NaN" and "Infinity", which contain neither character.
std::string WithDecimalPlace(std::string text, bool finite) {
    if (finite && text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string ToStringRoundTripJson(double value) { return WithDecimalPlace(ToString(value), std::isfinite(value)); }
std::string ToStringRoundTripJson(float value) { return WithDecimalPlace(ToString(value), std::isfinite(value)); }

}  // namespace engine
