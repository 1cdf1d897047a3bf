#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "models/json/JsonDocument.h"

namespace Tonvale::Models {

// The object that a socket message of the other player carries: the argument itself when it is an
// object, or the object that its text holds. None for anything else, with a log line naming `event`:
// the other player's messages are not trusted.
std::optional<JsonDocument> FriendMessageObject(std::string_view event, const nlohmann::json& data);

}  // namespace Tonvale::Models
