/*
 * Turns bonus indices into icon keys and texts, and the day's play count into limit flags and the
 * price of a play. The count comes from the user's profile and is 0 without one, while limits and
 * prices come from the metadata; without metadata the flags are false and the price is 0. Random
 * draws record their index in the caller's list, which is what keeps one bonus from being drawn
 * twice.
 */
#include "features/course/AstralBonusHelper.h"

#include <algorithm>
#include <array>

#include "engine/base/Format.h"
#include "engine/core/Random.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

struct AstralBonusRow {
    std::string_view iconWord;
    std::string_view value;
    std::string_view overValue;
};

// Rows are found by position, so they must keep the order of AstralBonusType. A row too many does
// not compile, but a missing one would leave an empty row at the end.
constexpr std::array<AstralBonusRow, static_cast<std::size_t>(AstralBonusType::END)> AstralBonusTable = {{
    {"character.exp", "EXP x1.5", "EXP x3"},
    {"character.exp", "EXP x2", "EXP x4"},
    {"character.exp", "EXP x2.5", "EXP x5"},
    {"energy.green", "x2", "x4"},
    {"energy.green", "x2.5", "x5"},
    {"darkmatter", "+1", "+2"},
    {"darkmatter", "+2", "+4"},
    {"darkmatter", "+3", "+6"},
    {"darkmatter", "+4", "+8"},
    {"darkmatter", "+5", "+10"},
}};

const AstralBonusRow* RowOf(int32_t index) {
    // Lets callers pass an index unchecked; outside the table they return an empty string.
    if (index < 0 || index >= static_cast<int32_t>(AstralBonusTable.size())) return nullptr;
    return &AstralBonusTable[static_cast<std::size_t>(index)];
}

// The day's course plays as the server last reported them.
int32_t DayPlayCount() {
    const auto user = Global::User();
    const auto profile = user ? user->Profile() : nullptr;
    return profile ? profile->DarkAreaPlayCount : 0;
}

}  // namespace

// True only past the threshold: with a threshold of 10, the tenth play is not over and the
// eleventh is.
bool AstralBonusHelper::GetIsBonusOver() {
    const auto metaData = Global::MetaData();
    return metaData && DayPlayCount() > metaData->AstralThreshold;
}

// True one play earlier than GetIsBonusOver, already at 10 with a threshold of 10.
bool AstralBonusHelper::GetIsBonusOverUI() {
    const auto metaData = Global::MetaData();
    return metaData && DayPlayCount() >= metaData->AstralThreshold;
}

bool AstralBonusHelper::GetIsAfterOver() {
    const auto metaData = Global::MetaData();
    return metaData && DayPlayCount() > metaData->CumulativeScorePercentageThreshold;
}

// The flag is ignored because a row has one icon for both states. Index 3 gives
// "sprite/itemicon/itemicon_energy.green".
std::string AstralBonusHelper::GetItemKey(int32_t index, bool) {
    const AstralBonusRow* row = RowOf(index);
    return row ? engine::Format("sprite/itemicon/itemicon_{0}", row->iconWord) : std::string();
}

// Index 5 gives "+1", or "+2" once the bonus is over.
std::string AstralBonusHelper::GetItemValueString(int32_t index, bool isBonusOver) {
    const AstralBonusRow* row = RowOf(index);
    if (!row) return {};
    return std::string(isBonusOver ? row->overValue : row->value);
}

AstralBonusInfo AstralBonusHelper::GetAstralBonusFromIndex(int32_t index) {
    const bool over = GetIsBonusOver();
    AstralBonusInfo info;
    info.ItemKey = GetItemKey(index, over);
    info.ItemValueString = GetItemValueString(index, over);
    return info;
}

AstralBonusInfo AstralBonusHelper::GetRandomOtherBonus(std::vector<int32_t>& indexList) {
    const auto end = static_cast<int32_t>(AstralBonusType::END);
    // Stays true only if each candidate is already in the list; the first free one ends the
    // search.
    bool full = true;
    for (int32_t candidate = 0; candidate < end && full; ++candidate)
        full = std::find(indexList.begin(), indexList.end(), candidate) != indexList.end();
    // With every bonus taken the draw below would never end.
    if (full) return {};
    int32_t index = engine::Random::Range(0, end);
    while (std::find(indexList.begin(), indexList.end(), index) != indexList.end()) index = engine::Random::Range(0, end);
    // The caller's list grows with each draw, so passing the same list again gives a different
    // bonus.
    indexList.push_back(index);
    return GetAstralBonusFromIndex(index);
}

Models::RewardItem AstralBonusHelper::GetPlayCostRewardItem() {
    const auto metaData = Global::MetaData();
    if (!metaData) return Models::RewardItem({}, 0);
    const int32_t count = DayPlayCount();
    const auto& prices = metaData->DarkAreaDrawPriceByPlayCount;
    // Prices are indexed by the plays already made: with three prices, counts 0 to 2 use the list,
    // and from 3 on DarkAreaDrawPriceAfterOver applies. A negative count takes that price too.
    const int64_t price = count >= 0 && static_cast<std::size_t>(count) < prices.size() ? prices[static_cast<std::size_t>(count)]
                                                                                          : metaData->DarkAreaDrawPriceAfterOver;
    return Models::RewardItem(metaData->DarkAreaDrawMoneyType, price);
}

}  // namespace Tonvale::Helper
