#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// The partner's profile in a play with a friend, as the room sends it.
class UserProfileFriend {
public:
    explicit UserProfileFriend(const JsonReader& node);

    int64_t UserID = -1;
    std::string Nickname;
    std::string IconKey;
    std::string TitleKey;
    std::string IconBorderKey;
    std::string CharacterSkinKey;
    int32_t AquaThumbLevel = 0;
    int32_t AquaMultiLevel = 0;
    bool ShowThumbRating = false;
    bool ShowMultiRating = false;
    float ThumbAstralRating = 0.0f;
    float MultiAstralRating = 0.0f;
};

}  // namespace Tonvale::Models
