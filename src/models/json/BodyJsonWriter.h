#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {

// Writes one compact JSON object as the request bodies are serialised: members in the order written, no
// whitespace, integers as integers, floating numbers as their shortest round-trip text with a fractional
// part ("575000.0"; a float field with a float's shortest text), texts escaped, an unset text as null.
class BodyJsonWriter {
public:
    BodyJsonWriter& Int(std::string_view key, int64_t value);
    BodyJsonWriter& Number(std::string_view key, double value);
    BodyJsonWriter& Number(std::string_view key, float value);
    BodyJsonWriter& Bool(std::string_view key, bool value);
    BodyJsonWriter& Text(std::string_view key, const std::optional<std::string>& value);
    // A member whose value is already JSON text (a nested object).
    BodyJsonWriter& Raw(std::string_view key, std::string_view json);

    // The object's text; the writer can go on appending afterwards.
    std::string ToString() const { return text + "}"; }

    // A JSON array of elements that are already JSON text.
    static std::string Array(std::span<const std::string> elements);
    // A JSON array of records, each written by its ToJson.
    template <class T>
    static std::string ArrayOf(std::span<const T> records) {
        std::vector<std::string> elements;
        elements.reserve(records.size());
        for (const T& record : records) elements.push_back(record.ToJson());
        return Array(elements);
    }
    // A JSON array of texts.
    static std::string TextArray(std::span<const std::string> texts);
    // A text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view value);

private:
    void Key(std::string_view key);

    std::string text = "{";
};

}  // namespace Tonvale::Models
