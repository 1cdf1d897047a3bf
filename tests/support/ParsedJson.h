#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace tests {

// A JSON value of a test, written out and parsed by the product's parser, read through the product's
// reader: a record built from it reads exactly what a reply would give. The reader is valid while this
// object lives, so `Record(ParsedJson(node))` may pass it straight to a constructor.
class ParsedJson {
public:
    explicit ParsedJson(const nlohmann::json& value);
    // Throws when the text is not JSON.
    explicit ParsedJson(std::string_view text);
    explicit ParsedJson(const char* text) : ParsedJson(std::string_view(text)) {}

    const Tonvale::Models::JsonReader& Reader() const { return reader; }
    operator const Tonvale::Models::JsonReader&() const { return reader; }

private:
    Tonvale::Models::JsonDocument document;
    Tonvale::Models::JsonReader reader;
};

}  // namespace tests
