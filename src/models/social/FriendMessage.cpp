#include "models/social/FriendMessage.h"

#include <nlohmann/json.hpp>

#include "frame/util/Log.h"

namespace Tonvale::Models {

std::optional<nlohmann::json> FriendMessageObject(std::string_view event, const nlohmann::json& data) {
    if (data.is_object()) return data;
    if (data.is_string()) {
        nlohmann::json parsed = nlohmann::json::parse(data.get_ref<const std::string&>(), nullptr, false);
        if (parsed.is_object()) return parsed;
    }
    Log::Warning("friend play: dropped a \"{0}\" message that is not a JSON object", event);
    return std::nullopt;
}

}  // namespace Tonvale::Models
