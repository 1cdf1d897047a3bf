/*
 * Reads the player's dark-moon progress and lets a single achievement flag be changed afterwards.
 * Stages and rewards are held in separately numbered fields, not arrays, so a step number has to
 * be mapped to its field.
 */
#include "models/course/UserDarkMoon.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserDarkMoon::UserDarkMoon(const JsonReader& node) {
    ID = node.Int("pk");
    UserID = node.Int("UserPk");
    DarkMoonID = node.Int("DarkmoonPk");
    // A count of 2 opens default stages 0, 1 and 2.
    CleardStageNum = node.Int("clearedStageNum");
    SpecialClearCount = node.Int("specialClearCount");
    // The keys and fields count from 1 while stages count from 0, so defaultBestRate1 belongs to
    // stage 0.
    DefaultBestRate1 = node.Int("defaultBestRate1");
    DefaultBestRate2 = node.Int("defaultBestRate2");
    DefaultBestRate3 = node.Int("defaultBestRate3");
    DefaultBestRate4 = node.Int("defaultBestRate4");
    DefaultBestScore1 = node.Int("defaultBestScore1");
    DefaultBestScore2 = node.Int("defaultBestScore2");
    DefaultBestScore3 = node.Int("defaultBestScore3");
    DefaultBestScore4 = node.Int("defaultBestScore4");
    SpecialBestRate = node.Int("specialBestRate");
    SpecialBestScore = node.Int("specialBestScore");
    // The rerun charts and reward flags have defaults: a node without them reads as no rerun chart
    // and no reward received.
    RerunMapID1 = node.Long("rerunMapPk1", 0);
    RerunMapID2 = node.Long("rerunMapPk2", 0);
    RerunMapID3 = node.Long("rerunMapPk3", 0);
    AchievReward1State = node.Bool("achievReward1State", false);
    AchievReward2State = node.Bool("achievReward2State", false);
    AchievReward3State = node.Bool("achievReward3State", false);
}

// Changes the flag in this object alone, and can clear it as well as set it.
void UserDarkMoon::SetAchievRewardState(int32_t step, bool value) {
    switch (step) {
        case 1:
            AchievReward1State = value;
            break;
        case 2:
            AchievReward2State = value;
            break;
        case 3:
            AchievReward3State = value;
            break;
        default:
            break;
    }
}

}  // namespace Tonvale::Models
