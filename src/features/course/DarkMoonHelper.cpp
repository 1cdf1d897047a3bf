/*
 * Works out what a player may play, what it costs and what has been earned in a dark moon. Lookups
 * start from the current user and pick the thumb or multi-finger record, then fall back to 0,
 * false, null or an empty value when something is missing. The best rates in the progress record
 * open the special stage, the rewards, the random play and the rerun shop, while stage prices also
 * depend on track ownership and the boost step. No state is kept here between calls, so a result
 * can change as soon as the user data does.
 */
#include "features/course/DarkMoonHelper.h"

#include <string_view>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/songs/PlayListHelper.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/course/UserDarkMoon.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// Default stages count from 0 to 3, so the special stage takes the next number, equal to
// MAX_DEFAULT_STAGE_NUM.
constexpr int32_t SpecialStageNum = 4;

// Null has two causes here, no user or no dark moon in that mode, and callers treat both alike.
std::shared_ptr<Models::DarkMoon> ModeDarkMoon(bool isThumb) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return isThumb ? user->DarkMoonThumb : user->DarkMoonMulti;
}

// "MM.dd HH:mm" of a local time.
std::string MonthDayTime(const engine::DateTime& local) {
    // D2 pads each part to two digits: 3 April, 9:05 reads "04.03 09:05".
    return engine::Format("{0:D2}.{1:D2} {2:D2}:{3:D2}", local.Month(), local.Day(), local.Hour(), local.Minute());
}

}  // namespace

// Adding END_DATE_ADD_HOUR, which is negative, moves the end back: with an EndDate of 15:00 UTC,
// 14:00 still passes and a second later does not.
bool DarkMoonHelper::IsCanPlayDarkMoon(const Models::DarkMoon& darkMoon) {
    const engine::DateTime now = engine::Clock::UtcNow();
    return darkMoon.StartDate <= now && now <= darkMoon.EndDate.AddHours(END_DATE_ADD_HOUR);
}

// CleardStageNum is a count while stageNum starts at 0, so a count of 2 opens stages 0, 1 and 2.
// Stage 0 needs no clear, but it does need a record.
bool DarkMoonHelper::IsDefaultStageCanPlay(bool isThumb, int32_t stageNum) {
    const auto userDarkMoon = GetUserDarkMoon(isThumb);
    return userDarkMoon && userDarkMoon->CleardStageNum >= stageNum;
}

std::shared_ptr<Models::UserDarkMoon> DarkMoonHelper::GetUserDarkMoon(bool isThumb) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return isThumb ? user->UserDarkMoonThumb : user->UserDarkMoonMulti;
}

// The index starts at 0 and the fields at 1: index 2 gives DefaultMapID3. The switch has to keep
// that shift, because GetDefaultStageNumFromMapID searches through it.
int64_t DarkMoonHelper::GetDefaultStageMapID(const Models::DarkMoon& darkMoon, int32_t index) {
    switch (index) {
        case 0: return darkMoon.DefaultMapID1;
        case 1: return darkMoon.DefaultMapID2;
        case 2: return darkMoon.DefaultMapID3;
        case 3: return darkMoon.DefaultMapID4;
        default: return 0;
    }
}

// A result of 0 means either the first stage or no match, so a caller that must tell them apart
// has to compare the chart with GetDefaultStageMapID(darkMoon, 0).
int32_t DarkMoonHelper::GetDefaultStageNumFromMapID(const Models::DarkMoon& darkMoon, int64_t mapID) {
    for (int32_t stage = 0; stage < MAX_DEFAULT_STAGE_NUM; ++stage)
        if (GetDefaultStageMapID(darkMoon, stage) == mapID) return stage;
    return 0;
}

int64_t DarkMoonHelper::GetSpecialStageMapID(const Models::DarkMoon& darkMoon) { return darkMoon.SpecialMapID; }

// A missing record and a stage without a result both give 0, which is why other methods here test
// for a rate above 0 to learn whether a stage has a result.
int32_t DarkMoonHelper::GetDefaultBestRate(bool isThumb, int32_t stageNum) {
    const auto record = GetUserDarkMoon(isThumb);
    if (!record) return 0;
    switch (stageNum) {
        case 0: return record->DefaultBestRate1;
        case 1: return record->DefaultBestRate2;
        case 2: return record->DefaultBestRate3;
        case 3: return record->DefaultBestRate4;
        default: return 0;
    }
}

// Uses the same stage numbering and the same fallbacks as GetDefaultBestRate, so a rate and a
// score read with one stageNum belong together.
int32_t DarkMoonHelper::GetDefaultBestScore(bool isThumb, int32_t stageNum) {
    const auto record = GetUserDarkMoon(isThumb);
    if (!record) return 0;
    switch (stageNum) {
        case 0: return record->DefaultBestScore1;
        case 1: return record->DefaultBestScore2;
        case 2: return record->DefaultBestScore3;
        case 3: return record->DefaultBestScore4;
        default: return 0;
    }
}

int32_t DarkMoonHelper::GetSpecialBestRate(bool isThumb) {
    const auto record = GetUserDarkMoon(isThumb);
    return record ? record->SpecialBestRate : 0;
}

int32_t DarkMoonHelper::GetSpecialBestScore(bool isThumb) {
    const auto record = GetUserDarkMoon(isThumb);
    return record ? record->SpecialBestScore : 0;
}

// The finger mode comes from the dark moon itself, so the rate is read from the matching record.
// With a required rate of 950000, a best rate of 950000 passes and 949999 does not. Without
// MetaData there is no limit to compare with, and the answer is false.
bool DarkMoonHelper::IsDefaultStageSpecialUnlock(const Models::DarkMoon& darkMoon, int32_t stageNum) {
    const auto metaData = Global::MetaData();
    if (!metaData) return false;
    return GetDefaultBestRate(darkMoon.IsThumb, stageNum) >= metaData->DarkmoonRequiredRate;
}

int32_t DarkMoonHelper::GetDefaultStageSpecialUnlockCount(const Models::DarkMoon& darkMoon) {
    int32_t count = 0;
    for (int32_t stage = 0; stage < MAX_DEFAULT_STAGE_NUM; ++stage)
        if (IsDefaultStageSpecialUnlock(darkMoon, stage)) ++count;
    return count;
}

// Three qualifying stages out of four are not enough. The count comes from best rates, so clearing
// a stage below the required rate does not help.
bool DarkMoonHelper::IsSpecialStageUnlcok(const Models::DarkMoon& darkMoon) {
    return GetDefaultStageSpecialUnlockCount(darkMoon) == MAX_DEFAULT_STAGE_NUM;
}

int32_t DarkMoonHelper::GetSpecialRequiredClearCount(const Models::DarkMoon& darkMoon) { return darkMoon.SpecialRequiredClearCount; }

int32_t DarkMoonHelper::GetUserSpecialClearCount(bool isThumb) {
    const auto record = GetUserDarkMoon(isThumb);
    return record ? record->SpecialClearCount : 0;
}

// Walks from the stage to its chart, the chart's track and that track's pack. A missing chart ends
// the search with a warning, while a missing track or pack only rules out the membership route and
// leaves GetTrackUnlock to decide.
bool DarkMoonHelper::IsDefaultStageTrackUnlock(const Models::DarkMoon& darkMoon, int32_t stageNum) {
    const auto user = Global::User();
    if (!user) return false;
    const int64_t mapID = GetDefaultStageMapID(darkMoon, stageNum);
    // FirstOf yields a pointer to an entry of the user's list, so `user` has to stay held for as
    // long as map, track and pack are read.
    const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; });
    if (map == nullptr) {
        Log::Warning(engine::Format("dark moon {0}: the chart {1} of stage {2} is not in the catalogue", darkMoon.ID, mapID, stageNum));
        return false;
    }
    const int64_t trackID = map->TrackID();
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; });
    const int64_t packID = track ? track->PackID : 0;
    const Models::Pack* pack = track ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == packID; }) : nullptr;
    bool membership = false;
    // PackItemKey may be absent and is tested before it is read. Packs outside the SUBSCRIPTION
    // category never count through a membership.
    if (pack && pack->PackCategory == Models::PackCategory::SUBSCRIPTION && pack->PackItemKey) {
        using Models::MembershipType;
        // The basic pack opens with either membership, but the vovire pack opens with VOVIRE
        // alone. Any other key leaves `membership` false.
        if (*pack->PackItemKey == "pack.basic")
            membership = SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::VOVIRE) ||
                         SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC);
        else if (*pack->PackItemKey == "pack.vovire")
            membership = SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::VOVIRE);
    }
    return user->GetTrackUnlock(trackID) || membership;
}

// With a default cost of 100, a penalty cost of 300 and a boost multiplier of 2, an owned track or
// a random play costs 200 and a track that is not owned costs 600.
Models::RewardItem DarkMoonHelper::GetStagePrice(const Models::DarkMoon& darkMoon, int32_t stageNum,
                                                 int32_t darkMoonAstralBoostStep, bool isDarkMoonRandomPlay) {
    // Returning first keeps the special price free of the penalty and the multiplier, whatever
    // boost step is passed.
    if (stageNum == SpecialStageNum) return Models::RewardItem(darkMoon.SpecialCostKey, darkMoon.SpecialCostAmount);
    const bool owned = IsDefaultStageTrackUnlock(darkMoon, stageNum);
    const int64_t amount = owned || isDarkMoonRandomPlay ? darkMoon.DefaultCostAmount : darkMoon.DefaultPenaltyCostAmount;
    int64_t multiplier = 1;
    const auto user = Global::User();
    const auto& boosts = user ? user->DarkMoonAstralBoosts : nullptr;
    // The step is a position in the list: with three steps, 0 to 2 are valid, and 3 or -1 falls to
    // the warning and keeps the multiplier at 1.
    if (boosts && darkMoonAstralBoostStep >= 0 && static_cast<std::size_t>(darkMoonAstralBoostStep) < boosts->size())
        multiplier = (*boosts)[static_cast<std::size_t>(darkMoonAstralBoostStep)].CostMultiplier;
    else
        Log::Warning(engine::Format("dark-moon boost step {0} is not among the {1} steps: priced without a multiplier",
                                    darkMoonAstralBoostStep, boosts ? boosts->size() : 0));
    return Models::RewardItem(darkMoon.DefaultCostKey, amount * multiplier);
}

Models::RewardItem DarkMoonHelper::GetDefaultStagePrice(const Models::DarkMoon& darkMoon) {
    return Models::RewardItem(darkMoon.DefaultCostKey, darkMoon.DefaultCostAmount);
}

std::string DarkMoonHelper::GetPeriodTimeString(const Models::DarkMoon* darkMoon) {
    if (darkMoon == nullptr) return {};
    const engine::DateTime start = darkMoon->StartDate.ToLocalTime();
    // Shifts the end by the same hour as IsCanPlayDarkMoon, so the text agrees with the check: a
    // local end of 15:00 is shown as 14:00. Changing one without the other would make them
    // disagree.
    const engine::DateTime end = darkMoon->EndDate.ToLocalTime().AddHours(END_DATE_ADD_HOUR);
    return MonthDayTime(start) + " ~ " + MonthDayTime(end);
}

// Shows EndDate without the hour's shift, so its time is one hour later than the end in
// GetPeriodTimeString.
std::string DarkMoonHelper::GetPeriodEndTimeStirng(bool isThumb) {
    const auto darkMoon = ModeDarkMoon(isThumb);
    if (!darkMoon) return {};
    return MonthDayTime(darkMoon->EndDate.ToLocalTime());
}

std::string DarkMoonHelper::GetDarkMoonGuide() {
    const auto metaData = Global::MetaData();
    // Rates are stored as a percentage times 10000, so the fallback of 950000 reads "95.00" in the
    // guide.
    const int64_t required = metaData ? metaData->DarkmoonRequiredRate : 950000;
    return L::Get("scene.darkmoon.guide", engine::Format("{0:F2}", static_cast<float>(required) / 10000.0f));
}

engine::DateTime DarkMoonHelper::GetLatestDarkMoonStartTime() {
    const auto user = Global::User();
    if (!user || user->IsGuest || (!user->DarkMoonThumb && !user->DarkMoonMulti)) return engine::Clock::UtcNow();
    const auto& thumb = user->DarkMoonThumb;
    const auto& multi = user->DarkMoonMulti;
    // After the early return at least one dark moon exists. If this test fails, `multi` is
    // therefore set and the last line may read it; the strict comparison also leaves a tie to
    // `multi`.
    if (thumb && (!multi || thumb->StartDate > multi->StartDate)) return thumb->StartDate;
    return multi->StartDate;
}

bool DarkMoonHelper::GetDarkMoonAlarm(bool isThumb) {
    const auto darkMoon = ModeDarkMoon(isThumb);
    if (!darkMoon) return false;
    const int32_t seen = isThumb ? UserConfigs::DarkMoonThumbAlarm.Value() : UserConfigs::DarkMoonMultiAlarm.Value();
    // Tests for a different ID, not a higher one, and only reads the saved value. The alarm stays
    // on until other code stores the current ID for that mode.
    return darkMoon->ID != seen;
}

bool DarkMoonHelper::GetLobbyDarkMoonAlarm() { return GetDarkMoonAlarm(true) || GetDarkMoonAlarm(false); }

Models::RewardState DarkMoonHelper::GetAchievRewardState(int32_t index, const std::shared_ptr<Models::UserDarkMoon>& userDarkMoon) {
    using Models::RewardState;
    if (!userDarkMoon) return RewardState::LOCK;
    // Whether the step was reached is tested first, so a received flag without a result still
    // reads as LOCK.
    const auto state = [](bool reached, bool received) {
        if (!reached) return RewardState::LOCK;
        return received ? RewardState::COMPLETED : RewardState::REWARD;
    };
    switch (index) {
        case 0: return state(userDarkMoon->DefaultBestRate1 > 0, userDarkMoon->AchievReward1State);
        case 1: return state(userDarkMoon->DefaultBestRate3 > 0, userDarkMoon->AchievReward2State);
        case 2: return state(userDarkMoon->SpecialBestRate > 0, userDarkMoon->AchievReward3State);
        default: return RewardState::LOCK;
    }
}

bool DarkMoonHelper::IsCanPlayDarkMoonRandomPlay(bool isThumb) {
    const auto metaData = Global::MetaData();
    return metaData && metaData->DarkMoonRandomPlayCostValue >= 1 && GetDefaultBestRate(isThumb, 3) > 0;
}

// Draws one track at a time and drops it if its chart does not qualify, so the loop ends after at
// most as many rounds as there are candidates. Each draw picks among tracks, so a track with many
// charts is no likelier than one with few.
int64_t DarkMoonHelper::GetRandomDarkMoonMapID(bool isThumb, int32_t mode) {
    const auto darkMoon = ModeDarkMoon(isThumb);
    const auto user = Global::User();
    if (!darkMoon || !user || !user->Tracks || !user->Maps) return 0;
    // Holds pointers into the user's track list, which must not change while the draw runs.
    std::vector<const Models::Track*> candidates;
    for (const Models::Track& track : *user->Tracks)
        if (track.IsRelease() && user->GetTrackUnlock(track.TrackID)) candidates.push_back(&track);
    const int64_t stageCharts[] = {darkMoon->DefaultMapID1, darkMoon->DefaultMapID2, darkMoon->DefaultMapID3,
                                   darkMoon->DefaultMapID4, darkMoon->SpecialMapID};
    while (!candidates.empty()) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())));
        const int64_t trackID = candidates[index]->TrackID;
        // Only the first released chart of the track in this mode is looked at. If that one is not
        // playable or is a stage chart, the whole track is dropped.
        const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) {
            return m.IsRelease() && m.TrackID() == trackID && m.Mode() == mode;
        });
        if (map && PlayListHelper::IsMapCanPlay(map->MapID())) {
            bool isStageChart = false;
            for (int64_t chart : stageCharts) isStageChart = isStageChart || chart == map->MapID();
            if (!isStageChart) return map->MapID();
        }
        // Without this removal, a list with no qualifying track would keep the loop running for
        // ever.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return 0;
}

std::vector<int64_t> DarkMoonHelper::GetRerunMapIDList(bool isThumb) {
    std::vector<int64_t> list;
    const auto record = GetUserDarkMoon(isThumb);
    if (!record) return list;
    // A 0 marks an empty place: IDs 12, 0 and 31 give a list of 12 and 31.
    for (int64_t mapID : {record->RerunMapID1, record->RerunMapID2, record->RerunMapID3})
        if (mapID != 0) list.push_back(mapID);
    return list;
}

bool DarkMoonHelper::IsCanOpenDarkMoonRerunShop(bool isThumb) {
    return !GetRerunMapIDList(isThumb).empty() && GetDefaultBestRate(isThumb, 3) > 0;
}

}  // namespace Tonvale::Helper
