#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// What a player shows of himself to others: nickname, decoration keys, the two ratings with the flags
// that hide or show them, and the level counters.
class UserProfileBase {
public:
    explicit UserProfileBase(const JsonReader& node);
    // The rest at zero and clear, UID 0.
    UserProfileBase(int64_t userID, std::string nickname, std::string iconKey, std::string titleKey,
                    std::string iconBorderKey, std::string backgroundKey, std::string characterSkinKey);

    int64_t UserID = -1;
    // The number players search for.
    int32_t UID = -1;
    std::string Nickname;
    // Item keys of the chosen decorations.
    std::string IconKey;
    std::string TitleKey;
    std::string IconBorderKey;
    std::string BackgroundKey;
    // The shown character skin.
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
