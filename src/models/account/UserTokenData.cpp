#include "models/account/UserTokenData.h"

#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonDocument.h"

namespace Tonvale::Models {

std::string UserTokenData::ToJsonText() const { return BodyJsonWriter().Text("UserToken", UserToken).ToString(); }

std::optional<UserTokenData> UserTokenData::FromJsonText(const std::string& text) {
    const auto document = JsonDocument::Parse(text);
    if (!document) return std::nullopt;
    const JsonReader record = document->Root();
    if (!record.IsObject()) return std::nullopt;
    if (!record.Has("UserToken")) return UserTokenData{};
    if (!record.HasText("UserToken")) return std::nullopt;
    return UserTokenData{record.Text("UserToken")};
}

}  // namespace Tonvale::Models
