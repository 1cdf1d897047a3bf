#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// What a player shows of himself to others. The rating flags are read as plain flags; their pairing
// rules come with the rest of the game data records.
class UserProfileBase {
public:
    explicit UserProfileBase(const JsonReader& node);
    UserProfileBase(int64_t userID, std::string nickname, std::string iconKey, std::string titleKey,
                    std::string iconBorderKey, std::string backgroundKey, std::string characterSkinKey);

    int64_t UserID = -1;
    int32_t UID = -1;
    std::string Nickname;
    std::string IconKey;
    std::string TitleKey;
    std::string IconBorderKey;
    std::string BackgroundKey;
    std::string CharacterSkinKey;
    float ThumbAstralRating = 0.0f;
    float MultiAstralRating = 0.0f;
    bool DenyThumbRating = false;
    bool DenyMultiRating = false;
    bool ShowThumbRating = false;
    bool ShowMultiRating = false;
    // 0 for none.
    int32_t AquaThumbLevel = 0;
    int32_t AquaMultiLevel = 0;
    int64_t PerformerEXP = 0;
};

}  // namespace Tonvale::Models
