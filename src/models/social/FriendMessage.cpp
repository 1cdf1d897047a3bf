/*
 * Brings both forms of a friend's message, an object or its text, to one parsed document, so that
 * the readers of the messages handle a single type.
 */
#include "models/social/FriendMessage.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "platform/JsonText.h"

namespace Tonvale::Models {

std::optional<JsonDocument> FriendMessageObject(std::string_view event, const nlohmann::json& data) {
    std::optional<JsonDocument> parsed;
    if (data.is_object()) parsed = JsonDocument::Parse(platform::JsonText::Write(data));
    else if (data.is_string()) parsed = JsonDocument::Parse(std::string_view(data.get_ref<const std::string&>()));
    // Text that parses to an array or a number is dropped here as well.
    if (parsed && parsed->Root().IsObject()) return parsed;
    engine::Logger::Warning(engine::Format("friend play: dropped a \"{0}\" message that is not a JSON object", event));
    return std::nullopt;
}

}  // namespace Tonvale::Models
