#include "models/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "models/json/JsonNode.h"

namespace Tonvale::Models {

namespace {

using JsonNode::Element;
using JsonNode::ElementOf;
using JsonNode::Type;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Strips the blanks that invariant number parsing allows around the number.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// An integer text in plain invariant form: an optional sign and decimal digits.
std::optional<int64_t> ParseInteger(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The values of an element by its type; each is read only after its type was checked.
int64_t SignedOf(const Element& value) { return value.get_int64().value_unsafe(); }
uint64_t UnsignedOf(const Element& value) { return value.get_uint64().value_unsafe(); }
double DoubleOf(const Element& value) { return value.get_double().value_unsafe(); }
bool BoolOf(const Element& value) { return value.get_bool().value_unsafe(); }
std::string_view TextOf(const Element& value) { return value.get_string().value_unsafe(); }

bool IsNumber(Type type) { return type == Type::INT64 || type == Type::UINT64 || type == Type::DOUBLE; }

// The conversion rules, each giving no value where the value does not convert to the field's type.

// Whether a number read as a double lies inside the 64-bit range. -2^63 itself is left out: the parser
// reads -9223372036854775808 as an integer, so a double of that value is a text such as
// -9223372036854775808.0 that cannot be told apart from one beyond the range.
bool InLongRange(double number) { return number > -9223372036854775808.0 && number < 9223372036854775808.0; }

// A number with a fraction rounds half to even; then it must fit 64 bits.
std::optional<int64_t> RoundedToLong(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    const double rounded = engine::MathUtil::Round(number);
    if (!InLongRange(rounded)) return std::nullopt;
    return static_cast<int64_t>(rounded);
}

std::optional<int64_t> UnsignedToLong(uint64_t number) {
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(number);
}

// Any integer of the JSON value as 64 bits, before the width check; unsigned values above the signed
// range only fit unsigned 64-bit fields, which no record has.
std::optional<int64_t> ToLong(const Element& value) {
    switch (value.type()) {
        case Type::INT64:
            return SignedOf(value);
        case Type::UINT64:
            return UnsignedToLong(UnsignedOf(value));
        case Type::DOUBLE:
            return RoundedToLong(DoubleOf(value));
        case Type::BOOL:
            return BoolOf(value) ? 1 : 0;
        case Type::STRING:
            return ParseInteger(TextOf(value));
        default:
            return std::nullopt;
    }
}

template <class T>
std::optional<T> ToInteger(const Element& value) {
    const std::optional<int64_t> number = ToLong(value);
    if (!number) return std::nullopt;
    if (*number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (std::numeric_limits<T>::max() <= std::numeric_limits<int64_t>::max() &&
         *number > static_cast<int64_t>(std::numeric_limits<T>::max())))
        return std::nullopt;
    return static_cast<T>(*number);
}

std::optional<double> ToDouble(const Element& value) {
    const Type type = value.type();
    if (IsNumber(type)) return DoubleOf(value);
    if (type == Type::STRING) return ParseNumber(TextOf(value));
    return std::nullopt;
}

// Narrowed from 64 bits; beyond the float range it is the infinity of its sign, as the hardware gives it.
std::optional<float> ToFloat(const Element& value) {
    const std::optional<double> number = ToDouble(value);
    if (!number) return std::nullopt;
    constexpr double max = std::numeric_limits<float>::max();
    if (*number > max) return std::numeric_limits<float>::infinity();
    if (*number < -max) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(*number);
}

std::optional<bool> ToBool(const Element& value) {
    const Type type = value.type();
    if (type == Type::BOOL) return BoolOf(value);
    if (IsNumber(type)) return DoubleOf(value) != 0.0;
    if (type == Type::STRING) {
        const std::string_view text = Trimmed(TextOf(value));
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const Element& value) {
    switch (value.type()) {
        case Type::STRING:
            return std::string(TextOf(value));
        case Type::INT64:
            return engine::ToString(SignedOf(value));
        case Type::UINT64:
            return engine::ToString(UnsignedOf(value));
        case Type::DOUBLE:
            return engine::ToString(DoubleOf(value));
        default:
            return std::nullopt;
    }
}

// Dates are kept in UTC: a text with an offset becomes the same instant in UTC, one without a zone is
// taken as UTC. The text is read where the document holds it.
std::optional<engine::DateTime> ToDate(const Element& value) {
    if (value.type() != Type::STRING) return std::nullopt;
    const auto parsed = engine::DateTime::Parse(TextOf(value));
    if (!parsed) return std::nullopt;
    switch (parsed->Kind()) {
        case engine::DateTimeKind::Utc:
            return *parsed;
        case engine::DateTimeKind::Local:
            return parsed->ToUniversalTime();
        default:
            return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc);
    }
}

// The longest start of `text` of at most `maxBytes` bytes that ends between two UTF-8 characters.
std::size_t CharacterBoundary(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    std::size_t end = maxBytes;
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
    return end;
}

// Compact JSON text of a value, written with a stack of open containers instead of recursion and
// stopped once it holds `limit` bytes, so an excerpt costs no more than itself however big or deep the
// value is.
class ExcerptWriter {
public:
    explicit ExcerptWriter(std::size_t limit) : limit(limit) {}

    // True when the whole value was written.
    bool Append(const Element& root) {
        std::vector<Open> open;
        Element value = root;
        bool pending = true;
        for (;;) {
            if (pending) {
                if (Full()) return false;
                Start(value, open);
                pending = false;
            }
            if (open.empty()) return true;
            Open& top = open.back();
            if (top.isObject ? top.member == top.memberEnd : top.element == top.elementEnd) {
                out += top.isObject ? '}' : ']';
                open.pop_back();
                continue;
            }
            if (!top.first) out += ',';
            top.first = false;
            if (top.isObject) {
                if (Full()) return false;
                AppendString(top.member.key());
                out += ':';
                value = top.member.value();
                ++top.member;
            } else {
                value = *top.element;
                ++top.element;
            }
            pending = true;
        }
    }

    std::string out;
    // A text was cut short.
    bool cut = false;

private:
    struct Open {
        bool isObject = false;
        bool first = true;
        JsonNode::Array::iterator element, elementEnd;
        JsonNode::Object::iterator member, memberEnd;
    };

    // Writes a scalar, or opens a container.
    void Start(const Element& value, std::vector<Open>& open) {
        switch (value.type()) {
            case Type::ARRAY: {
                const JsonNode::Array array = value.get_array().value_unsafe();
                Open entry;
                entry.element = array.begin();
                entry.elementEnd = array.end();
                out += '[';
                open.push_back(entry);
                return;
            }
            case Type::OBJECT: {
                const JsonNode::Object object = value.get_object().value_unsafe();
                Open entry;
                entry.isObject = true;
                entry.member = object.begin();
                entry.memberEnd = object.end();
                out += '{';
                open.push_back(entry);
                return;
            }
            case Type::STRING:
                AppendString(TextOf(value));
                return;
            default:
                out += simdjson::minify(value);
                return;
        }
    }

    bool Full() const { return out.size() >= limit; }

    // A long text is written only as far as the room left, cut between characters.
    void AppendString(std::string_view text) {
        const std::size_t kept = CharacterBoundary(text, limit - out.size());
        if (kept < text.size()) cut = true;
        text = text.substr(0, kept);
        out += '"';
        for (const char c : text) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        constexpr char hex[] = "0123456789abcdef";
                        out += "\\u00";
                        out += hex[(c >> 4) & 0xF];
                        out += hex[c & 0xF];
                    } else {
                        out += c;
                    }
            }
        }
        out += '"';
    }

    std::size_t limit;
};

// Why a value did not convert, for the failure's message: the start of the value only, since a reply may
// put megabytes or thousands of nested arrays where a number belongs.
constexpr std::size_t MismatchExcerptBytes = 80;

[[gnu::noinline, gnu::cold]] std::string Excerpt(const Element& value, std::size_t maxBytes) {
    ExcerptWriter writer(maxBytes);
    if (writer.Append(value) && !writer.cut && writer.out.size() <= maxBytes) return std::move(writer.out);
    std::string excerpt = writer.out.substr(0, CharacterBoundary(writer.out, maxBytes));
    excerpt += "...";
    return excerpt;
}

[[gnu::noinline, gnu::cold]] std::string Mismatch(const Element& value, std::string_view type) {
    return "holds " + Excerpt(value, MismatchExcerptBytes) + ", not " + std::string(type);
}

}  // namespace

RecordReadError::RecordReadError(std::string path, std::string reason)
    : std::runtime_error("record read failed at " + Quoted(path) + ": " + reason),
      path(std::move(path)),
      reason(std::move(reason)) {}

RecordReadError RecordReadError::Within(std::string_view prefix) const {
    if (prefix.empty()) return *this;
    if (path.empty()) return RecordReadError(std::string(prefix), reason);
    return RecordReadError(std::string(prefix) + (path.front() == '[' ? "" : ".") + path, reason);
}

[[gnu::noinline, gnu::cold]] void JsonReader::Fail(std::string_view key, std::string_view reason) {
    throw RecordReadError(std::string(key), std::string(reason));
}

[[gnu::noinline, gnu::cold]] void JsonReader::OutOfRange(std::string_view key, int64_t value, const ValueRange& range) {
    Fail(key, "is " + std::to_string(value) + ", not " + std::string(range.what) + " (" + std::to_string(range.least) + " to " +
                  std::to_string(range.most) + ")");
}

[[gnu::noinline, gnu::cold]] void JsonReader::TooLong(std::string_view key, std::size_t bytes, const TextLength& length) {
    Fail(key, "holds " + std::to_string(bytes) + " bytes, more than " + std::string(length.what) + " may (" +
                  std::to_string(length.longest) + ")");
}

[[gnu::noinline, gnu::cold]] void JsonReader::TooMany(std::string_view key, std::size_t elements, std::size_t most) {
    Fail(key, "holds " + std::to_string(elements) + " elements, more than its " + std::to_string(most));
}

std::string JsonReader::ElementPath(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

bool JsonReader::IsObject() const { return present && ElementOf(*this).type() == Type::OBJECT; }
bool JsonReader::IsArray() const { return present && ElementOf(*this).type() == Type::ARRAY; }
bool JsonReader::IsNull() const { return present && ElementOf(*this).type() == Type::NULL_VALUE; }
bool JsonReader::IsText() const { return present && ElementOf(*this).type() == Type::STRING; }
bool JsonReader::IsBool() const { return present && ElementOf(*this).type() == Type::BOOL; }

bool JsonReader::IsInteger() const {
    if (!present) return false;
    const Type type = ElementOf(*this).type();
    return type == Type::INT64 || type == Type::UINT64;
}

namespace {

// The parser keeps a container's count up to 2^24 - 1; a larger one is counted.
template <class Container>
std::size_t CountOf(const Container& container) {
    constexpr std::size_t saturated = 0xFFFFFF;
    std::size_t size = container.size();
    if (size < saturated) return size;
    size = 0;
    for (auto it = container.begin(); it != container.end(); ++it) ++size;
    return size;
}

}  // namespace

std::size_t JsonReader::Size() const {
    if (!present) return 0;
    const Element element = ElementOf(*this);
    switch (element.type()) {
        case Type::ARRAY:
            return CountOf(element.get_array().value_unsafe());
        case Type::OBJECT:
            return CountOf(element.get_object().value_unsafe());
        default:
            return 0;
    }
}

namespace {

[[gnu::always_inline]] inline std::uint64_t LoadWord(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A key to look up, compared with the keys of an object's members: first its length and its first
// eight bytes as one word, then the rest a word at a time. A key text in the document is followed by at
// least eight readable bytes (its terminating zero, the next texts, the buffer's padding), so its first
// word is read whole and the bytes past its end masked off.
class KeyMatcher {
public:
    [[gnu::always_inline]] explicit KeyMatcher(const JsonKey& key) : key(key) {}

    [[gnu::always_inline]] bool Matches(const JsonNode::Tape& tape, std::size_t at) const {
        const char* text = nullptr;
        const std::size_t size = key.text.size();
        if (tape.TextLengthAt(at, text) != size) return false;
        if ((LoadWord(text) & key.mask) != key.head) return false;
        if (size <= 8) return true;
        // The last word may overlap the first.
        if (size <= 16) return LoadWord(text + size - 8) == LoadWord(key.text.data() + size - 8);
        return RestMatches(text, key.text);
    }

private:
    // The bytes after the first eight of a key longer than 16, out of the hot path.
    [[gnu::noinline]] static bool RestMatches(const char* text, std::string_view key) {
        return std::memcmp(text + 8, key.data() + 8, key.size() - 8) == 0;
    }

    const JsonKey& key;
};

// The value of `key` when the hint finds it: the member after the one found last (a key was found, so
// this is an object, and the word after that member's value is the next key or the closing bracket), or,
// before any was found, the object's first member. That member becomes the one found last. 0 when the
// hint misses; Raw then searches. Inlined into the hot reads, which then read the value from the same tape
// and, knowing its width, say where the next key lies.
[[gnu::always_inline]] inline std::size_t HintedValue(const JsonNode::Tape& tape, std::size_t object, std::size_t& lastKey,
                                                      std::size_t& nextKey, const JsonKey& key) {
    std::size_t at = nextKey;
    if (at == 0) {
        if (lastKey != 0) {
            at = tape.After(lastKey + 1);
        } else {
            if (tape.TypeAt(object) != '{') return 0;
            at = object + 1;
        }
    }
    if (tape.TypeAt(at) != '"' || !KeyMatcher(key).Matches(tape, at)) return 0;
    lastKey = at;
    nextKey = 0;
    return at + 1;
}

// Whether the key at `nextKey`, where the read before said the next key lies, is `key`, for a key of at
// most 16 bytes. The typed reads take their common case this way without a stack frame and leave every
// other case to the hint and the search.
[[gnu::always_inline]] inline bool NextKeyIs(const JsonNode::Tape& tape, std::size_t nextKey, const JsonKey& key) {
    return key.text.size() <= 16 && tape.TypeAt(nextKey) == '"' && KeyMatcher(key).Matches(tape, nextKey);
}

}  // namespace

// The member including a null; none when the key is absent or the node is no object. The search starts
// after the member found last and wraps around, so reads in the object's own order find each key at once;
// the member found last is tried second, as a record often asks whether a key is there and then reads it.
JsonReader JsonReader::Find(const JsonKey& key) const {
    if (!present) return JsonReader();
    const JsonNode::Tape tape(node);
    if (const std::size_t value = HintedValue(tape, node.second, lastKey, nextKey, key)) {
        nextKey = tape.After(value);
        return JsonReader(NodeWords{node.first, value});
    }
    const std::size_t object = node.second;
    if (tape.TypeAt(object) != '{') return JsonReader();
    return Search(key, tape.After(object) - 1);
}

// The rest of the lookup, after the member after the one found last did not match.
[[gnu::noinline]] JsonReader JsonReader::Search(const JsonKey& key, std::size_t end) const {
    const JsonNode::Tape tape(node);
    const KeyMatcher matcher(key);
    const auto matches = [&](std::size_t at) { return matcher.Matches(tape, at); };
    // The key after the member whose key is at `at`.
    const auto next = [&](std::size_t at) { return tape.After(at + 1); };
    // The first member of [from, to) named `key`; `to` when there is none.
    const auto scan = [&](std::size_t from, std::size_t to) {
        while (from != to && !matches(from)) from = next(from);
        return from;
    };
    const std::size_t first = node.second + 1;
    if (lastKey == 0) {
        const std::size_t member = scan(first, end);
        return member != end ? FoundAt(member) : JsonReader();
    }
    const std::size_t last = lastKey;
    if (matches(last)) return FoundAt(last);
    const std::size_t after = next(last);
    if (after != end) {
        const std::size_t member = scan(next(after), end);
        if (member != end) return FoundAt(member);
    }
    const std::size_t member = scan(first, last);
    return member != last ? FoundAt(member) : JsonReader();
}

JsonReader JsonReader::FoundAt(std::size_t key) const {
    lastKey = key;
    nextKey = 0;
    return JsonReader(NodeWords{node.first, key + 1});
}

bool JsonReader::Contains(const JsonKey& key) const { return Find(key).HasNode(); }

std::vector<std::string_view> JsonReader::Keys() const {
    std::vector<std::string_view> keys;
    JsonNode::Object object;
    if (!present || ElementOf(*this).get(object) != simdjson::SUCCESS) return keys;
    keys.reserve(CountOf(object));
    for (auto member = object.begin(); member != object.end(); ++member) keys.push_back(member.key());
    return keys;
}

JsonReader JsonReader::Member(const JsonKey& key) const {
    JsonReader value = Find(key);
    return value.IsNull() ? JsonReader() : value;
}

bool JsonReader::Has(const JsonKey& key) const { return Member(key).HasNode(); }
bool JsonReader::HasObject(const JsonKey& key) const { return Member(key).IsObject(); }
bool JsonReader::HasArray(const JsonKey& key) const { return Member(key).IsArray(); }
bool JsonReader::HasText(const JsonKey& key) const { return Member(key).IsText(); }

namespace {

std::string_view MissingReason(const JsonReader& reader) {
    if (!reader.HasNode()) return "the record has no JSON node";
    return reader.IsObject() ? "is missing" : "the record's node is not an object";
}

}  // namespace

JsonReader JsonReader::Required(const JsonKey& key) const {
    JsonReader value = Find(key);
    if (!value.HasNode()) Fail(key.text, MissingReason(*this));
    return value;
}

namespace {

// Reads `key` of `reader` by the convention: an absent key gives the fall-back or fails, a null fails,
// anything else converts or fails.
template <class T, class Convert>
[[gnu::flatten]] T Convention(const JsonReader& reader, const JsonReader& value, std::string_view key, const T* fallback,
                              std::string_view type, Convert convert) {
    if (!value.HasNode()) {
        if (fallback != nullptr) return *fallback;
        JsonReader::Fail(key, MissingReason(reader));
    }
    const Element element = ElementOf(value);
    if (element.type() == Type::NULL_VALUE) JsonReader::Fail(key, "is null, not " + std::string(type));
    std::optional<T> converted = convert(element);
    if (!converted) JsonReader::Fail(key, Mismatch(element, type));
    return std::move(*converted);
}

}  // namespace

namespace {

template <class T>
bool FitsInteger(int64_t number) {
    return number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
           (sizeof(T) == 8 || number <= static_cast<int64_t>(std::numeric_limits<T>::max()));
}

// An integer member read by the convention, kept out of line so the hinted read stays small.
template <class T>
[[gnu::noinline]] T IntegerOfMember(const JsonReader& reader, const JsonReader& value, std::string_view key, const T* fallback) {
    if (value.HasNode()) {
        const JsonNode::Tape tape(value.Words());
        if (tape.TypeAt(value.Words().second) == 'l') {
            const auto number = tape.NumberAt<int64_t>(value.Words().second);
            if (FitsInteger<T>(number)) return static_cast<T>(number);
        }
    }
    return Convention<T>(reader, value, key, fallback,
                         sizeof(T) == 8 ? "a 64-bit integer" : sizeof(T) == 4 ? "a 32-bit integer" : "a small integer",
                         [](const Element& value) { return ToInteger<T>(value); });
}

// The integer member the hinted read did not take: the value at `at`, or, when the hint missed (0), the
// member searched for.
template <class T>
[[gnu::noinline]] T IntegerAt(const JsonReader& reader, std::size_t at, const JsonKey& key, const T* fallback) {
    const JsonReader value = at != 0 ? JsonReader(JsonReader::NodeWords{reader.Words().first, at}) : reader.Raw(key);
    return IntegerOfMember<T>(reader, value, key.text, fallback);
}

}  // namespace

// A JSON integer that fits, the next key in the object, the common case, is read from the tape at once;
// every other case goes on in one call, so this path needs no stack frame.
template <class T>
T JsonReader::Integer(const JsonKey& key, const T* fallback) const {
    if (const std::size_t at = nextKey; at != 0) {
        const JsonNode::Tape tape(node);
        if (NextKeyIs(tape, at, key) && tape.TypeAt(at + 1) == 'l') {
            const auto number = tape.NumberAt<int64_t>(at + 1);
            if (FitsInteger<T>(number)) {
                lastKey = at;
                nextKey = at + 3;
                return static_cast<T>(number);
            }
        }
    }
    return HintedInteger(key, fallback);
}

// As Integer, with the member found by the hint or the search.
template <class T>
[[gnu::noinline]] T JsonReader::HintedInteger(const JsonKey& key, const T* fallback) const {
    std::size_t at = 0;
    if (present) {
        const JsonNode::Tape tape(node);
        at = HintedValue(tape, node.second, lastKey, nextKey, key);
        if (at != 0 && tape.TypeAt(at) == 'l') {
            const auto number = tape.NumberAt<int64_t>(at);
            if (FitsInteger<T>(number)) {
                nextKey = at + 2;
                return static_cast<T>(number);
            }
        }
    }
    return IntegerAt<T>(*this, at, key, fallback);
}

template int8_t JsonReader::Integer<int8_t>(const JsonKey&, const int8_t*) const;
template uint8_t JsonReader::Integer<uint8_t>(const JsonKey&, const uint8_t*) const;
template int16_t JsonReader::Integer<int16_t>(const JsonKey&, const int16_t*) const;
template uint16_t JsonReader::Integer<uint16_t>(const JsonKey&, const uint16_t*) const;
template int32_t JsonReader::Integer<int32_t>(const JsonKey&, const int32_t*) const;
template uint32_t JsonReader::Integer<uint32_t>(const JsonKey&, const uint32_t*) const;
template int64_t JsonReader::Integer<int64_t>(const JsonKey&, const int64_t*) const;


float JsonReader::Float(const JsonKey& key) const {
    return Convention<float>(*this, Find(key), key.text, nullptr, "a number", ToFloat);
}
float JsonReader::Float(const JsonKey& key, float fallback) const {
    return Convention<float>(*this, Find(key), key.text, &fallback, "a number", ToFloat);
}
double JsonReader::Double(const JsonKey& key) const {
    return Convention<double>(*this, Find(key), key.text, nullptr, "a number", ToDouble);
}
double JsonReader::Double(const JsonKey& key, double fallback) const {
    return Convention<double>(*this, Find(key), key.text, &fallback, "a number", ToDouble);
}
namespace {

// A boolean member: true and false, the common case, read from the tape at once; anything else by the
// convention.
[[gnu::noinline]] bool BoolOfValue(const JsonReader& reader, const JsonReader& value, std::string_view key, const bool* fallback) {
    if (value.HasNode()) {
        const char type = JsonNode::Tape(value.Words()).TypeAt(value.Words().second);
        if (type == 't') return true;
        if (type == 'f') return false;
    }
    return Convention<bool>(reader, value, key, fallback, "a boolean", ToBool);
}

}  // namespace

// As BoolOfValue: true and false at the next key at once, as Integer; the rest by the hint first.
bool JsonReader::ReadBool(const JsonKey& key, const bool* fallback) const {
    if (const std::size_t at = nextKey; at != 0) {
        const JsonNode::Tape tape(node);
        if (NextKeyIs(tape, at, key)) {
            const char type = tape.TypeAt(at + 1);
            if (type == 't' || type == 'f') {
                lastKey = at;
                nextKey = at + 2;
                return type == 't';
            }
        }
    }
    return HintedBool(key, fallback);
}

[[gnu::noinline]] bool JsonReader::HintedBool(const JsonKey& key, const bool* fallback) const {
    if (present) {
        const JsonNode::Tape tape(node);
        if (const std::size_t at = HintedValue(tape, node.second, lastKey, nextKey, key)) {
            const char type = tape.TypeAt(at);
            if (type == 't' || type == 'f') {
                nextKey = at + 1;
                return type == 't';
            }
            return BoolOfValue(*this, JsonReader(NodeWords{node.first, at}), key.text, fallback);
        }
    }
    return BoolOfValue(*this, Find(key), key.text, fallback);
}
engine::DateTime JsonReader::Date(const JsonKey& key) const {
    return Convention<engine::DateTime>(*this, Find(key), key.text, nullptr, "a date-time", ToDate);
}
engine::DateTime JsonReader::Date(const JsonKey& key, engine::DateTime fallback) const {
    return Convention<engine::DateTime>(*this, Find(key), key.text, &fallback, "a date-time", ToDate);
}

namespace {

// A present member as a text; a null is no text.
[[gnu::flatten]] std::optional<std::string> TextOfMember(const JsonReader& value, std::string_view key) {
    // A JSON text, the common case, is copied from the tape at once.
    const JsonNode::Tape tape(value.Words());
    if (tape.TypeAt(value.Words().second) == '"') return std::string(tape.TextAt(value.Words().second));
    const Element element = ElementOf(value);
    if (element.type() == Type::NULL_VALUE) return std::nullopt;
    std::optional<std::string> text = ToText(element);
    if (!text) JsonReader::Fail(key, Mismatch(element, "a text"));
    return text;
}

}  // namespace

std::optional<std::string> JsonReader::NullableText(const JsonKey& key) const { return TextOfMember(Required(key), key.text); }

namespace {

// A required text member found by a search, or one of another kind than a text.
[[gnu::noinline]] std::string TextOfValue(const JsonReader& value, std::string_view key) {
    const JsonNode::Tape tape(value.Words());
    if (tape.TypeAt(value.Words().second) == '"') return std::string(tape.TextAt(value.Words().second));
    return TextOfMember(value, key).value_or(std::string());
}

}  // namespace

std::string JsonReader::ReadText(const JsonKey& key) const {
    if (const std::size_t at = nextKey; at != 0) {
        const JsonNode::Tape tape(node);
        if (NextKeyIs(tape, at, key) && tape.TypeAt(at + 1) == '"') {
            lastKey = at;
            nextKey = at + 2;
            return std::string(tape.TextAt(at + 1));
        }
    }
    if (present) {
        const JsonNode::Tape tape(node);
        if (const std::size_t at = HintedValue(tape, node.second, lastKey, nextKey, key)) {
            if (tape.TypeAt(at) == '"') {
                nextKey = at + 1;
                return std::string(tape.TextAt(at));
            }
            return TextOfValue(JsonReader(NodeWords{node.first, at}), key.text);
        }
    }
    return TextOfValue(Required(key), key.text);
}

std::optional<std::string> JsonReader::OptionalText(const JsonKey& key) const {
    const JsonReader value = Find(key);
    if (!value.HasNode()) return std::nullopt;
    return TextOfMember(value, key.text);
}

std::string JsonReader::TextOrEmpty(const JsonKey& key) const { return OptionalText(key).value_or(std::string()); }

int64_t JsonReader::ForeignKey(const JsonKey& key) const {
    const JsonReader value = Required(key);
    if (value.IsNull()) return 0;
    return Convention<int64_t>(*this, value, key.text, nullptr, "a 64-bit integer", ToInteger<int64_t>);
}

namespace {

template <class T, class Convert>
std::vector<T> ValuesOf(const JsonReader& list, std::string_view key, std::string_view type, Convert convert) {
    std::vector<T> values;
    values.reserve(list.Size());
    size_t index = 0;
    for (const JsonReader& element : list.Each()) {
        const Element value = ElementOf(element);
        std::optional<T> converted = convert(value);
        if (!converted) JsonReader::Fail(std::string(key) + "[" + std::to_string(index) + "]", Mismatch(value, type));
        values.push_back(std::move(*converted));
        ++index;
    }
    return values;
}

}  // namespace

std::vector<int64_t> JsonReader::LongList(const JsonKey& key) const {
    const JsonReader list = Required(key);
    if (!list.IsArray()) Fail(key.text, "is not an array");
    return ValuesOf<int64_t>(list, key.text, "a 64-bit integer", ToInteger<int64_t>);
}

std::vector<int32_t> JsonReader::IntList(const JsonKey& key) const {
    const JsonReader list = Required(key);
    if (!list.IsArray()) Fail(key.text, "is not an array");
    return ValuesOf<int32_t>(list, key.text, "a 32-bit integer", ToInteger<int32_t>);
}

std::vector<std::string> JsonReader::TextList(const JsonKey& key) const {
    const JsonReader list = Required(key);
    if (!list.IsArray()) Fail(key.text, "is not an array");
    return ValuesOf<std::string>(list, key.text, "a text", [](const Element& element) -> std::optional<std::string> {
        // A null element is the null text, kept as the empty text.
        if (element.type() == Type::NULL_VALUE) return std::string();
        return ToText(element);
    });
}

std::vector<int64_t> JsonReader::OptionalLongList(std::string_view key) const {
    if (!HasArray(key)) return {};
    return LongList(key);
}

// The forgiving reads: the value of its own JSON kind or the fall-back. Integers are cut toward zero and
// narrowed to their low 32 bits, as the server constants expect.
namespace {

// A number beyond 64 bits is of no kind a forgiving read takes.
std::optional<int64_t> ForgivingLong(const Element& value) {
    switch (value.type()) {
        case Type::UINT64:
            return UnsignedToLong(UnsignedOf(value));
        case Type::INT64:
            return SignedOf(value);
        case Type::DOUBLE: {
            const double number = DoubleOf(value);
            if (!std::isfinite(number) || !InLongRange(std::trunc(number))) return std::nullopt;
            return static_cast<int64_t>(number);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

[[gnu::flatten]] int64_t JsonReader::LongOr(std::string_view key, int64_t fallback) const {
    const JsonReader value = Member(key);
    if (!value.HasNode()) return fallback;
    return ForgivingLong(ElementOf(value)).value_or(fallback);
}

[[gnu::flatten]] int32_t JsonReader::IntOr(std::string_view key, int32_t fallback) const {
    const JsonReader value = Member(key);
    if (!value.HasNode()) return fallback;
    const std::optional<int64_t> number = ForgivingLong(ElementOf(value));
    return number ? static_cast<int32_t>(*number) : fallback;
}

bool JsonReader::BoolOr(std::string_view key, bool fallback) const {
    const JsonReader value = Member(key);
    return value.IsBool() ? BoolOf(ElementOf(value)) : fallback;
}

std::string JsonReader::TextOr(std::string_view key, std::string_view fallback) const {
    const std::optional<std::string_view> text = Member(key).TextView();
    return std::string(text.value_or(fallback));
}

engine::DateTime JsonReader::DateOr(std::string_view key, engine::DateTime fallback) const {
    const std::optional<std::string_view> text = Member(key).TextView();
    if (!text) return fallback;
    return engine::DateTime::Parse(*text).value_or(fallback);
}

JsonReader JsonReader::Child(const JsonKey& key) const { return Member(key); }

JsonReader JsonReader::RequiredChild(const JsonKey& key) const {
    JsonReader child = Required(key);
    if (child.IsNull()) Fail(key.text, "is null");
    return child;
}

JsonReader::ElementRange JsonReader::Each() const {
    if (!IsArray()) return ElementRange();
    const JsonNode::Array array = ElementOf(*this).get_array().value_unsafe();
    return ElementRange(JsonNode::ToWords(array.begin()), JsonNode::ToWords(array.end()));
}

std::vector<JsonReader> JsonReader::Elements() const {
    std::vector<JsonReader> elements;
    elements.reserve(Size());
    for (const JsonReader& element : Each()) elements.push_back(element);
    return elements;
}

// An element's reader; an object's first key is where its first lookup looks.
JsonReader JsonReader::ElementRange::ElementReader(const NodeWords& element) {
    JsonReader reader(element);
    if (JsonNode::Tape(element).TypeAt(element.second) == '{') reader.nextKey = element.second + 1;
    return reader;
}

JsonReader::ElementRange::Iterator JsonReader::ElementRange::begin() const {
    Iterator iterator;
    iterator.position = first;
    if (first != last) iterator.current = ElementReader(JsonNode::ToWords(*JsonNode::FromWords<JsonNode::Array::iterator>(first)));
    return iterator;
}

JsonReader::ElementRange::Iterator JsonReader::ElementRange::end() const {
    Iterator iterator;
    iterator.position = last;
    return iterator;
}

[[gnu::flatten]] JsonReader::ElementRange::Iterator& JsonReader::ElementRange::Iterator::operator++() {
    auto element = JsonNode::FromWords<JsonNode::Array::iterator>(position);
    ++element;
    position = JsonNode::ToWords(element);
    // At the end this names the closing bracket, of which only the kind is read.
    current = ElementReader(JsonNode::ToWords(*element));
    return *this;
}

bool JsonReader::AsLong(int64_t& value) const {
    if (!present) return false;
    const std::optional<int64_t> number = ForgivingLong(ElementOf(*this));
    if (number) value = *number;
    return number.has_value();
}

bool JsonReader::AsText(std::string& value) const {
    const std::optional<std::string_view> text = TextView();
    if (!text) return false;
    value = *text;
    return true;
}

bool JsonReader::AsInteger(int64_t& value) const {
    if (!IsInteger()) return false;
    const Element element = ElementOf(*this);
    const std::optional<int64_t> number = element.type() == Type::INT64 ? SignedOf(element) : UnsignedToLong(UnsignedOf(element));
    if (number) value = *number;
    return number.has_value();
}

std::optional<std::string_view> JsonReader::TextView() const {
    if (!IsText()) return std::nullopt;
    return TextOf(ElementOf(*this));
}

std::vector<int64_t> JsonReader::LongListOr(std::string_view key) const {
    std::vector<int64_t> values;
    for (const JsonReader& element : Child(key).Each()) {
        int64_t value = 0;
        if (element.AsLong(value)) values.push_back(value);
    }
    return values;
}

std::vector<int32_t> JsonReader::IntListOr(std::string_view key) const {
    std::vector<int32_t> values;
    for (const int64_t value : LongListOr(key)) values.push_back(static_cast<int32_t>(value));
    return values;
}

std::vector<std::string> JsonReader::TextListOr(std::string_view key) const {
    std::vector<std::string> values;
    for (const JsonReader& element : Child(key).Each()) {
        std::string value;
        if (element.AsText(value)) values.push_back(std::move(value));
    }
    return values;
}

}  // namespace Tonvale::Models
