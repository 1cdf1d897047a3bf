#include "models/account/UserTokenData.h"

#include <nlohmann/json.hpp>

namespace Tonvale::Models {

std::string UserTokenData::ToJsonText() const {
    return nlohmann::json{{"UserToken", UserToken ? nlohmann::json(*UserToken) : nlohmann::json(nullptr)}}.dump();
}

std::optional<UserTokenData> UserTokenData::FromJsonText(const std::string& text) {
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    const auto token = record.find("UserToken");
    if (token == record.end() || token->is_null()) return UserTokenData{};
    if (!token->is_string()) return std::nullopt;
    return UserTokenData{token->get<std::string>()};
}

}  // namespace Tonvale::Models
