#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class UserProfile;

// The player's profile as the play-with-friend socket receives it in its authentication payload.
class UserPorifleSocket {
public:
    explicit UserPorifleSocket(const UserProfile& profile);

    // One compact object with the members below as keys, in this order.
    std::string ToJson() const;

    int64_t UserPk = 0;
    std::string nickname;
    std::string iconKey;
    std::string titleKey;
    std::string iconBorderKey;
    std::string backgroundKey;
    std::string characterKey;
    float thumbAstralRating = 0.0f;
    float multiAstralRating = 0.0f;
    bool denyThumbRating = false;
    bool denyMultiRating = false;
    bool showThumbRating = false;
    bool showMultiRating = false;
    int32_t thumbAquaLevel = 0;
    int32_t multiAquaLevel = 0;
};

}  // namespace Tonvale::Models
