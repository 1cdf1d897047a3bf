#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's progress in one dark-moon season: stages cleared, best results and the achievement
// rewards received.
class UserDarkMoon {
public:
    // No progress yet: nothing cleared, no results, no rerun charts, no reward received.
    UserDarkMoon() = default;
    explicit UserDarkMoon(const JsonReader& node);

    // Marks achievement reward 1, 2 or 3; any other step changes nothing.
    void SetAchievRewardState(int32_t step, bool value);

    int32_t ID = 0;
    // Sent as 32 bits.
    int64_t UserID = 0;
    int32_t DarkMoonID = 0;
    // Default stages cleared; stage i (0 to 3) is open when this is at least i.
    int32_t CleardStageNum = 0;
    int32_t SpecialClearCount = 0;
    // Of default stages 0 to 3, on the engine-score scale.
    int32_t DefaultBestRate1 = 0;
    int32_t DefaultBestRate2 = 0;
    int32_t DefaultBestRate3 = 0;
    int32_t DefaultBestRate4 = 0;
    int32_t DefaultBestScore1 = 0;
    int32_t DefaultBestScore2 = 0;
    int32_t DefaultBestScore3 = 0;
    int32_t DefaultBestScore4 = 0;
    int32_t SpecialBestRate = 0;
    int32_t SpecialBestScore = 0;
    // The charts offered again in the rerun shop; 0 for none.
    int64_t RerunMapID1 = 0;
    int64_t RerunMapID2 = 0;
    int64_t RerunMapID3 = 0;
    bool AchievReward1State = false;
    bool AchievReward2State = false;
    bool AchievReward3State = false;
};

}  // namespace Tonvale::Models
