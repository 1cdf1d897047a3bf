#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Number text and composite formatting in the invariant culture, character for character as the game's texts expect.
//
// Composite format: "{index[,alignment][:formatString]}"; "{{" and "}}" are literal braces. Spaces may follow the
// index, the comma and the alignment. Alignment pads with spaces to at least |alignment| characters, counted in UTF-16
// code units, the game's measure of string length: positive pads on the left, negative on the right; beyond 999 it is
// an error. A brace inside an item's format string is an error.
//
// Numbers:
// - Default text (empty format, "G", "R"): integers in decimal; double and float as the shortest text that reads back
//   to the same value, with "E+XX"/"E-XX" (at least two exponent digits) once the decimal exponent is 17 or more for
//   a double (9 or more for a float) or -5 or less: 1e16 -> "10000000000000000", 1e17 -> "1E+17", 0.0001 -> "0.0001",
//   0.00001 -> "1E-05", -0.0 -> "-0", NaN -> "NaN", infinities -> "Infinity" and "-Infinity" (whatever the format).
// - Standard formats, letter plus optional precision (0 to 999; more is a format error): C, D (integers only), E, F, G, N, P, R (not
//   on integers) and X (integers only; a negative value prints as two's complement of its own width). On a double or
//   float they use the exact binary value, rounded to the requested digit with exact ties going to the even digit:
//   2.675 "F2" -> "2.67", 0.125 "F2" -> "0.12", 0.375 "F2" -> "0.38", 2.5 "F0" -> "2". A negative value that rounds
//   to zero keeps its sign ((-0.001) "F2" -> "-0.00"). P multiplies by 100 and prints "12.50 %" / "-12.50 %";
//   C uses the invariant currency sign "¤". Integers round halves away from zero (12345 "E2" -> "1.23E+004",
//   12355 "E2" -> "1.24E+004").
// - Custom formats (anything else): 0 # . , % ‰ E0 E+0 E-0, quoted literals '...' and "...", \ escapes and up to three
//   ;-separated sections (positive;negative;zero). A double is first cut to 15 significant digits and a float to 7
//   (correctly rounded), then the pattern rounds halves away from zero: 0.125 "0.00" -> "0.13",
//   16777216f "0" -> "16777220". "#,###" prints "" for 0; (-0.1) "0" -> "-0".
// Strings, chars and bools ignore the format string; bools print "True" and "False".
namespace engine {

// A bad composite or numeric format string, or a format item whose index has no argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format: a value, or a view of one that outlives the call.
struct FormatArg {
    enum class Kind : std::uint8_t { Signed, Unsigned, Float, Double, Bool, String, Char, Custom };
    using CustomFormatter = std::string (*)(const void* value, std::string_view formatString);

    Kind kind = Kind::Signed;
    std::uint8_t width = 4;  // bytes of an integer: 1, 2, 4 or 8
    union {
        std::int64_t signedValue;
        std::uint64_t unsignedValue;
        float floatValue;
        double doubleValue;
        bool boolValue;
        char charValue;
        struct {
            const char* data;
            std::size_t size;
        } text;
        struct {
            const void* value;
            CustomFormatter format;
        } custom;
    };

    FormatArg() : signedValue(0) {}
};

// A type that provides `std::string FormatValue(const T&, std::string_view formatString)`, found by
// argument-dependent lookup, formats through it.
template <class T>
concept CustomFormattable = requires(const T& value, std::string_view formatString) {
    { FormatValue(value, formatString) } -> std::convertible_to<std::string>;
};

namespace detail {

template <class T>
inline constexpr bool IsCharacterType = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> ||
                                        std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                                        std::is_same_v<T, char32_t>;

template <class T>
concept FormatInteger = std::integral<T> && !std::is_same_v<T, bool> && !IsCharacterType<T>;

template <class T>
std::string CallFormatValue(const void* value, std::string_view formatString) {
    return FormatValue(*static_cast<const T*>(value), formatString);
}

template <class>
inline constexpr bool Unformattable = false;

}  // namespace detail

// Packs one value for FormatArgs; the result may view the value, so it must not outlive it.
template <class T>
FormatArg MakeFormatArg(const T& value) {
    using U = std::remove_cvref_t<T>;
    FormatArg arg;
    if constexpr (CustomFormattable<U>) {
        arg.kind = FormatArg::Kind::Custom;
        arg.custom = {&value, &detail::CallFormatValue<U>};
    } else if constexpr (std::is_same_v<U, bool>) {
        arg.kind = FormatArg::Kind::Bool;
        arg.boolValue = value;
    } else if constexpr (std::is_same_v<U, char>) {
        arg.kind = FormatArg::Kind::Char;
        arg.charValue = value;
    } else if constexpr (detail::FormatInteger<U> && std::is_signed_v<U>) {
        arg.kind = FormatArg::Kind::Signed;
        arg.width = sizeof(U);
        arg.signedValue = value;
    } else if constexpr (detail::FormatInteger<U>) {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.width = sizeof(U);
        arg.unsignedValue = value;
    } else if constexpr (std::is_same_v<U, float>) {
        arg.kind = FormatArg::Kind::Float;
        arg.floatValue = value;
    } else if constexpr (std::is_same_v<U, double>) {
        arg.kind = FormatArg::Kind::Double;
        arg.doubleValue = value;
    } else if constexpr (std::is_same_v<std::decay_t<U>, const char*> || std::is_same_v<std::decay_t<U>, char*>) {
        // A null C string prints as nothing, as a null argument does.
        const char* text = value;
        std::string_view view = text ? std::string_view(text) : std::string_view();
        arg.kind = FormatArg::Kind::String;
        arg.text = {view.data(), view.size()};
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        std::string_view view = value;
        arg.kind = FormatArg::Kind::String;
        arg.text = {view.data(), view.size()};
    } else {
        static_assert(detail::Unformattable<U>,
                      "no formatting for this type: give it `std::string FormatValue(const T&, std::string_view)`");
    }
    return arg;
}

// Composite formatting over packed arguments; throws FormatError.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// As FormatArgs, but an empty result instead of FormatError.
std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args);
// One argument formatted with one item format string (the part after ':'); throws FormatError.
std::string FormatArgText(const FormatArg& arg, std::string_view formatString);

// String.Format: Format("{0:N0} pt", 12345) == "12,345 pt". Throws FormatError.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> packed{MakeFormatArg(args)...};
    return FormatArgs(format, packed);
}

// Format that gives no text instead of throwing FormatError (a custom formatter's other exceptions still pass).
template <class... Args>
std::optional<std::string> TryFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> packed{MakeFormatArg(args)...};
    return TryFormatArgs(format, packed);
}

// The default text of a value, as ToString() gives it.
std::string ToString(double value);
std::string ToString(float value);
std::string ToString(bool value);
template <detail::FormatInteger T>
std::string ToString(T value) {
    return FormatArgText(MakeFormatArg(value), {});
}

// ToString(format): ToString(3.14159, "F2") == "3.14". Throws FormatError.
std::string ToString(double value, std::string_view format);
std::string ToString(float value, std::string_view format);
template <detail::FormatInteger T>
std::string ToString(T value, std::string_view format) {
    return FormatArgText(MakeFormatArg(value), format);
}

// A number as the JSON bodies write it: the shortest round-trip text, with ".0" added when that text has neither a
// decimal point nor an exponent (3.0 -> "3.0", -0.0 -> "-0.0", 1e16 -> "10000000000000000.0"). Exponent forms stay
// as they are (1e20 -> "1E+20", 1e-7 -> "1E-07"). NaN and the infinities give "NaN", "Infinity" and "-Infinity",
// which JSON cannot hold: the caller decides what to send.
std::string ToStringRoundTripJson(double value);
std::string ToStringRoundTripJson(float value);

}  // namespace engine
