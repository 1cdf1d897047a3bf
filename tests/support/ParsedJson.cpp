/*
 * Turns a test's JSON value or text into a parsed document and a reader over its root.
 */
#include "support/ParsedJson.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace tests {

namespace {

Tonvale::Models::JsonDocument ParseOrThrow(std::string_view text) {
    auto document = Tonvale::Models::JsonDocument::Parse(text);
    if (!document) throw std::invalid_argument("not JSON the reader takes: " + std::string(text.substr(0, 200)));
    return *std::move(document);
}

}  // namespace

ParsedJson::ParsedJson(const nlohmann::json& value) : ParsedJson(std::string_view(value.dump())) {}

// Members initialise in declaration order, so document must stay declared before reader, which is
// built from its root.
ParsedJson::ParsedJson(std::string_view text) : document(ParseOrThrow(text)), reader(document.Root()) {}

}  // namespace tests
