#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// Another player's play statistics: clears, all-combos and all-perfects per difficulty.
class UserPublicProfile {
public:
    explicit UserPublicProfile(const JsonReader& node);

    int64_t ID = 0;
    int64_t UserID = 0;
    bool IsThumb = false;
    int64_t TotalCntClearAchievement = 0;
    int64_t TotalCntClearNormal = 0;
    int64_t TotalCntClearHard = 0;
    int64_t TotalCntClearHardPlus = 0;
    int64_t TotalCntClearAbyss = 0;
    int64_t TotalCntClearSHard = 0;
    int64_t TotalCntClearSHardPlus = 0;
    int64_t TotalCntClearChaos = 0;
    int64_t TotalCntClearCosmos = 0;
    int64_t TotalCntAllComboNormal = 0;
    int64_t TotalCntAllComboHard = 0;
    int64_t TotalCntAllComboHardPlus = 0;
    int64_t TotalCntAllComboAbyss = 0;
    int64_t TotalCntAllComboSHard = 0;
    int64_t TotalCntAllComboSHardPlus = 0;
    int64_t TotalCntAllComboChaos = 0;
    int64_t TotalCntAllComboCosmos = 0;
    int64_t TotalCntAllPerfectNormal = 0;
    int64_t TotalCntAllPerfectHard = 0;
    int64_t TotalCntAllPerfectHardPlus = 0;
    int64_t TotalCntAllPerfectAbyss = 0;
    int64_t TotalCntAllPerfectSHard = 0;
    int64_t TotalCntAllPerfectSHardPlus = 0;
    int64_t TotalCntAllPerfectChaos = 0;
    int64_t TotalCntAllPerfectCosmos = 0;
};

}  // namespace Tonvale::Models
