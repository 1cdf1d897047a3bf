#include "features/course/DarkMoonHelper.h"

#include <array>
#include <memory>

#include "engine/core/Clock.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/course/DarkMoon.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool DarkMoonHelper::IsCanPlayDarkMoon(const Models::DarkMoon& darkMoon) {
    const engine::DateTime now = engine::Clock::UtcNow();
    return darkMoon.StartDate <= now && now < darkMoon.EndDate;
}

Models::RewardItem DarkMoonHelper::GetStagePrice(const Models::DarkMoon& darkMoon, int32_t stageNum, int32_t step, bool isRandomPlay) {
    if (stageNum >= SpecialStageNum) return Models::RewardItem(darkMoon.SpecialCostKey, darkMoon.SpecialCostAmount);
    const std::shared_ptr<User> user = Global::User();
    const std::array<int64_t, 4> stageMaps = {darkMoon.DefaultMapID1, darkMoon.DefaultMapID2, darkMoon.DefaultMapID3,
                                              darkMoon.DefaultMapID4};
    bool trackUnlocked = false;
    if (user && stageNum >= 0) {
        const int64_t mapID = stageMaps[static_cast<std::size_t>(stageNum)];
        if (const Models::Map* map = FirstOf(user->Maps, [mapID](const Models::Map& m) { return m.MapID() == mapID; }))
            trackUnlocked = user->GetTrackUnlock(map->TrackID());
    }
    int64_t amount = trackUnlocked || isRandomPlay ? darkMoon.DefaultCostAmount : darkMoon.DefaultPenaltyCostAmount;
    if (user && user->DarkMoonAstralBoosts && step >= 0 && static_cast<std::size_t>(step) < user->DarkMoonAstralBoosts->size())
        amount *= (*user->DarkMoonAstralBoosts)[static_cast<std::size_t>(step)].CostMultiplier;
    return Models::RewardItem(darkMoon.DefaultCostKey, amount);
}

}  // namespace Tonvale::Helper
