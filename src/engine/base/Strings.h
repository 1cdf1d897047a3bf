#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text helpers with the managed runtime's results, on UTF-8 strings.
// Where the runtime counts characters it counts UTF-16 code units, and so do these: a character
// outside the Basic Multilingual Plane (an emoji) is two units. A byte that does not begin a
// well-formed UTF-8 sequence counts as one unit on its own.
namespace strings {

// Bytes of the well-formed UTF-8 sequence at text[pos]: 1 to 4, or 1 for a stray byte; 0 past the end.
size_t Utf8SequenceLength(std::string_view text, size_t pos);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// The runtime's string length: UTF-16 code units (saturates at INT32_MAX).
int32_t Utf16Length(std::string_view text);
// The runtime's Substring(start, length) in UTF-16 units, except that instead of throwing it keeps
// the units of [start, start + length) that lie inside the text.
// Half of a surrogate pair cut off at either end becomes U+FFFD, as the runtime's UTF-8 encoder writes it.
std::string Utf16Substring(std::string_view text, int32_t start, int32_t length = INT32_MAX);

// Invariant simple case mapping (one code point to one code point, no locale rules). As the runtime's
// invariant casing does, U+0131 (dotless i) keeps its case when upper-cased and U+0130 when lower-cased.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
// Only the first UTF-16 unit changes case, as char.ToLowerInvariant(s[0]) + s.Substring(1) does;
// a first character outside the Basic Multilingual Plane is left as it is.
std::string ToLowerFirstInvariant(std::string_view text);
std::string ToUpperFirstInvariant(std::string_view text);

// White space as the runtime's char.IsWhiteSpace: the Unicode White_Space characters.
bool IsWhiteSpace(char32_t codePoint);
std::string Trim(std::string_view text);
// Trim as a view of `text`, without a copy.
std::string_view TrimView(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// True for the empty string and one of white space only.
bool IsNullOrWhiteSpace(std::string_view text);

// Ordinal (byte-wise) tests.
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool Contains(std::string_view text, char ch);

// Every piece between separators, empty ones included: "a,,b" gives {"a", "", "b"} and "" gives {""}.
std::vector<std::string> Split(std::string_view text, char separator);
// Every ordinal occurrence of `from` replaced; an empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Join(std::string_view separator, std::span<const std::string> parts);
std::string Join(std::string_view separator, std::span<const std::string_view> parts);

// The culture-aware order of the runtime's string.Compare: -1, 0 or 1. `locale` is a BCP 47 or ICU
// name ("ko-KR", "ja_JP"); empty means the invariant (root) order. One collator a locale is kept.
int CompareCulture(std::string_view a, std::string_view b, std::string_view locale = "");

}  // namespace strings

// One collator for sorting many titles in the culture-aware order of strings::CompareCulture.
// Copies share one collator, so passing it to std::sort by value is cheap. Should the collation data
// be unavailable, it falls back to ordinal order.
class TitleCollator {
public:
    explicit TitleCollator(std::string_view locale = "");

    // -1, 0 or 1.
    int Compare(std::string_view a, std::string_view b) const;
    // A strict weak order, for std::sort and ordered containers.
    bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
    // Bytes whose ordinal order is this collator's order: compute once a title, then sort by them.
    std::string SortKey(std::string_view text) const;

private:
    struct Handle;
    std::shared_ptr<const Handle> handle;
};

}  // namespace engine
