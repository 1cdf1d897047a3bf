#include "models/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "platform/JsonText.h"

namespace Tonvale::Models {

namespace {

using Json = nlohmann::json;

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

// The conversion rules, each giving no value where the value does not convert to the field's type.

// Whether a number read as a double lies inside the 64-bit range. -2^63 itself is left out: the parser
// reads -9223372036854775808 as an integer, so a double of that value is a text beyond the range
// (-9223372036854775809 rounds to it) or one that cannot be told apart from such a text.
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
std::optional<int64_t> ToLong(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer:
            return value.get<int64_t>();
        case Json::value_t::number_unsigned:
            return UnsignedToLong(value.get<uint64_t>());
        case Json::value_t::number_float:
            return RoundedToLong(value.get<double>());
        case Json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (const auto integer = ParseInteger(text)) return integer;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

template <class T>
std::optional<T> ToInteger(const Json& value) {
    const std::optional<int64_t> number = ToLong(value);
    if (!number) return std::nullopt;
    if (*number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (std::numeric_limits<T>::max() <= std::numeric_limits<int64_t>::max() &&
         *number > static_cast<int64_t>(std::numeric_limits<T>::max())))
        return std::nullopt;
    return static_cast<T>(*number);
}

std::optional<double> ToDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return ParseNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

// Narrowed from 64 bits; beyond the float range it is the infinity of its sign, as the hardware gives it.
std::optional<float> ToFloat(const Json& value) {
    const std::optional<double> number = ToDouble(value);
    if (!number) return std::nullopt;
    constexpr double max = std::numeric_limits<float>::max();
    if (*number > max) return std::numeric_limits<float>::infinity();
    if (*number < -max) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(*number);
}

std::optional<bool> ToBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string()) {
        const std::string_view text = Trimmed(value.get_ref<const std::string&>());
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::number_integer:
            return engine::ToString(value.get<int64_t>());
        case Json::value_t::number_unsigned:
            return engine::ToString(value.get<uint64_t>());
        case Json::value_t::number_float:
            return engine::ToString(value.get<double>());
        default:
            return std::nullopt;
    }
}

// Dates are kept in UTC: a text with an offset becomes the same instant in UTC, one without a zone is
// taken as UTC.
std::optional<engine::DateTime> ToDate(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto parsed = engine::DateTime::ParseIso8601(value.get_ref<const std::string&>());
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

// Why a value did not convert, for the failure's message: the start of the value only, since a reply may
// put megabytes or thousands of nested arrays where a number belongs.
constexpr std::size_t MismatchExcerptBytes = 80;

std::string Mismatch(const Json& value, std::string_view type) {
    return "holds " + platform::JsonText::Excerpt(value, MismatchExcerptBytes) + ", not " + std::string(type);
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

void JsonReader::Fail(std::string_view key, std::string_view reason) {
    throw RecordReadError(std::string(key), std::string(reason));
}

std::string JsonReader::ElementPath(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

bool JsonReader::IsObject() const { return node != nullptr && node->is_object(); }
bool JsonReader::IsArray() const { return node != nullptr && node->is_array(); }

bool JsonReader::Contains(std::string_view key) const { return IsObject() && node->find(key) != node->end(); }

const Json* JsonReader::Member(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = node->find(key);
    if (found == node->end() || found->is_null()) return nullptr;
    return &*found;
}

bool JsonReader::Has(std::string_view key) const { return Member(key) != nullptr; }

bool JsonReader::HasObject(std::string_view key) const {
    const Json* value = Member(key);
    return value != nullptr && value->is_object();
}

bool JsonReader::HasArray(std::string_view key) const {
    const Json* value = Member(key);
    return value != nullptr && value->is_array();
}

bool JsonReader::HasText(std::string_view key) const {
    const Json* value = Member(key);
    return value != nullptr && value->is_string();
}

// The member including a null; none when the key is absent or the node is no object.
const Json* JsonReader::Raw(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = node->find(key);
    return found == node->end() ? nullptr : &*found;
}

namespace {

// The one shape of every convention read of a single value: an absent key gives the fall-back or fails,
// a null fails, anything else converts or fails.
template <class T, class Convert>
T ReadValue(const JsonReader& reader, std::string_view key, const Json* value, const T* fallback, std::string_view type,
            Convert convert) {
    if (value == nullptr) {
        if (fallback != nullptr) return *fallback;
        JsonReader::Fail(key, reader.Node() == nullptr ? "the record has no JSON node"
                              : reader.IsObject()     ? "is missing"
                                                      : "the record's node is not an object");
    }
    if (value->is_null()) JsonReader::Fail(key, "is null, not " + std::string(type));
    std::optional<T> converted = convert(*value);
    if (!converted) JsonReader::Fail(key, Mismatch(*value, type));
    return std::move(*converted);
}

}  // namespace

JsonReader JsonReader::Required(std::string_view key) const {
    const Json* value = Raw(key);
    if (value == nullptr) {
        Fail(key, node == nullptr ? "the record has no JSON node" : IsObject() ? "is missing" : "the record's node is not an object");
    }
    return JsonReader(*value);
}

template <class T>
T JsonReader::Integer(std::string_view key, const T* fallback) const {
    return ReadValue<T>(*this, key, Raw(key), fallback, sizeof(T) == 8 ? "a 64-bit integer" : sizeof(T) == 4 ? "a 32-bit integer"
                                                                                          : "a small integer",
                        [](const Json& value) { return ToInteger<T>(value); });
}

template int8_t JsonReader::Integer<int8_t>(std::string_view, const int8_t*) const;
template uint8_t JsonReader::Integer<uint8_t>(std::string_view, const uint8_t*) const;
template int16_t JsonReader::Integer<int16_t>(std::string_view, const int16_t*) const;
template uint16_t JsonReader::Integer<uint16_t>(std::string_view, const uint16_t*) const;
template int32_t JsonReader::Integer<int32_t>(std::string_view, const int32_t*) const;
template uint32_t JsonReader::Integer<uint32_t>(std::string_view, const uint32_t*) const;
template int64_t JsonReader::Integer<int64_t>(std::string_view, const int64_t*) const;

int64_t JsonReader::Long(std::string_view key) const { return Integer<int64_t>(key, nullptr); }
int64_t JsonReader::Long(std::string_view key, int64_t fallback) const { return Integer<int64_t>(key, &fallback); }
int32_t JsonReader::Int(std::string_view key) const { return Integer<int32_t>(key, nullptr); }
int32_t JsonReader::Int(std::string_view key, int32_t fallback) const { return Integer<int32_t>(key, &fallback); }
uint8_t JsonReader::Byte(std::string_view key) const { return Integer<uint8_t>(key, nullptr); }
uint8_t JsonReader::Byte(std::string_view key, uint8_t fallback) const { return Integer<uint8_t>(key, &fallback); }

float JsonReader::Float(std::string_view key) const { return ReadValue<float>(*this, key, Raw(key), nullptr, "a number", ToFloat); }
float JsonReader::Float(std::string_view key, float fallback) const {
    return ReadValue<float>(*this, key, Raw(key), &fallback, "a number", ToFloat);
}
double JsonReader::Double(std::string_view key) const {
    return ReadValue<double>(*this, key, Raw(key), nullptr, "a number", ToDouble);
}
double JsonReader::Double(std::string_view key, double fallback) const {
    return ReadValue<double>(*this, key, Raw(key), &fallback, "a number", ToDouble);
}
bool JsonReader::Bool(std::string_view key) const { return ReadValue<bool>(*this, key, Raw(key), nullptr, "a boolean", ToBool); }
bool JsonReader::Bool(std::string_view key, bool fallback) const {
    return ReadValue<bool>(*this, key, Raw(key), &fallback, "a boolean", ToBool);
}
engine::DateTime JsonReader::Date(std::string_view key) const {
    return ReadValue<engine::DateTime>(*this, key, Raw(key), nullptr, "a date-time", ToDate);
}
engine::DateTime JsonReader::Date(std::string_view key, engine::DateTime fallback) const {
    return ReadValue<engine::DateTime>(*this, key, Raw(key), &fallback, "a date-time", ToDate);
}

std::optional<std::string> JsonReader::NullableText(std::string_view key) const {
    const JsonReader value = Required(key);
    if (value.node->is_null()) return std::nullopt;
    std::optional<std::string> text = ToText(*value.node);
    if (!text) Fail(key, Mismatch(*value.node, "a text"));
    return text;
}

std::string JsonReader::Text(std::string_view key) const { return NullableText(key).value_or(std::string()); }

std::optional<std::string> JsonReader::OptionalText(std::string_view key) const {
    if (!Contains(key)) return std::nullopt;
    return NullableText(key);
}

std::string JsonReader::TextOrEmpty(std::string_view key) const { return OptionalText(key).value_or(std::string()); }

int64_t JsonReader::ForeignKey(std::string_view key) const {
    const JsonReader value = Required(key);
    if (value.node->is_null()) return 0;
    return Long(key);
}

namespace {

template <class T, class Convert>
std::vector<T> ValuesOf(const JsonReader& list, std::string_view key, std::string_view type, Convert convert) {
    std::vector<T> values;
    values.reserve(list.Node()->size());
    size_t index = 0;
    for (const Json& element : *list.Node()) {
        std::optional<T> value = convert(element);
        if (!value) JsonReader::Fail(std::string(key) + "[" + std::to_string(index) + "]", Mismatch(element, type));
        values.push_back(std::move(*value));
        ++index;
    }
    return values;
}

}  // namespace

std::vector<int64_t> JsonReader::LongList(std::string_view key) const {
    const JsonReader list = Required(key);
    if (!list.IsArray()) Fail(key, "is not an array");
    return ValuesOf<int64_t>(list, key, "a 64-bit integer", ToInteger<int64_t>);
}

std::vector<int32_t> JsonReader::IntList(std::string_view key) const {
    const JsonReader list = Required(key);
    if (!list.IsArray()) Fail(key, "is not an array");
    return ValuesOf<int32_t>(list, key, "a 32-bit integer", ToInteger<int32_t>);
}

std::vector<std::string> JsonReader::TextList(std::string_view key) const {
    const JsonReader list = Required(key);
    if (!list.IsArray()) Fail(key, "is not an array");
    return ValuesOf<std::string>(list, key, "a text", [](const Json& element) -> std::optional<std::string> {
        // A null element is the null text, kept as the empty text.
        if (element.is_null()) return std::string();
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
std::optional<int64_t> ForgivingLong(const Json& value) {
    if (value.is_number_unsigned()) return UnsignedToLong(value.get<uint64_t>());
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || !InLongRange(std::trunc(number))) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    return std::nullopt;
}

}  // namespace

int64_t JsonReader::LongOr(std::string_view key, int64_t fallback) const {
    const Json* value = Member(key);
    if (value == nullptr) return fallback;
    return ForgivingLong(*value).value_or(fallback);
}

int32_t JsonReader::IntOr(std::string_view key, int32_t fallback) const {
    const Json* value = Member(key);
    if (value == nullptr) return fallback;
    const std::optional<int64_t> number = ForgivingLong(*value);
    return number ? static_cast<int32_t>(*number) : fallback;
}

bool JsonReader::BoolOr(std::string_view key, bool fallback) const {
    const Json* value = Member(key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string JsonReader::TextOr(std::string_view key, std::string_view fallback) const {
    const Json* value = Member(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

engine::DateTime JsonReader::DateOr(std::string_view key, engine::DateTime fallback) const {
    const Json* value = Member(key);
    if (value == nullptr || !value->is_string()) return fallback;
    return engine::DateTime::ParseIso8601(value->get_ref<const std::string&>()).value_or(fallback);
}

JsonReader JsonReader::Child(std::string_view key) const {
    const Json* value = Member(key);
    return value != nullptr ? JsonReader(*value) : JsonReader();
}

JsonReader JsonReader::RequiredChild(std::string_view key) const {
    const JsonReader child = Required(key);
    if (child.node->is_null()) Fail(key, "is null");
    return child;
}

std::vector<JsonReader> JsonReader::Elements() const {
    std::vector<JsonReader> elements;
    if (!IsArray()) return elements;
    elements.reserve(node->size());
    for (const Json& element : *node) elements.emplace_back(element);
    return elements;
}

bool JsonReader::AsLong(int64_t& value) const {
    if (node == nullptr) return false;
    const std::optional<int64_t> number = ForgivingLong(*node);
    if (number) value = *number;
    return number.has_value();
}

bool JsonReader::AsText(std::string& value) const {
    if (node == nullptr || !node->is_string()) return false;
    value = node->get<std::string>();
    return true;
}

std::vector<int64_t> JsonReader::LongListOr(std::string_view key) const {
    std::vector<int64_t> values;
    for (const JsonReader& element : Elements(key)) {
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
    for (const JsonReader& element : Elements(key)) {
        std::string value;
        if (element.AsText(value)) values.push_back(std::move(value));
    }
    return values;
}

}  // namespace Tonvale::Models
