/*
 * Builds a JSON object by appending to one string that starts as "{". Each member method calls Key
 * for the comma and the quoted name, appends its value and returns the writer for chaining;
 * ToString closes a copy. Names are not checked for duplicates, and Raw and Array insert their
 * input as it stands, so it must already be valid JSON.
 */
#include "models/json/BodyJsonWriter.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/Logger.h"

namespace Tonvale::Models {

namespace {

// JSON holds no NaN or infinity; such a value is written as null (and logged) rather than as invalid text.
template <class F>
std::string NumberText(F value) {
    if (std::isfinite(value)) return engine::ToStringRoundTripJson(value);
    engine::Logger::Error("a body number is not finite: written as null");
    return "null";
}

}  // namespace

void BodyJsonWriter::Key(std::string_view key) {
    // A size above 1 means a member follows the brace: Int("a", 1) then Int("b", 2) gives
    // {"a":1,"b":2}, with no comma before the first.
    if (text.size() > 1) text += ',';
    text += Quote(key);
    text += ':';
}

BodyJsonWriter& BodyJsonWriter::Int(std::string_view key, int64_t value) {
    Key(key);
    text += std::to_string(value);
    return *this;
}

BodyJsonWriter& BodyJsonWriter::Number(std::string_view key, double value) {
    Key(key);
    text += NumberText(value);
    return *this;
}

// Kept apart from the double form: widened to double, 0.1f would be written as 0.10000000149011612
// instead of 0.1.
BodyJsonWriter& BodyJsonWriter::Number(std::string_view key, float value) {
    Key(key);
    text += NumberText(value);
    return *this;
}

BodyJsonWriter& BodyJsonWriter::Bool(std::string_view key, bool value) {
    Key(key);
    text += value ? "true" : "false";
    return *this;
}

BodyJsonWriter& BodyJsonWriter::Text(std::string_view key, const std::optional<std::string>& value) {
    Key(key);
    // An unset text gives null, an empty one gives "".
    text += value ? Quote(*value) : "null";
    return *this;
}

BodyJsonWriter& BodyJsonWriter::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text += json;
    return *this;
}

std::string BodyJsonWriter::Array(std::span<const std::string> elements) {
    return "[" + engine::strings::Join(",", elements) + "]";
}

std::string BodyJsonWriter::TextArray(std::span<const std::string> texts) {
    std::vector<std::string> quoted;
    quoted.reserve(texts.size());
    for (const std::string& text : texts) quoted.push_back(Quote(text));
    return Array(quoted);
}

std::string BodyJsonWriter::Quote(std::string_view value) {
    // Bytes that are not UTF-8 become U+FFFD instead of failing the body.
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Tonvale::Models
