#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {
class DarkMoon;
class RewardItem;
class UserDarkMoon;
enum class RewardState : int32_t;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The dark-moon rules: one dark moon per finger mode (`isThumb` true for thumb play), four default stages
// (0 to 3) and a special stage (4). Every call reads the current User and MetaData afresh. A missing
// progress record, chart, track or pack reads as no result and no ownership.
class DarkMoonHelper {
public:
    // Default stages of a dark moon.
    static constexpr int32_t MAX_DEFAULT_STAGE_NUM = 4;
    // Hours added to a dark moon's end to get its last playable moment.
    static constexpr int32_t END_DATE_ADD_HOUR = -1;

    // From StartDate to EndDate less an hour, both inclusive, by the clock's UTC now.
    static bool IsCanPlayDarkMoon(const Models::DarkMoon& darkMoon);
    // Stage n opens once n default stages are cleared; never without a progress record.
    static bool IsDefaultStageCanPlay(bool isThumb, int32_t stageNum);
    static std::shared_ptr<Models::UserDarkMoon> GetUserDarkMoon(bool isThumb);

    // The chart of default stage 0 to 3; 0 for any other index.
    static int64_t GetDefaultStageMapID(const Models::DarkMoon& darkMoon, int32_t index);
    // The first default stage (0 to 3) with that chart; 0 when none has it, the special chart included.
    static int32_t GetDefaultStageNumFromMapID(const Models::DarkMoon& darkMoon, int64_t mapID);
    static int64_t GetSpecialStageMapID(const Models::DarkMoon& darkMoon);

    // Of default stage 0 to 3; 0 for another stage or without a progress record.
    static int32_t GetDefaultBestRate(bool isThumb, int32_t stageNum);
    static int32_t GetDefaultBestScore(bool isThumb, int32_t stageNum);
    static int32_t GetSpecialBestRate(bool isThumb);
    static int32_t GetSpecialBestScore(bool isThumb);

    // The stage's best rate in the dark moon's finger mode reaches the required rate (equal counts).
    static bool IsDefaultStageSpecialUnlock(const Models::DarkMoon& darkMoon, int32_t stageNum);
    // How many of the four default stages reach it.
    static int32_t GetDefaultStageSpecialUnlockCount(const Models::DarkMoon& darkMoon);
    // All four do; the special stage's own clear count gates nothing.
    static bool IsSpecialStageUnlcok(const Models::DarkMoon& darkMoon);
    static int32_t GetSpecialRequiredClearCount(const Models::DarkMoon& darkMoon);
    static int32_t GetUserSpecialClearCount(bool isThumb);

    // The player owns the stage chart's track, or its membership pack through a membership benefit.
    static bool IsDefaultStageTrackUnlock(const Models::DarkMoon& darkMoon, int32_t stageNum);
    // Stage 4 costs the special price as it is. A default stage costs the default price when its track is
    // owned or the play is a random play, else the penalty price; either times the cost multiplier of the
    // boost step at that position of the user's steps (1, with a warning, for a step that is not there).
    static Models::RewardItem GetStagePrice(const Models::DarkMoon& darkMoon, int32_t stageNum,
                                            int32_t darkMoonAstralBoostStep, bool isDarkMoonRandomPlay);
    // The default price without penalty or multiplier.
    static Models::RewardItem GetDefaultStagePrice(const Models::DarkMoon& darkMoon);

    // "MM.dd HH:mm ~ MM.dd HH:mm" in local time, the end an hour early (the last playable moment); "" for none.
    static std::string GetPeriodTimeString(const Models::DarkMoon* darkMoon);
    // "MM.dd HH:mm" of the mode's end in local time; "" without a dark moon.
    static std::string GetPeriodEndTimeStirng(bool isThumb);
    // The guide text with the required rate as a percentage with two decimals.
    static std::string GetDarkMoonGuide();
    // The later start of the two dark moons (the multi-finger one on a tie); now for a guest or without either.
    static engine::DateTime GetLatestDarkMoonStartTime();

    // The mode has a dark moon whose id is not the one last seen in that mode.
    static bool GetDarkMoonAlarm(bool isThumb);
    static bool GetLobbyDarkMoonAlarm();

    // Step 1 follows default stage 0, step 2 default stage 2, step 3 the special stage: REWARD once
    // reached, COMPLETED once received, LOCK before and for any other index or without a record.
    static Models::RewardState GetAchievRewardState(int32_t index, const std::shared_ptr<Models::UserDarkMoon>& userDarkMoon);

    // A random play is priced above zero and the fourth default stage has a result.
    static bool IsCanPlayDarkMoonRandomPlay(bool isThumb);
    // A random released, playable chart of `mode` that is none of the dark moon's five stage charts, drawn
    // from the released, unlocked tracks with the engine's shared generator; 0 when none qualifies.
    static int64_t GetRandomDarkMoonMapID(bool isThumb, int32_t mode);
    // The rerun charts in order, without the empty ones.
    static std::vector<int64_t> GetRerunMapIDList(bool isThumb);
    static bool IsCanOpenDarkMoonRerunShop(bool isThumb);
};

}  // namespace Tonvale::Helper
