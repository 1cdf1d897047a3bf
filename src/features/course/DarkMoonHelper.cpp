#include "features/course/DarkMoonHelper.h"

#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/course/DarkMoon.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/items/RewardItem.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool DarkMoonHelper::IsCanPlayDarkMoon(const Models::DarkMoon& darkMoon) {
    const int64_t now = static_cast<int64_t>(Util::GetUtcNowUnixTime().TotalSeconds());
    return darkMoon.StartDate.ToUnixTimeSeconds() <= now && now < darkMoon.EndDate.ToUnixTimeSeconds();
}

int64_t DarkMoonHelper::GetDefaultStageMapID(const Models::DarkMoon& darkMoon, int32_t stage) {
    switch (stage) {
        case 0: return darkMoon.DefaultMapID1;
        case 1: return darkMoon.DefaultMapID2;
        case 2: return darkMoon.DefaultMapID3;
        case 3: return darkMoon.DefaultMapID4;
        default: return 0;
    }
}

int64_t DarkMoonHelper::GetSpecialStageMapID(const Models::DarkMoon& darkMoon) { return darkMoon.SpecialMapID; }

int32_t DarkMoonHelper::GetDefaultStageNumFromMapID(const Models::DarkMoon& darkMoon, int64_t mapID) {
    for (int32_t stage = 0; stage < 4; ++stage)
        if (GetDefaultStageMapID(darkMoon, stage) == mapID) return stage;
    return 0;
}

Models::RewardItem DarkMoonHelper::GetDefaultStagePrice(const Models::DarkMoon& darkMoon) {
    return Models::RewardItem(darkMoon.DefaultCostKey, darkMoon.DefaultCostAmount);
}

Models::RewardItem DarkMoonHelper::GetStagePrice(const Models::DarkMoon& darkMoon, int32_t stageNum,
                                                 int32_t darkMoonAstralBoostStep, bool isDarkMoonRandomPlay) {
    if (stageNum == 4) return Models::RewardItem(darkMoon.SpecialCostKey, darkMoon.SpecialCostAmount);
    const auto user = Global::User();
    bool owned = false;
    int64_t multiplier = 1;
    if (user) {
        const int64_t mapID = GetDefaultStageMapID(darkMoon, stageNum);
        if (const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; }))
            owned = user->GetTrackUnlock(map->TrackID());
        if (user->DarkMoonAstralBoosts && darkMoonAstralBoostStep >= 0 &&
            static_cast<std::size_t>(darkMoonAstralBoostStep) < user->DarkMoonAstralBoosts->size())
            multiplier = (*user->DarkMoonAstralBoosts)[static_cast<std::size_t>(darkMoonAstralBoostStep)].CostMultiplier;
    }
    const int64_t amount = owned || isDarkMoonRandomPlay ? darkMoon.DefaultCostAmount : darkMoon.DefaultPenaltyCostAmount;
    return Models::RewardItem(darkMoon.DefaultCostKey, amount * multiplier);
}

}  // namespace Tonvale::Helper
