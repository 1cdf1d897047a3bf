#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// A parsed JSON text that owns its nodes, for the records stored as text; the parser is built here
// once, so a record file needs only the reader.
class JsonDocument {
public:
    // Empty when the text is not JSON.
    static std::optional<JsonDocument> Parse(std::string_view text);

    // A reader of the root node; valid while this document lives.
    JsonReader Root() const { return JsonReader(*root); }

private:
    explicit JsonDocument(std::shared_ptr<const nlohmann::json> root) : root(std::move(root)) {}

    std::shared_ptr<const nlohmann::json> root;
};

}  // namespace Tonvale::Models
