#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/json/ValueBounds.h"

namespace Tonvale::Models {

// A record that could not be built from its JSON node. Every constructor from a JSON node throws it at the
// first key that breaks its read; the record is never half-built. `Path` names the key, with the nested
// records and list elements it sits in ("items[2].key"). Whoever turns a reply into records catches it
// at the reply's edge (see TryRead), reports the reply as failed and still runs the caller's callback.
class RecordReadError : public std::runtime_error {
public:
    RecordReadError(std::string path, std::string reason);
    const std::string& Path() const { return path; }
    const std::string& Reason() const { return reason; }
    // The same failure seen from the record that holds the failed key: `prefix` goes in front of the path.
    RecordReadError Within(std::string_view prefix) const;

private:
    std::string path;
    std::string reason;
};

// A key to look up, with its length and first eight bytes as one word (the bytes past a shorter key's end
// zero) and the mask of those bytes. The reads make it inline where they name their key, so a literal
// key's word is known when the program is built.
struct JsonKey {
    [[gnu::always_inline]] explicit constexpr JsonKey(std::string_view text)
        : text(text), head(HeadWord(text)), mask(text.size() >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * text.size())) - 1) {}

    std::string_view text;
    std::uint64_t head;
    std::uint64_t mask;

    // The first min(size, 8) bytes as a word, read without passing their end.
    [[gnu::always_inline]] static constexpr std::uint64_t HeadWord(std::string_view text) {
        const char* bytes = text.data();
        const std::size_t size = text.size();
        if (std::is_constant_evaluated()) {
            std::uint64_t word = 0;
            for (std::size_t i = 0; i < size && i < 8; ++i) word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
            return word;
        }
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i); };
        const auto half = [&](std::size_t from) {
            std::uint32_t value = 0;
            std::memcpy(&value, bytes + from, sizeof value);
            return std::uint64_t{value};
        };
        if (size >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, sizeof word);
            return word;
        }
        if (size >= 4) return half(0) | half(size - 4) << (8 * (size - 4));
        if (size == 0) return 0;
        return byte(0) | byte(size / 2) | byte(size - 1);
    }
};

// Reads the members of one JSON node by the record conventions. The node belongs to a parsed document
// (JsonDocument, or a reply's), which must outlive the reader.
//
// Convention reads (the plain names) throw RecordReadError where the conventions fail a record:
// - a required read (`Long(key)`) fails on an absent key or a JSON null; a required text gives the empty
//   text for a null (`NullableText` tells the null text apart);
// - an optional read (`Long(key, fallback)`) gives the fall-back for an absent key and fails on a null;
// - integers take a fitting JSON integer, a number with a fraction rounded half to even, true/false as
//   1/0, or a text holding an integer; one that does not fit the width fails. Floats take any number or
//   a text holding one; booleans take true/false, a number (non-zero is true) or "true"/"false" in any
//   case; texts take a text or a number's plain decimal text; dates take an ISO 8601 text and are kept in
//   UTC; enumerations are integers of their width, kept even when they name no member.
//
// Forgiving reads (the names ending in "Or") never throw: an absent key, a null or a value of another
// kind gives the fall-back. They serve the server constants, whose members have their own defaults.
//
// Keys are looked up from the member after the one found last, so a record that reads its keys in the
// server's order finds each at once. An object that names a key twice gives one of its values.
class JsonReader {
public:
    class ElementRange;

    // A reader of nothing: convention reads fail, forgiving reads give their fall-back.
    JsonReader() = default;

    // Whether this reads a node at all (a JSON null is a node).
    bool HasNode() const { return present; }
    bool IsObject() const;
    bool IsArray() const;
    bool IsNull() const;
    bool IsText() const;
    bool IsBool() const;
    // A number written without a fraction or exponent.
    bool IsInteger() const;
    // The members of an object or the elements of an array; 0 for anything else.
    std::size_t Size() const;
    // The key is there, whatever its value, also a null.
    bool Contains(std::string_view key) const { return Contains(JsonKey(key)); }
    // The keys of an object's members in the text's order, valid while the document lives; none for
    // anything else.
    std::vector<std::string_view> Keys() const;
    // The key is there and not null.
    bool Has(std::string_view key) const { return Has(JsonKey(key)); }
    bool HasObject(std::string_view key) const { return HasObject(JsonKey(key)); }
    bool HasArray(std::string_view key) const { return HasArray(JsonKey(key)); }
    bool HasText(std::string_view key) const { return HasText(JsonKey(key)); }

    // Convention reads: required (no fall-back) and optional (with one).
    int64_t Long(std::string_view key) const { return Integer<int64_t>(JsonKey(key), nullptr); }
    int64_t Long(std::string_view key, int64_t fallback) const { return Integer<int64_t>(JsonKey(key), &fallback); }
    int32_t Int(std::string_view key) const { return Integer<int32_t>(JsonKey(key), nullptr); }
    int32_t Int(std::string_view key, int32_t fallback) const { return Integer<int32_t>(JsonKey(key), &fallback); }
    // With a key made once, for keys read from a table.
    int32_t Int(const JsonKey& key) const { return Integer<int32_t>(key, nullptr); }
    uint8_t Byte(std::string_view key) const { return Integer<uint8_t>(JsonKey(key), nullptr); }
    uint8_t Byte(std::string_view key, uint8_t fallback) const { return Integer<uint8_t>(JsonKey(key), &fallback); }
    float Float(std::string_view key) const { return Float(JsonKey(key)); }
    float Float(std::string_view key, float fallback) const { return Float(JsonKey(key), fallback); }
    double Double(std::string_view key) const { return Double(JsonKey(key)); }
    double Double(std::string_view key, double fallback) const { return Double(JsonKey(key), fallback); }
    bool Bool(std::string_view key) const { return ReadBool(JsonKey(key), nullptr); }
    bool Bool(std::string_view key, bool fallback) const { return ReadBool(JsonKey(key), &fallback); }
    // A flag sent as an integer: set only when the number is exactly 1.
    bool Flag(std::string_view key) const { return Int(key) == 1; }
    // A null gives the empty text.
    std::string Text(std::string_view key) const { return ReadText(JsonKey(key)); }
    // A null gives no text.
    std::optional<std::string> NullableText(std::string_view key) const { return NullableText(JsonKey(key)); }
    // An absent key or a null gives no text.
    std::optional<std::string> OptionalText(std::string_view key) const { return OptionalText(JsonKey(key)); }
    // An absent key or a null gives the empty text.
    std::string TextOrEmpty(std::string_view key) const { return TextOrEmpty(JsonKey(key)); }
    engine::DateTime Date(std::string_view key) const { return Date(JsonKey(key)); }
    engine::DateTime Date(std::string_view key, engine::DateTime fallback) const { return Date(JsonKey(key), fallback); }
    // A reference to another record that may be null: a null is 0 (no record), an absent key fails.
    int64_t ForeignKey(std::string_view key) const { return ForeignKey(JsonKey(key)); }

    // Bounded reads: an integer of T's width (int64_t or int32_t) read as Long and Int read it, then held to
    // what its field can mean (ValueBounds.h); a value outside fails the record.
    // - Amount: an amount held, won, drawn or given, 0 to LargestShownAmount;
    // - AmountChange: a gain or a loss, within LargestShownAmount either way;
    // - Price, Count, Id: 0 or more (an id of 0 names no record where its key says so).
    template <class T = int64_t>
    T Amount(std::string_view key) const { return Bounded<T>(JsonKey(key), nullptr, AmountRange); }
    template <class T = int64_t>
    T Amount(std::string_view key, std::type_identity_t<T> fallback) const { return Bounded<T>(JsonKey(key), &fallback, AmountRange); }
    template <class T = int64_t>
    T AmountChange(std::string_view key) const { return Bounded<T>(JsonKey(key), nullptr, AmountChangeRange); }
    template <class T = int64_t>
    T AmountChange(std::string_view key, std::type_identity_t<T> fallback) const {
        return Bounded<T>(JsonKey(key), &fallback, AmountChangeRange);
    }
    template <class T = int64_t>
    T Price(std::string_view key) const { return Bounded<T>(JsonKey(key), nullptr, PriceRange); }
    template <class T = int64_t>
    T Count(std::string_view key) const { return Bounded<T>(JsonKey(key), nullptr, CountRange); }
    template <class T = int64_t>
    T Count(std::string_view key, std::type_identity_t<T> fallback) const { return Bounded<T>(JsonKey(key), &fallback, CountRange); }
    template <class T = int64_t>
    T Id(std::string_view key) const { return Bounded<T>(JsonKey(key), nullptr, IdRange); }
    template <class T = int64_t>
    T Id(std::string_view key, std::type_identity_t<T> fallback) const { return Bounded<T>(JsonKey(key), &fallback, IdRange); }
    // `value`, read under `key` by a read of its own, held to `range` as the bounded reads hold theirs.
    static int64_t Within(std::string_view key, int64_t value, const ValueRange& range) {
        if (value < range.least || value > range.most) [[unlikely]] OutOfRange(key, value, range);
        return value;
    }
    // Texts held to a length: a message of at most LongestMessageBytes, a description of at most
    // LongestDescriptionBytes; a longer one fails the record. Otherwise as Text and TextOrEmpty.
    std::string MessageText(std::string_view key) const { return Within(key, Text(key), MessageLength); }
    std::string DescriptionText(std::string_view key) const { return Within(key, Text(key), DescriptionLength); }
    std::string DescriptionTextOrEmpty(std::string_view key) const { return Within(key, TextOrEmpty(key), DescriptionLength); }
    static std::string Within(std::string_view key, std::string text, const TextLength& length) {
        if (text.size() > length.longest) [[unlikely]] TooLong(key, text.size(), length);
        return text;
    }

    // Enumerations travel as integers of the enumeration's width; a number that names no member stays.
    template <class E>
    E Enum(std::string_view key) const {
        return static_cast<E>(Integer<std::underlying_type_t<E>>(JsonKey(key), nullptr));
    }
    template <class E>
    E Enum(std::string_view key, E fallback) const {
        const auto value = static_cast<std::underlying_type_t<E>>(fallback);
        return static_cast<E>(Integer<std::underlying_type_t<E>>(JsonKey(key), &value));
    }
    // An 8-bit enumeration whose integer keeps only its low 8 bits.
    template <class E>
    E EnumLowBits(std::string_view key) const {
        static_assert(sizeof(E) == 1);
        return static_cast<E>(static_cast<uint8_t>(static_cast<uint64_t>(Long(key)) & 0xFFu));
    }

    // Value lists: the key must hold an array; each element converts like a member, or the record fails.
    std::vector<int64_t> LongList(std::string_view key) const { return LongList(JsonKey(key)); }
    std::vector<int32_t> IntList(std::string_view key) const { return IntList(JsonKey(key)); }
    std::vector<std::string> TextList(std::string_view key) const { return TextList(JsonKey(key)); }
    // An absent key, a null or a value that is not an array gives an empty list.
    std::vector<int64_t> OptionalLongList(std::string_view key) const;

    // A nested record: the key must hold a value other than null, handed to T's constructor.
    template <class T>
    T Record(std::string_view key) const {
        return Nested<T>(key, RequiredChild(key));
    }
    // As Record, but an absent key gives no record.
    template <class T>
    std::optional<T> OptionalRecord(std::string_view key) const {
        const JsonReader child = Raw(key);
        if (!child.HasNode()) return std::nullopt;
        if (child.IsNull()) Fail(key, "is null");
        return Nested<T>(key, child);
    }
    // Record lists: required (the key must hold an array), optional (anything but an array is an empty
    // list) and present (the key must be there; anything but an array is an empty list).
    template <class T>
    std::vector<T> Records(std::string_view key) const {
        const JsonReader child = Required(key);
        if (!child.IsArray()) Fail(key, "is not an array");
        return child.RecordsOf<T>(key);
    }
    template <class T>
    std::vector<T> OptionalRecords(std::string_view key) const {
        return Child(key).template RecordsOf<T>(key);
    }
    template <class T>
    std::vector<T> PresentRecords(std::string_view key) const {
        return Required(key).template RecordsOf<T>(key);
    }
    // As Records, for a list that holds at most `most` records: a longer one fails before any is read.
    template <class T>
    std::vector<T> RecordsUpTo(std::string_view key, std::size_t most) const {
        const JsonReader child = Required(key);
        if (!child.IsArray()) Fail(key, "is not an array");
        if (child.Size() > most) TooMany(key, child.Size(), most);
        return child.RecordsOf<T>(key);
    }
    // One record per element when this node is an array, else none; `path` names the node in failures.
    template <class T>
    std::vector<T> RecordsOf(std::string_view path = {}) const;

    // Forgiving reads.
    int32_t IntOr(std::string_view key, int32_t fallback = 0) const;
    int64_t LongOr(std::string_view key, int64_t fallback = 0) const;
    bool BoolOr(std::string_view key, bool fallback = false) const;
    std::string TextOr(std::string_view key, std::string_view fallback = {}) const;
    engine::DateTime DateOr(std::string_view key, engine::DateTime fallback = engine::DateTime()) const;
    // Arrays of values with the elements of the wrong kind left out; no array gives none.
    std::vector<int32_t> IntListOr(std::string_view key) const;
    std::vector<int64_t> LongListOr(std::string_view key) const;
    std::vector<std::string> TextListOr(std::string_view key) const;

    // The member as a reader; a reader of nothing when it is absent or null.
    JsonReader Child(std::string_view key) const { return Child(JsonKey(key)); }
    // The member as it is, also a null; a reader of nothing when the key is absent or the node is no object.
    JsonReader Raw(std::string_view key) const { return Find(JsonKey(key)); }
    JsonReader Raw(const JsonKey& key) const { return Find(key); }
    // The member as a reader; an absent key or a null fails.
    JsonReader RequiredChild(std::string_view key) const { return RequiredChild(JsonKey(key)); }
    // Runs `read`; a failure inside it names its key below `path`.
    template <class Read>
    static auto Scoped(std::string_view path, Read&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const RecordReadError& error) {
            throw error.Within(path);
        }
    }
    // The elements of this node when it is an array, else none.
    std::vector<JsonReader> Elements() const;
    // The elements of the member when it is an array, else none.
    std::vector<JsonReader> Elements(std::string_view key) const { return Child(key).Elements(); }
    // The elements of this node when it is an array, else none, read in place: no list is made.
    ElementRange Each() const;

    // The node's own value (for elements of an array) by the forgiving rules.
    bool AsLong(int64_t& value) const;
    bool AsText(std::string& value) const;
    // The node's own value when it is a JSON integer that fits 64 bits.
    bool AsInteger(int64_t& value) const;
    // The node's own text when it is a text; valid while the document lives.
    std::optional<std::string_view> TextView() const;

    // Throws the failure of `key`.
    [[noreturn]] static void Fail(std::string_view key, std::string_view reason);
    // Throws the failure of a value outside its range, a text past its length, a list past its size.
    [[noreturn]] static void OutOfRange(std::string_view key, int64_t value, const ValueRange& range);
    [[noreturn]] static void TooLong(std::string_view key, std::size_t bytes, const TextLength& length);
    [[noreturn]] static void TooMany(std::string_view key, std::size_t elements, std::size_t most);

    // A parsed node as the parser gives it, kept as its two machine words so this header needs no
    // parser; made and read only where the parser is built (JsonNode.h).
    struct NodeWords {
        std::uintptr_t first = 0;
        std::size_t second = 0;
        bool operator==(const NodeWords&) const = default;
    };
    explicit JsonReader(const NodeWords& node) : node(node), present(true) {}
    const NodeWords& Words() const { return node; }

private:
    template <class T>
    static T Nested(std::string_view path, const JsonReader& child) {
        return Scoped(path, [&] { return T(child); });
    }
    static std::string ElementPath(std::string_view path, size_t index);

    JsonReader Find(const JsonKey& key) const;
    // The reads above with their key made where they name it.
    bool Contains(const JsonKey& key) const;
    bool Has(const JsonKey& key) const;
    bool HasObject(const JsonKey& key) const;
    bool HasArray(const JsonKey& key) const;
    bool HasText(const JsonKey& key) const;
    float Float(const JsonKey& key) const;
    float Float(const JsonKey& key, float fallback) const;
    double Double(const JsonKey& key) const;
    double Double(const JsonKey& key, double fallback) const;
    std::optional<std::string> NullableText(const JsonKey& key) const;
    std::optional<std::string> OptionalText(const JsonKey& key) const;
    std::string TextOrEmpty(const JsonKey& key) const;
    engine::DateTime Date(const JsonKey& key) const;
    engine::DateTime Date(const JsonKey& key, engine::DateTime fallback) const;
    int64_t ForeignKey(const JsonKey& key) const;
    std::vector<int64_t> LongList(const JsonKey& key) const;
    std::vector<int32_t> IntList(const JsonKey& key) const;
    std::vector<std::string> TextList(const JsonKey& key) const;
    JsonReader Child(const JsonKey& key) const;
    JsonReader RequiredChild(const JsonKey& key) const;
    JsonReader Member(const JsonKey& key) const;
    JsonReader Required(const JsonKey& key) const;
    bool ReadBool(const JsonKey& key, const bool* fallback) const;
    bool HintedBool(const JsonKey& key, const bool* fallback) const;
    std::string ReadText(const JsonKey& key) const;
    // Raw's search past the member after the one found last; `end` is the object's closing bracket.
    JsonReader Search(const JsonKey& key, std::size_t end) const;
    // The member whose key is at `key`, remembered as the one found last.
    JsonReader FoundAt(std::size_t key) const;
    // The member when it is there and not null; a reader of nothing otherwise.
    JsonReader Member(std::string_view key) const { return Member(JsonKey(key)); }
    // The member as a reader; fails when the key is absent (a null is kept).
    JsonReader Required(std::string_view key) const { return Required(JsonKey(key)); }
    // The member converted to T; an absent key gives *fallback, or fails without one.
    template <class T>
    T Integer(const JsonKey& key, const T* fallback) const;
    template <class T>
    T HintedInteger(const JsonKey& key, const T* fallback) const;
    template <class T>
    T Bounded(const JsonKey& key, const T* fallback, const ValueRange& range) const {
        return static_cast<T>(Within(key.text, Integer<T>(key, fallback), range));
    }

    NodeWords node{};
    // Where the key of the member found last lies in the document, 0 before the first: the next key
    // lookup starts after it.
    mutable std::size_t lastKey = 0;
    // Where the key after that member lies, set by the read that found it, so the next lookup checks that
    // place at once; 0 when it is worked out from lastKey.
    mutable std::size_t nextKey = 0;
    bool present = false;
};

// The elements of an array in order, each a reader; advancing costs no allocation.
class JsonReader::ElementRange {
public:
    class Iterator {
    public:
        const JsonReader& operator*() const { return current; }
        const JsonReader* operator->() const { return &current; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return position == other.position; }

    private:
        friend class ElementRange;
        JsonReader current;
        NodeWords position{};
    };

    ElementRange() = default;
    ElementRange(const NodeWords& first, const NodeWords& last) : first(first), last(last) {}
    Iterator begin() const;
    Iterator end() const;

private:
    static JsonReader ElementReader(const NodeWords& element);

    NodeWords first{};
    NodeWords last{};
};

template <class T>
std::vector<T> JsonReader::RecordsOf(std::string_view path) const {
    std::vector<T> records;
    if (!IsArray()) return records;
    records.reserve(Size());
    std::size_t index = 0;
    for (const JsonReader& element : Each()) {
        try {
            records.emplace_back(element);
        } catch (const RecordReadError& error) {
            // The path is built only for the failure.
            throw error.Within(ElementPath(path, index));
        }
        ++index;
    }
    return records;
}

// Builds a record from a node, or gives the failure as a message instead of throwing.
template <class T>
std::optional<T> TryRead(const JsonReader& node, std::string* error = nullptr) {
    try {
        return T(node);
    } catch (const RecordReadError& failure) {
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace Tonvale::Models
