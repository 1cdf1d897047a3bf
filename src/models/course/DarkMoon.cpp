/*
 * Reads one dark-moon season: its dates, the charts of its five stages, and their prices and
 * rewards.
 */
#include "models/course/DarkMoon.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// The finger mode is not read from the node, so the caller must pass the one that fits the season.
DarkMoon::DarkMoon(const JsonReader& node, bool isThumb) {
    ID = node.Int("pk");
    Season = node.Int("season");
    IsThumb = isThumb;
    // The dates are stored without the local-time conversion that DarkAreaSeason applies, so the
    // two must not be compared directly.
    StartDate = node.Date("startDate");
    EndDate = node.Date("endDate");
    DefaultMapID1 = node.Long("defaultMapPk1");
    DefaultMapID2 = node.Long("defaultMapPk2");
    DefaultMapID3 = node.Long("defaultMapPk3");
    DefaultMapID4 = node.Long("defaultMapPk4");
    SpecialMapID = node.Long("specialMapPk");
    DefaultCostKey = node.Text("defaultCostKey");
    DefaultCostAmount = node.Int("defaultCostAmount");
    DefaultPenaltyCostAmount = node.Int("defaultPenaltyCostAmount");
    DefaultRewardItems = node.PresentRecords<RewardItem>("defaultRewardItems");
    SpecialCostKey = node.Text("specialCostKey");
    SpecialCostAmount = node.Int("specialCostAmount");
    SpecialRewardItems = node.PresentRecords<RewardItem>("specialRewardItems");
    SpecialRequiredClearCount = node.Int("specialRequiredClearCount");
    // This list uses the optional reader, unlike the two reward lists above.
    AchievRewardItems = node.OptionalRecords<RewardItem>("achievRewardItems");
}

}  // namespace Tonvale::Models
