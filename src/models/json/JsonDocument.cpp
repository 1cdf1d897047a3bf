#include "models/json/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace Tonvale::Models {

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text) {
    auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return std::nullopt;
    return JsonDocument(std::make_shared<const nlohmann::json>(std::move(root)));
}

}  // namespace Tonvale::Models
