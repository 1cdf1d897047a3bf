/*
 * Works out battle-pass standing, claimable rewards and newly granted rewards from the current
 * user's records. The file-local functions take the user as a reference, so a public method
 * fetches it once and uses the same one throughout. An item key is first turned into an item id
 * through the catalogue, and holdings are then looked up by id. One rule decides the state of a
 * reward side, for the single query and for the alarm alike. New claim records have to be compared
 * before they replace the held ones.
 */
#include "features/missions/BattlePassHelper.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/BattlePassRewardItem.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::BattlePassItemState;
using Models::RewardState;

// The pointer leads into the user's own list, so it must not outlive that list or a change to it.
const Models::Item* CatalogueItem(const User& user, const std::string& key) {
    return FirstOf(user.Items, [&](const Models::Item& item) { return item.Key == key; });
}

BattlePassHelper::Position PositionOf(const User& user, const Models::BattlePass& pass) {
    int64_t total = 0;
    if (const Models::Item* item = CatalogueItem(user, pass.ExpItemKey)) {
        const Models::UserItem* held =
            FirstOf(user.UserItems, [&](const Models::UserItem& holding) { return holding.ItemID == item->ItemID; });
        // An item that is not held leaves the total at 0 without a log line; only a missing
        // catalogue entry is reported, and the position is then still computed from 0.
        if (held != nullptr) total = static_cast<int32_t>(held->Amount);
    } else {
        Log::Error("battle pass {0}: no catalogue item for its experience \"{1}\"", pass.ID, pass.ExpItemKey);
    }
    const std::vector<int64_t> thresholds(pass.RequiredExpList.begin(), pass.RequiredExpList.end());
    BattlePassHelper::Position position;
    Util::GetCumulativeLevel(thresholds, total, position.Level, position.ListIndex, position.LastExp, position.IsMax);
    return position;
}

bool OwnsRoyalPass(const User& user, const Models::BattlePass& pass) {
    const Models::Item* item = CatalogueItem(user, pass.RoyalPassItemKey);
    if (item == nullptr) {
        Log::Error("battle pass {0}: no catalogue item for its royal pass \"{1}\"", pass.ID, pass.RoyalPassItemKey);
        return false;
    }
    return user.GetItemUnlocked(item->ItemID);
}

// One side of one level, with what every level of the pass shares worked out by the caller.
RewardState SideState(const Models::BattlePassRewardItem& level, const Models::UserBattlePassRewardItem* claim,
                      bool royalPass, const BattlePassHelper::Position& position, int32_t index, bool isFreeItem) {
    // The order of tests matters: a side without a reward is LOCK, a taken one is COMPLETED
    // wherever the player now stands, and only then does the position decide.
    if (isFreeItem) {
        if (!level.IsFree) return RewardState::LOCK;
        if (claim != nullptr && claim->FreeItemState == BattlePassItemState::TAKE) return RewardState::COMPLETED;
    } else {
        // Without the royal pass the side is LOCK even if a claim says TAKE, since this test comes
        // first. Either royal reward is enough for the side to exist.
        if (!royalPass || !(level.IsRoyal || level.IsRoyal2)) return RewardState::LOCK;
        if (claim != nullptr && claim->RoyalItemState == BattlePassItemState::TAKE) return RewardState::COMPLETED;
    }
    // Level counts thresholds reached, so with Level 3 the indexes 0, 1 and 2 are REWARD and 3 is
    // LOCK. At the top the index is not compared.
    return position.IsMax || index < position.Level ? RewardState::REWARD : RewardState::LOCK;
}

const Models::UserBattlePassRewardItem* ClaimOf(const User& user, int32_t rewardItemID) {
    return FirstOf(user.UserBattlePassRewardItems,
                   [&](const Models::UserBattlePassRewardItem& claim) { return claim.BattlePassRewardItemID == rewardItemID; });
}

}  // namespace

bool BattlePassHelper::IsBattlePassReleased(const Models::BattlePass* pass) { return pass != nullptr && pass->IsReleased(); }

BattlePassHelper::Position BattlePassHelper::GetBattlePassExp(const Models::BattlePass& pass) {
    const auto user = Global::User();
    return user ? PositionOf(*user, pass) : Position{};
}

void BattlePassHelper::GetBattlePassExp(const Models::BattlePass& pass, int32_t& level, int32_t& listIndex, int64_t& lastExp,
                                        bool& isMax) {
    const Position position = GetBattlePassExp(pass);
    level = position.Level;
    listIndex = position.ListIndex;
    lastExp = position.LastExp;
    isMax = position.IsMax;
}

Models::RewardState BattlePassHelper::GetBattlePassRewardItemState(const Models::BattlePass& pass, int32_t index, bool isFreeItem) {
    const auto user = Global::User();
    if (!user) return RewardState::LOCK;
    const Models::BattlePassRewardItem* level = FirstOf(user->BattlePassRewardItems, [&](const Models::BattlePassRewardItem& r) {
        return r.BattlePassID == pass.ID && r.PassLevel == index + 1;
    });
    if (level == nullptr) {
        Log::Error("battle pass {0} has no level {1}", pass.ID, index + 1);
        return RewardState::LOCK;
    }
    // The royal item is looked up only for the royal side, so asking for a free side never logs a
    // missing royal item.
    const bool royal = !isFreeItem && OwnsRoyalPass(*user, pass);
    return SideState(*level, ClaimOf(*user, level->ID), royal, PositionOf(*user, pass), index, isFreeItem);
}

bool BattlePassHelper::IsRoyalPass(const Models::BattlePass& pass) {
    const auto user = Global::User();
    return user && OwnsRoyalPass(*user, pass);
}

std::string BattlePassHelper::GetPeriodString(const Models::BattlePass& pass) {
    return engine::Format("{0}~{1}", pass.OpenDate.ToString("yyyy.MM.dd"), pass.CloseDate.ToString("yyyy.MM.dd"));
}

std::vector<Models::RewardItem> BattlePassHelper::GetUpdateReawrdItemList(std::span<const Models::UserBattlePassRewardItem> records) {
    std::vector<Models::RewardItem> granted;
    const auto user = Global::User();
    if (!user) return granted;
    // Claims are keyed by their own ID and levels by theirs, so a record can find both. For
    // repeated ids try_emplace keeps the first.
    std::unordered_map<int32_t, const Models::UserBattlePassRewardItem*> held;
    if (user->UserBattlePassRewardItems)
        for (const auto& claim : *user->UserBattlePassRewardItems) held.try_emplace(claim.ID, &claim);
    std::unordered_map<int32_t, const Models::BattlePassRewardItem*> levels;
    if (user->BattlePassRewardItems)
        for (const auto& level : *user->BattlePassRewardItems) levels.try_emplace(level.ID, &level);
    for (const Models::UserBattlePassRewardItem& record : records) {
        const auto levelFound = levels.find(record.BattlePassRewardItemID);
        if (levelFound == levels.end()) continue;
        const Models::BattlePassRewardItem& level = *levelFound->second;
        const auto oldFound = held.find(record.ID);
        const Models::UserBattlePassRewardItem* old = oldFound == held.end() ? nullptr : oldFound->second;
        // Granted means newly taken: the record says TAKE and the held one is absent or NOT_TAKE.
        // If the held record has free TAKE and royal NOT_TAKE and the new one has TAKE for both,
        // only the royal rewards are listed.
        if (level.IsFree && level.FreeItem && record.FreeItemState == BattlePassItemState::TAKE &&
            (old == nullptr || old->FreeItemState == BattlePassItemState::NOT_TAKE))
            granted.push_back(*level.FreeItem);
        // This test and the next skip just the royal part; the free side is already settled above,
        // so it has to stay ahead of them.
        if (old != nullptr && old->RoyalItemState != BattlePassItemState::NOT_TAKE) continue;
        if (record.RoyalItemState != BattlePassItemState::TAKE) continue;
        if (level.IsRoyal && level.RoyalItem) granted.push_back(*level.RoyalItem);
        if (level.IsRoyal2 && level.RoyalItem2) granted.push_back(*level.RoyalItem2);
    }
    return granted;
}

double BattlePassHelper::GetBattlePassRemainTime() {
    const auto user = Global::User();
    if (!user) return 0;
    // With several live passes the first in list order counts, not the one that closes first.
    const Models::BattlePass* live = FirstOf(user->BattlePasses, [](const Models::BattlePass& pass) { return pass.IsReleased(); });
    if (live == nullptr) return 0;
    return (live->CloseDate - engine::Clock::UtcNow()).TotalSeconds();
}

bool BattlePassHelper::IsBattlePassSeasonOpen() {
    const auto user = Global::User();
    return user && FirstOf(user->BattlePasses, [](const Models::BattlePass& pass) { return pass.IsReleased(); }) != nullptr;
}

bool BattlePassHelper::IsBattlePassShowAlarm(const Models::BattlePass* pass) {
    const auto user = Global::User();
    if (pass == nullptr || !user || !user->BattlePassRewardItems) return false;
    std::vector<const Models::BattlePassRewardItem*> levels;
    for (const auto& level : *user->BattlePassRewardItems)
        if (level.BattlePassID == pass->ID) levels.push_back(&level);
    if (levels.empty()) return false;
    // Below, place i in this sorted list serves as the level index, so levels given as 3, 1, 2
    // become indexes 0, 1, 2 in the order 1, 2, 3. This fits the PassLevel = i + 1 rule as long as
    // levels run from 1 without gaps or repeats.
    std::stable_sort(levels.begin(), levels.end(), [](const auto* a, const auto* b) { return a->PassLevel < b->PassLevel; });
    // Keyed by the level's id here, which spares a search through the claims for each level.
    std::unordered_map<int32_t, const Models::UserBattlePassRewardItem*> claims;
    if (user->UserBattlePassRewardItems)
        for (const auto& claim : *user->UserBattlePassRewardItems) claims.try_emplace(claim.BattlePassRewardItemID, &claim);
    const Position position = PositionOf(*user, *pass);
    const bool royal = OwnsRoyalPass(*user, *pass);
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto found = claims.find(levels[i]->ID);
        const Models::UserBattlePassRewardItem* claim = found == claims.end() ? nullptr : found->second;
        const auto index = static_cast<int32_t>(i);
        // The free side ignores the royal flag, hence the plain false.
        if (SideState(*levels[i], claim, false, position, index, true) == RewardState::REWARD ||
            SideState(*levels[i], claim, royal, position, index, false) == RewardState::REWARD)
            return true;
    }
    return false;
}

}  // namespace Tonvale::Helper
