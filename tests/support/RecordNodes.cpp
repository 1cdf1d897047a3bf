#include "support/RecordNodes.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace tests::nodes {

namespace {

nlohmann::json With(nlohmann::json node, const nlohmann::json& fields) {
    if (fields.is_object()) node.update(fields);
    return node;
}

}  // namespace

nlohmann::json Item(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "item.key"}, {"category", 0}}, fields);
}

nlohmann::json Holding(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"ItemPk", 1}, {"amount", 1}}, fields);
}

nlohmann::json Pack(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"title", "pack"}, {"packItemKey", "pack.key"}, {"state", 1}, {"order", 0},
                 {"packCategory", "normal"}, {"releaseDate", "2024-01-01T00:00:00Z"}},
                fields);
}

nlohmann::json Track(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}, {"title", "track"}, {"Artist", {{"pk", 1}, {"name", "artist"}}},
                           {"PackPk", 1}, {"state", 1}, {"stageNum", 1}, {"coverFileName", "cover.png"},
                           {"thumbnailFileName", "thumb.png"}, {"audioFileName", "audio.ogg"},
                           {"audioPreviewFileName", "preview.ogg"}, {"midiFileName", "chart.bytes"}};
    for (const char* column : {"new", "hot", "beginners", "aggressive", "energetic", "acoustic", "pop", "majestic",
                               "dreamy", "comics", "bms", "classics", "original", "collaboration"})
        node[column] = 0;
    return With(std::move(node), fields);
}

nlohmann::json Map(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"TrackPk", 1}, {"mapFileName", "chart.bytes"}, {"mode", 1}, {"difficulty", 1},
                 {"isSpeedChange", false}},
                fields);
}

nlohmann::json UserProduct(const nlohmann::json& fields) {
    return With({{"ProductPk", 1}, {"buyCount", 0}, {"periodicBuyCount", 0}}, fields);
}

nlohmann::json UpdatedUserItem(const nlohmann::json& holding, const nlohmann::json& fields) {
    return With({{"userItem", Holding(holding)}, {"defaultGainedAmount", 0}, {"systemGainedAmount", 0},
                 {"skillBonusGainedAmount", 0}, {"eventGainedAmount", 0}, {"totalGainedAmount", 0}},
                fields);
}

namespace {

nlohmann::json RewardLine(const char* key, int64_t value) { return {{"key", key}, {"value", value}}; }

// The six slots of a character table: `key` followed by the slot number from `first`.
void AddSlots(nlohmann::json& node, const std::string& key, int first, const nlohmann::json& value) {
    for (int slot = first; slot < first + 6; ++slot) node[key + std::to_string(slot)] = value;
}

}  // namespace

nlohmann::json Gacha(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "gacha.first"}, {"order", 0}, {"state", 1}, {"gachaType", 0},
                 {"drawTicketKey", "gachaticket.first"}, {"drawMoneyKey", "fragment"}, {"drawOncePrice", 150},
                 {"drawTenInOncePrice", 1350}, {"starBitItemKey", "starbit"}, {"isTemporary", false},
                 {"defaultStarbitAmount", 1}, {"stardustItemKey", "stardust"}, {"defaultStardustAmount", 2},
                 {"openDate", "2024-01-01T00:00:00Z"}, {"closeDate", "2024-12-31T00:00:00Z"}},
                fields);
}

nlohmann::json GachaGradePercentage(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"grade", 1}, {"percentage", 80.5}, {"GachaPk", 1}}, fields);
}

nlohmann::json GachaItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "gachaitem.first"}, {"grade", 3}, {"itemKey", "icon.star"}, {"itemAmount", 1},
                 {"itemAmountOffset", 0}, {"starBitItemAmount", 5}, {"appearProportion", 2.5}, {"GachaPk", 1},
                 {"order", 0}},
                fields);
}

nlohmann::json GachaBonusItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"itemKey", "fragment"}, {"itemAmount", 10}, {"GachaItemPk", 1}}, fields);
}

nlohmann::json GachaAccumulativeItem(const nlohmann::json& fields) { return With({{"pk", 1}, {"requiredDrawCount", 50}}, fields); }

nlohmann::json GachaStepUp(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"key", "step.1"}, {"stepUpType", 1}, {"gradePercentageCase", "case.a"},
                 {"discountPercentage", 12.5}, {"GachaPk", 1}},
                fields);
}

nlohmann::json UserGacha(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"drawCount", 3}, {"SSRStack", 1}, {"stepUpCount", 2}, {"GachaPk", 1}}, fields);
}

nlohmann::json UserProfile(const nlohmann::json& fields) {
    return With({{"UserPk", 7}, {"uid", 1234}, {"nickname", "mira"}, {"iconKey", "icon.default"}, {"titleKey", "title.default"},
                 {"iconBorderKey", "iconborder.default"}, {"backgroundKey", "background.default"},
                 {"characterKey", "character.oruna"}, {"thumbAstralRating", 12.5}, {"multiAstralRating", 3.25},
                 {"denyThumbRating", 0}, {"denyMultiRating", 1}, {"showThumbRating", 1}, {"showMultiRating", 0},
                 {"thumbAquaLevel", 2}, {"multiAquaLevel", 3}, {"performerEXP", 4000},
                 {"unreceivedAchievementRewardCount", 2}, {"onResearchLabProductPkOrZero", 0},
                 {"onResearchLabMissionPkOrZero", 0}, {"onProgressZoveStagePkOrZero", 0}, {"veziraDovovaBuyCount", 1},
                 {"dayDarkAreaPlayCount", 1}, {"dayDarkAreaPlayDate", 20240601}, {"point", 30}},
                fields);
}

nlohmann::json EventBanner(const nlohmann::json& fields) {
    return With({{"state", 1}, {"type", 0}, {"actionType", 1}, {"targetID", 5}, {"fileName", "banner.png"},
                 {"hyperlink", "https://example.com/event"}, {"order", 0}, {"openDate", "2024-01-01T00:00:00Z"},
                 {"closeDate", "2024-12-31T00:00:00Z"}, {"prefabKey", "banner.custom"}, {"isShowRemainTime", true}},
                fields);
}

nlohmann::json Emoticon(const nlohmann::json& fields) { return With({{"pk", 1}, {"emoticonItemKey", "emoticon.smile"}}, fields); }

nlohmann::json UserMembership(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"membershipType", 1}, {"startDate", "2024-01-01T00:00:00Z"}, {"expireDate", "2024-12-31T00:00:00Z"},
                 {"remainingTime", 3600.5}},
                fields);
}

nlohmann::json SubscriptionRotateSong(const nlohmann::json& fields) {
    return With({{"basicTrackPks", {1, 2}}, {"vovireTrackPks", {3}}, {"startDate", "2024-06-01T00:00:00Z"},
                 {"endDate", "2024-07-01T00:00:00Z"}},
                fields);
}

nlohmann::json AdPlayRotationSong(const nlohmann::json& fields) {
    return With({{"defaultTrackPks", {1}}, {"newTrackPks", {2}}, {"middleTrackPks", {3}}, {"finalTrackPks", {4}},
                 {"endDate", "2024-07-01T00:00:00Z"}},
                fields);
}

nlohmann::json UserSuperBonusTrack(const nlohmann::json& fields) {
    return With({{"state", 0}, {"expireDate", "2024-07-01T00:00:00Z"}, {"TrackPk", 1}}, fields);
}

nlohmann::json Sticker(const nlohmann::json& fields) { return With({{"stickerItemKey", "playdeco.star"}, {"belongs", {1, 99}}}, fields); }

nlohmann::json UserPlayDeco(const nlohmann::json& fields) {
    return With({{"playDecoPlaceData", R"({"ListInfo":[{"Key":"playdeco.star","Rotataion":0,"Scale":100,"Reversal":false,)"
                                       R"("PositionX":0.25,"PositionY":-0.5,"Alpha":1.0,"Layer":true}]})"},
                 {"presetNumber", 0}},
                fields);
}

nlohmann::json ConstellationCharacter(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"defaultCharacterKey", "character.mira"}, {"state", 1},
                 {"order", 0}, {"belong", 1}, {"releasedAwaken", 2}, {"unlockRewardsForShow", nlohmann::json::array({RewardLine("icon.mira", 1)})},
                 {"unlockRewards", nlohmann::json::array({RewardLine("icon.mira", 1)})}, {"element", 3}},
                fields);
}

nlohmann::json CharacterAwaken(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"awakenNum", 1}, {"awakenState", 1},
                 {"releasedReverse", 3}, {"ConstellCharacterPk", 1}, {"CharacterLevelSystemPk", 1},
                 {"CharacterCostSystemPk", 1}, {"CharacterRewardSystemPk", 1}},
                fields);
}

nlohmann::json CharacterConnection(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "connection.mira.1"},
                 {"state", 1}, {"goalAwaken", 1}, {"goalReverse", 2}, {"ConstellCharacterPk", 1}},
                fields);
}

nlohmann::json CharacterStory(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"rootCharacterKey", "rootcharacter.mira"}, {"storyKey", "story.mira.1"},
                 {"state", 1}, {"goalAwaken", 1}, {"goalReverse", 2}, {"ConstellCharacterPk", 1}, {"hasStoryItem", true},
                 {"storyItemKey", "story.mira"}},
                fields);
}

nlohmann::json UserConstellationCharacter(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"ConstellCharacterPk", 1}, {"characterKey", "character.mira"}, {"currentAwaken", 1},
                 {"currentReverse", 2}},
                fields);
}

nlohmann::json UserCharacterAwaken(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}, {"CharacterAwakenPk", 1}, {"awakenNum", 1}};
    for (int step = 0; step < 6; ++step) node["currentExp" + std::to_string(step)] = step * 10;
    return With(std::move(node), fields);
}

nlohmann::json CharacterRewardSystem(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}};
    AddSlots(node, "rewardsForShow", 1, nlohmann::json::array({RewardLine("fragment", 10)}));
    AddSlots(node, "itemRewards", 1, nlohmann::json::array({RewardLine("fragment", 10)}));
    return With(std::move(node), fields);
}

nlohmann::json CharacterLevelSystem(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}};
    AddSlots(node, "levelExps", 0, nlohmann::json::array({100, 300, 600}));
    return With(std::move(node), fields);
}

nlohmann::json CharacterCostSystem(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}};
    AddSlots(node, "costs", 1, nlohmann::json::array({{{"key", "characterpiece.mira"}, {"amount", 5}}}));
    return With(std::move(node), fields);
}

nlohmann::json CharacterFavoriteSong(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"TrackPks", {1, 2}}}, fields);
}

nlohmann::json Achievement(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "play.100"}, {"category", 1}, {"goal", 100}, {"current", 5}, {"order", 0}, {"isHidden", 0},
                 {"packKey", "pack.first"}, {"achievementState", 1}, {"state", 0}, {"itemRewards", nlohmann::json::array({RewardLine("fragment", 50)})}},
                fields);
}

nlohmann::json Mission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"periodType", 0}, {"category", 0}, {"goal", 3}, {"TrackPk", 0},
                 {"itemRewards", nlohmann::json::array({RewardLine("fragment", 10)})}},
                fields);
}

nlohmann::json UserMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 0}, {"current", 0}, {"periodType", 0}, {"remainingTime", 3600.0}, {"MissionPk", 1}}, fields);
}

nlohmann::json BattlePass(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "battlepass.1"}, {"state", 1}, {"royalPassItemKey", "battlepassroyalticket.1"},
                 {"expItemKey", "battlepassexp.1"}, {"requiredExpList", {100, 200}}, {"topRewardItemIndexList", {1}},
                 {"openDate", "2024-01-01T00:00:00Z"}, {"closeDate", "2024-12-31T00:00:00Z"}, {"royalBonusEXP", 10}},
                fields);
}

nlohmann::json BattlePassRewardItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "battlepassreward.1"}, {"isFree", true}, {"isRoyal", true}, {"isRoyal2", true},
                 {"passLevel", 1}, {"freeItem", RewardLine("fragment", 10)}, {"royalItem", RewardLine("icon.star", 1)},
                 {"royalItem2", RewardLine("darkmatter", 5)}, {"BattlePassPk", 1}, {"royalItemOrder", 0}},
                fields);
}

nlohmann::json UserBattlePassRewardItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"freeItemState", 0}, {"royalItemState", 2}, {"BattlePassRewardItemPk", 1}}, fields);
}

nlohmann::json BattlePassMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"category", 3}, {"goal", 5}, {"targetPk", 1}, {"rewardEXP", 100}, {"order", 0},
                 {"BattlePassPk", 1}},
                fields);
}

nlohmann::json UserBattlePassMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 0}, {"current", 0}, {"BattlePassMissionPk", 1}}, fields);
}

nlohmann::json UserOpenContents(const nlohmann::json& fields) { return With({{"key", "content.darkarea"}}, fields); }

}  // namespace tests::nodes
