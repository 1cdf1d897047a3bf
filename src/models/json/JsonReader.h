#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/DateTime.h"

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

// Reads the members of one JSON node by the record conventions. The node must outlive the reader.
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
class JsonReader {
public:
    // A reader of nothing: convention reads fail, forgiving reads give their fall-back.
    JsonReader() = default;
    explicit JsonReader(const nlohmann::json& node) : node(&node) {}

    bool IsObject() const;
    bool IsArray() const;
    // The key is there, whatever its value, also a null.
    bool Contains(std::string_view key) const;
    // The key is there and not null.
    bool Has(std::string_view key) const;
    bool HasObject(std::string_view key) const;
    bool HasArray(std::string_view key) const;
    bool HasText(std::string_view key) const;

    // Convention reads: required (no fall-back) and optional (with one).
    int64_t Long(std::string_view key) const;
    int64_t Long(std::string_view key, int64_t fallback) const;
    int32_t Int(std::string_view key) const;
    int32_t Int(std::string_view key, int32_t fallback) const;
    uint8_t Byte(std::string_view key) const;
    uint8_t Byte(std::string_view key, uint8_t fallback) const;
    float Float(std::string_view key) const;
    float Float(std::string_view key, float fallback) const;
    double Double(std::string_view key) const;
    double Double(std::string_view key, double fallback) const;
    bool Bool(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback) const;
    // A flag sent as an integer: set only when the number is exactly 1.
    bool Flag(std::string_view key) const { return Int(key) == 1; }
    // A null gives the empty text.
    std::string Text(std::string_view key) const;
    // A null gives no text.
    std::optional<std::string> NullableText(std::string_view key) const;
    // An absent key or a null gives no text.
    std::optional<std::string> OptionalText(std::string_view key) const;
    // An absent key or a null gives the empty text.
    std::string TextOrEmpty(std::string_view key) const;
    engine::DateTime Date(std::string_view key) const;
    engine::DateTime Date(std::string_view key, engine::DateTime fallback) const;
    // A reference to another record that may be null: a null is 0 (no record), an absent key fails.
    int64_t ForeignKey(std::string_view key) const;

    // Enumerations travel as integers of the enumeration's width; a number that names no member stays.
    template <class E>
    E Enum(std::string_view key) const {
        return static_cast<E>(Integer<std::underlying_type_t<E>>(key, nullptr));
    }
    template <class E>
    E Enum(std::string_view key, E fallback) const {
        const auto value = static_cast<std::underlying_type_t<E>>(fallback);
        return static_cast<E>(Integer<std::underlying_type_t<E>>(key, &value));
    }
    // An 8-bit enumeration whose integer keeps only its low 8 bits.
    template <class E>
    E EnumLowBits(std::string_view key) const {
        static_assert(sizeof(E) == 1);
        return static_cast<E>(static_cast<uint8_t>(static_cast<uint64_t>(Long(key)) & 0xFFu));
    }

    // Value lists: the key must hold an array; each element converts like a member, or the record fails.
    std::vector<int64_t> LongList(std::string_view key) const;
    std::vector<int32_t> IntList(std::string_view key) const;
    std::vector<std::string> TextList(std::string_view key) const;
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
        if (!Contains(key)) return std::nullopt;
        return Record<T>(key);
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
    // One record per element when this node is an array, else none; `path` names the node in failures.
    template <class T>
    std::vector<T> RecordsOf(std::string_view path = {}) const {
        std::vector<T> records;
        if (!IsArray()) return records;
        const std::vector<JsonReader> elements = Elements();
        records.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) records.push_back(Nested<T>(ElementPath(path, i), elements[i]));
        return records;
    }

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
    JsonReader Child(std::string_view key) const;
    // The member as a reader; an absent key or a null fails.
    JsonReader RequiredChild(std::string_view key) const;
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

    // The node's own value (for elements of an array) by the forgiving rules.
    bool AsLong(int64_t& value) const;
    bool AsText(std::string& value) const;

    const nlohmann::json* Node() const { return node; }

    // Throws the failure of `key`.
    [[noreturn]] static void Fail(std::string_view key, std::string_view reason);

private:
    template <class T>
    static T Nested(std::string_view path, const JsonReader& child) {
        return Scoped(path, [&] { return T(child); });
    }
    static std::string ElementPath(std::string_view path, size_t index);

    // The member when it is there and not null.
    const nlohmann::json* Member(std::string_view key) const;
    // The member including a null; none when the key is absent or the node is no object.
    const nlohmann::json* Raw(std::string_view key) const;
    // The member as a reader; fails when the key is absent (a null is kept).
    JsonReader Required(std::string_view key) const;
    // The member converted to T; an absent key gives *fallback, or fails without one.
    template <class T>
    T Integer(std::string_view key, const T* fallback) const;

    const nlohmann::json* node = nullptr;
};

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
