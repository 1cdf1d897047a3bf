/*
 * Measures, cuts, trims, splits and joins UTF-8 text, changes its case and compares it in a
 * locale's order. The functions that work by character walk the text with Decode and step by the
 * length it returns; a byte that begins no well-formed character comes back as a step of one, so a
 * walk moves on through damaged text. Searching, splitting and replacing compare raw bytes
 * instead. TitleCollator wraps an ICU collator and falls back to byte order where ICU fails.
 * CompareCulture keeps one collator per locale name in a list that its callers share under a
 * mutex.
 */
#include "engine/base/Strings.h"

#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/uiter.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

namespace strings {

namespace {

struct Decoded {
    // For a stray byte this is the raw byte value, not a character, so read valid first.
    char32_t codePoint;
    size_t length;  // bytes consumed: 1 for a stray byte
    bool valid;
};

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
Decoded Decode(std::string_view text, size_t pos) {
    // Bytes are read as unsigned, since char may be signed and the range checks below would then
    // miss bytes from 0x80 up. The caller must pass pos < text.size().
    auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = at(pos);
    if (lead < 0x80) return {lead, 1, true};
    size_t left = text.size() - pos;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left >= 2 && IsContinuation(at(pos + 1))) return {char32_t((lead & 0x1F) << 6 | (at(pos + 1) & 0x3F)), 2, true};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range is narrowed for two leads: after 0xE0, anything below 0xA0 would
        // be overlong, and after 0xED, anything above 0x9F would be a surrogate (ED A0 80 would
        // give U+D800).
        unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (left >= 3 && IsContinuation(at(pos + 1), low, high) && IsContinuation(at(pos + 2))) {
            return {char32_t((lead & 0x0F) << 12 | (at(pos + 1) & 0x3F) << 6 | (at(pos + 2) & 0x3F)), 3, true};
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (left >= 4 && IsContinuation(at(pos + 1), low, high) && IsContinuation(at(pos + 2)) && IsContinuation(at(pos + 3))) {
            return {char32_t((lead & 0x07) << 18 | (at(pos + 1) & 0x3F) << 12 | (at(pos + 2) & 0x3F) << 6 | (at(pos + 3) & 0x3F)),
                    4, true};
        }
    }
    return {lead, 1, false};
}

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// A four-byte character lies above U+FFFF and takes a surrogate pair in UTF-16. Everything else
// counts as one unit, a stray byte included.
int UnitsOf(const Decoded& d) { return d.valid && d.length == 4 ? 2 : 1; }

char32_t MapCase(char32_t cp, bool upper) {
    if (cp < 0x80) {
        if (upper) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
        return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    }
    if (upper) return cp == 0x0131 ? cp : static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
    return cp == 0x0130 ? cp : static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp)));
}

std::string ChangeCase(std::string_view text, bool upper) {
    std::string out;
    // Only a first guess at the size: a mapped character may need a different number of bytes, as
    // U+2C65 (three) becomes U+023A (two).
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        Decoded d = Decode(text, i);
        if (d.valid) {
            AppendUtf8(out, MapCase(d.codePoint, upper));
        } else {
            // Malformed bytes are copied as they are, so damaged text keeps them.
            out += text[i];
        }
        i += d.length;
    }
    return out;
}

std::string ChangeFirstCase(std::string_view text, bool upper) {
    std::string out;
    if (text.empty()) return out;
    out.reserve(text.size());
    Decoded first = Decode(text, 0);
    // A first character above U+FFFF is left alone here, unlike in ChangeCase: U+10428 stays as it
    // is.
    if (first.valid && first.codePoint < 0x10000) {
        AppendUtf8(out, MapCase(first.codePoint, upper));
    } else {
        out.append(text.substr(0, first.length));
    }
    out.append(text.substr(first.length));
    return out;
}

// [begin, end) of the text without leading and/or trailing white space; empty if it is all white space.
// A byte below 0x80 is always a character of its own (no longer character holds one), so trailing ASCII
// is stepped over from the back and only a text that ends in other characters is read from its start.
std::pair<size_t, size_t> TrimmedRange(std::string_view text, bool start, bool end) {
    size_t firstText = 0;
    while (firstText < text.size()) {
        const Decoded d = Decode(text, firstText);
        // A malformed byte counts as text, so trimming stops at it.
        if (!d.valid || !IsWhiteSpace(d.codePoint)) break;
        firstText += d.length;
    }
    // Past this point the text holds at least one character that is not white space, which stops
    // the backward loop before lastTextEnd can reach 0. Empty text also leaves here.
    if (firstText == text.size()) return {0, 0};
    size_t lastTextEnd = text.size();
    // The test against 0x80 has to come before IsWhiteSpace: 0x85 is white space as a code point,
    // but as a byte it may be the tail of a longer character.
    const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    while (byteAt(lastTextEnd - 1) < 0x80 && IsWhiteSpace(byteAt(lastTextEnd - 1))) --lastTextEnd;
    if (byteAt(lastTextEnd - 1) >= 0x80) {
        // The byte at lastTextEnd, if any, is ASCII, so no character read here runs past it.
        const std::string_view head = text.substr(0, lastTextEnd);
        // Each character that is not white space moves the end forward, so the last one wins. For
        // "a", U+3000 and a space (5 bytes), the loop above drops the space, leaving 4; here "a"
        // sets the end to 1 and U+3000 leaves it there.
        for (size_t i = firstText; i < head.size();) {
            const Decoded d = Decode(head, i);
            if (!d.valid || !IsWhiteSpace(d.codePoint)) lastTextEnd = i + d.length;
            i += d.length;
        }
    }
    return {start ? firstText : 0, end ? lastTextEnd : text.size()};
}

std::string Trimmed(std::string_view text, bool start, bool end) {
    auto [begin, stop] = TrimmedRange(text, start, end);
    return std::string(text.substr(begin, stop - begin));
}

template <class Piece>
std::string JoinPieces(std::string_view separator, std::span<const Piece> parts) {
    std::string out;
    // The empty case is tested first because parts.size() - 1 would wrap around. The total is
    // exact, so the appends below need no further allocation.
    size_t total = parts.empty() ? 0 : separator.size() * (parts.size() - 1);
    for (const auto& part : parts) total += part.size();
    out.reserve(total);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i != 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

}  // namespace

// Gives 0 only at or past the end of the text; a stray byte gives 1.
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    return Decode(text, pos).length;
}

// The range of cp picks one to four bytes: U+20AC becomes E2 82 AC. The value is not checked, so
// the caller must pass a real character; a surrogate would be written as bytes that Decode
// rejects.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int32_t Utf16Length(std::string_view text) {
    int64_t units = 0;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {  // ASCII needs no decoding
            ++units;
            ++i;
            continue;
        }
        Decoded d = Decode(text, i);
        units += UnitsOf(d);
        i += d.length;
    }
    // The count is kept in 64 bits and capped here rather than wrapping to a negative length.
    return units > INT32_MAX ? INT32_MAX : static_cast<int32_t>(units);
}

std::string Utf16Substring(std::string_view text, int32_t start, int32_t length) {
    std::string out;
    if (length <= 0) return out;
    // A negative start is clamped only here, while the end is counted from the start as given:
    // start -2 with length 5 yields units 0 to 2. The 64-bit sum keeps a large start plus length
    // from overflowing.
    int64_t first = std::max<int64_t>(start, 0);
    int64_t last = int64_t{start} + length;  // exclusive
    int64_t unit = 0;
    for (size_t i = 0; i < text.size() && unit < last;) {
        Decoded d = Decode(text, i);
        int units = UnitsOf(d);
        if (unit + units > first) {
            // A pair cut by either edge gives one replacement character for the one unit inside
            // the range. With "a", U+1F600, "b", start 0 and length 2 give "a" and U+FFFD, since
            // the pair covers units 1 and 2 and the range ends before 2.
            bool whole = unit >= first && unit + units <= last;
            if (whole) {
                out.append(text.substr(i, d.length));
            } else {
                out.append(ReplacementCharacter);  // one half of a surrogate pair
            }
        }
        unit += units;
        i += d.length;
    }
    return out;
}

std::string ToLowerInvariant(std::string_view text) { return ChangeCase(text, false); }
std::string ToUpperInvariant(std::string_view text) { return ChangeCase(text, true); }
std::string ToLowerFirstInvariant(std::string_view text) { return ChangeFirstCase(text, false); }
std::string ToUpperFirstInvariant(std::string_view text) { return ChangeFirstCase(text, true); }

bool IsWhiteSpace(char32_t cp) {
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D)) return true;
    // Early way out for the remaining ASCII and control characters. Zero-width characters such as
    // U+200B are not in the list below and so are not trimmed.
    if (cp < 0x85) return false;
    return cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

std::string Trim(std::string_view text) { return Trimmed(text, true, true); }
// The result points into the caller's bytes and is valid only as long as they are.
std::string_view TrimView(std::string_view text) {
    auto [begin, stop] = TrimmedRange(text, true, true);
    return text.substr(begin, stop - begin);
}
std::string TrimStart(std::string_view text) { return Trimmed(text, true, false); }
std::string TrimEnd(std::string_view text) { return Trimmed(text, false, true); }

bool IsNullOrWhiteSpace(std::string_view text) {
    auto [begin, stop] = TrimmedRange(text, true, true);
    // TrimmedRange gives {0, 0} for empty or all-white text; any other text leaves at least one
    // byte between the two.
    return begin == stop;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool Contains(std::string_view text, char ch) { return text.find(ch) != std::string_view::npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (true) {
        size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    // The rest after the last separator is added even when empty, so n separators give n + 1
    // pieces: "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would be found at begin each time without moving it, and the loop would
    // never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t begin = 0;
    while (true) {
        size_t at = text.find(from, begin);
        if (at == std::string_view::npos) break;
        out.append(text.substr(begin, at - begin));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: replacing "aa" by "b" in "aaa" gives "ba".
        begin = at + from.size();
    }
    out.append(text.substr(begin));
    return out;
}

std::string Join(std::string_view separator, std::span<const std::string> parts) { return JoinPieces(separator, parts); }
std::string Join(std::string_view separator, std::span<const std::string_view> parts) { return JoinPieces(separator, parts); }

int CompareCulture(std::string_view a, std::string_view b, std::string_view locale) {
    // Opening a collator costs far more than a comparison, so each locale's stays open.
    static std::mutex mutex;
    static std::vector<std::pair<std::string, TitleCollator>> collators;
    std::optional<TitleCollator> collator;
    {
        // The collator is copied out under the lock, because another thread's emplace_back may
        // move the entries; the comparison then runs without holding the lock. Opening under the
        // lock also keeps two threads from adding the same locale twice. Entries are never
        // removed.
        std::lock_guard lock(mutex);
        for (const auto& [name, entry] : collators) {
            if (name == locale) collator = entry;
        }
        if (!collator) collator = collators.emplace_back(std::string(locale), TitleCollator(locale)).second;
    }
    return collator->Compare(a, b);
}

}  // namespace strings

namespace {

// ICU takes lengths as int32_t, so of a longer text only the first INT32_MAX bytes are passed on.
int32_t ClampLength(size_t size) { return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size); }

// Reduces compare's result, whose size is unspecified, to -1, 0 or 1, the same values Compare
// returns from ICU.
int OrdinalOrder(std::string_view a, std::string_view b) {
    int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// A BCP 47 tag ("ko-KR") to an ICU locale id; ICU ids ("ja_JP") and the empty root pass through.
std::string IcuLocaleId(std::string_view locale) {
    std::string tag(locale);
    if (tag.empty()) return tag;
    char id[ULOC_FULLNAME_CAPACITY] = {};
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), id, ULOC_FULLNAME_CAPACITY, &parsed, &status);
    // ICU stops at the first part of a tag it cannot parse and still reports success, so the
    // conversion counts only if the whole tag was read. For "ko-KR" parsed is 5, the full length,
    // and "ko_KR" is returned.
    if (U_SUCCESS(status) && parsed == ClampLength(tag.size())) return id;
    return tag;
}

}  // namespace

// Sole owner of the ICU collator. It cannot be copied, so ucol_close runs once, when the last
// shared pointer to it goes.
struct TitleCollator::Handle {
    UCollator* collator = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (collator) ucol_close(collator);
    }
};

TitleCollator::TitleCollator(std::string_view locale) {
    auto opened = std::make_shared<Handle>();
    UErrorCode status = U_ZERO_ERROR;
    opened->collator = ucol_open(IcuLocaleId(locale).c_str(), &status);
    // On failure the handle stays but holds no collator, which Compare and SortKey take as the
    // sign to use plain bytes. A locale ICU has no data for is only a warning, and its fallback
    // collator is kept.
    if (U_FAILURE(status) && opened->collator) {
        ucol_close(opened->collator);
        opened->collator = nullptr;
    }
    handle = std::move(opened);
}

int TitleCollator::Compare(std::string_view a, std::string_view b) const {
    if (!handle || !handle->collator) return OrdinalOrder(a, b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result =
        ucol_strcollUTF8(handle->collator, a.data(), ClampLength(a.size()), b.data(), ClampLength(b.size()), &status);
    if (U_FAILURE(status)) return OrdinalOrder(a, b);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

// Builds bytes whose plain comparison gives the collator's order, so a sort can compare stored
// keys instead of collating each pair anew. Compare only keys made with the same collator.
std::string TitleCollator::SortKey(std::string_view text) const {
    if (!handle || !handle->collator) return std::string(text);
    UCharIterator iterator;
    uiter_setUTF8(&iterator, text.data(), ClampLength(text.size()));
    std::string key;
    // ICU keeps its place in the key here and in the iterator; both must start fresh for a text
    // and carry over unchanged between rounds.
    uint32_t state[2] = {0, 0};
    constexpr int32_t chunk = 64;
    while (true) {
        size_t used = key.size();
        key.resize(used + chunk);
        UErrorCode status = U_ZERO_ERROR;
        int32_t written = ucol_nextSortKeyPart(handle->collator, &iterator, state, reinterpret_cast<uint8_t*>(key.data() + used),
                                               chunk, &status);
        if (U_FAILURE(status)) return std::string(text);
        key.resize(used + static_cast<size_t>(written));
        // A part that does not fill the chunk is the last. A key of 150 bytes arrives as 64, 64
        // and 22; the resize above cuts off the unused tail.
        if (written < chunk) break;
    }
    return key;
}

}  // namespace engine
