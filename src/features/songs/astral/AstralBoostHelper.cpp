/*
 * Works out which boost step a play uses and whether the held astral melody pays for it. The user,
 * the metadata and the stored settings are read afresh on each call, and nothing is cached here. A
 * missing user or missing metadata counts as 0, which also makes the boost read as not released.
 * Asking for the normal step can write the setting back, so that getter is not a pure read.
 */
#include "features/songs/astral/AstralBoostHelper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "features/course/DarkMoonHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/AstralBoost.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

int64_t HeldAstralMelody() {
    const std::shared_ptr<User> user = Global::User();
    return user ? user->GetItemAmount(AstralBoostHelper::AstralMelodyKey) : 0;
}

int32_t AstralBoostStepLimit() {
    const std::shared_ptr<MetaData> meta = Global::MetaData();
    return meta ? meta->AstralBoostStepLimit : 0;
}

}  // namespace

bool AstralBoostHelper::IsAstralBoostReleased() {
    const std::shared_ptr<User> user = Global::User();
    return user && !user->IsGuest && AstralBoostStepLimit() > 0;
}

int32_t AstralBoostHelper::GetUserAstralBoostStep() {
    if (!IsAstralBoostReleased()) return 0;
    int32_t step = UserConfigs::AstralBoostStep.Value();
    const int32_t limit = AstralBoostStepLimit();
    // A stored 5 under a limit of 3 returns 3 and saves 3. While the boost is not released the
    // method has already returned 0, so the stored step survives untouched.
    if (step > limit) {
        step = limit;
        UserConfigs::AstralBoostStep.SetValue(limit);
    }
    return step;
}

int32_t AstralBoostHelper::GetUserAstralBoostStepMaxResult() {
    const int32_t step = GetUserAstralBoostStep();
    if (step == 0) return 0;
    const int64_t held = HeldAstralMelody();
    if (held >= GetAstralBoostCost(step)) return step;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->AstralBoosts) return 0;
    // Sorting a copy keeps the user's own table in its order, which GetAstralBoostCost depends on
    // when it takes the first record of a step.
    std::vector<Models::AstralBoost> byStep(user->AstralBoosts->begin(), user->AstralBoosts->end());
    std::stable_sort(byStep.begin(), byStep.end(),
                     [](const Models::AstralBoost& a, const Models::AstralBoost& b) { return a.Step > b.Step; });
    // With the highest step first, the first covered cost decides. Holding 25 with step 3 chosen
    // at 30, and steps 2 and 1 at 20 and 10, gives step 2.
    for (const Models::AstralBoost& boost : byStep)
        if (boost.Cost <= held) return boost.Step;
    return 0;
}

int32_t AstralBoostHelper::GetAstralBoostCost(int32_t step) {
    const std::shared_ptr<User> user = Global::User();
    const Models::AstralBoost* boost =
        user ? FirstOf(user->AstralBoosts, [step](const Models::AstralBoost& b) { return b.Step == step; }) : nullptr;
    return boost ? boost->Cost : 0;
}

bool AstralBoostHelper::IsAstralCostOver(const Models::DarkMoon* darkMoon, int32_t darkMoonStageNum, bool isDarkMoonRandomPlay) {
    const int64_t held = HeldAstralMelody();
    // The strict comparison means that holding exactly the price is enough.
    if (darkMoon)
        return held < DarkMoonHelper::GetStagePrice(*darkMoon, darkMoonStageNum, GetUserDarkMoonAstrakBoostStep(),
                                                    isDarkMoonRandomPlay)
                          .Value;
    return held < GetAstralBoostCost(GetUserAstralBoostStep());
}

int32_t AstralBoostHelper::GetUserDarkMoonAstrakBoostStep() { return UserConfigs::DarkMoonAstralBoostStep.Value(); }

}  // namespace Tonvale::Helper
