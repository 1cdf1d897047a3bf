#pragma once

#include <optional>
#include <string>

namespace Tonvale::Models {

// The stored form of the account token: the JSON object {"UserToken": token}, null for no token.
class UserTokenData {
public:
    std::optional<std::string> UserToken;

    std::string ToJsonText() const;
    // Empty when the text is not such an object or its token is neither text nor null.
    static std::optional<UserTokenData> FromJsonText(const std::string& text);
};

}  // namespace Tonvale::Models
