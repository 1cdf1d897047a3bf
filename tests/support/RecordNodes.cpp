/*
 * Builds complete JSON nodes for the records that tests read, so that a test states just the
 * members it cares about. Each public function fills a node with fixed defaults and passes it,
 * with the caller's fields, to With, which lays the fields over the defaults. The defaults refer
 * to each other by number: many records have pk 1, members ending in Pk point at it, and the user
 * is 7 throughout. A test that changes a pk must therefore change it in the nodes that refer to it
 * as well. No state is kept between calls.
 */
#include "support/RecordNodes.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace tests::nodes {

namespace {

// Lays fields over node, one top-level member at a time: a member in both takes the caller's
// value, and a new one is added. The merge is shallow, so a nested object is replaced whole:
// passing Track an Artist that has just a name loses the default Artist pk. A null value is stored
// as null and does not remove the member.
nlohmann::json With(nlohmann::json node, const nlohmann::json& fields) {
    // update throws when its argument is not an object. The check lets a caller pass {}, which
    // becomes a JSON null, to get the plain defaults; an array or a number is ignored in the same
    // way.
    if (fields.is_object()) node.update(fields);
    return node;
}

}  // namespace

// For example, fields of {"key": "icon.season"} give pk 1, key "icon.season" and category 0, which
// is how DarkAreaReward uses it.
nlohmann::json Item(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "item.key"}, {"category", 0}}, fields);
}

// ItemPk 1 points at the default Item. UpdatedUserItem nests this node as its userItem.
nlohmann::json Holding(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"ItemPk", 1}, {"amount", 1}}, fields);
}

// Pack 1 is the one that the default Track names in PackPk. Records that name pack 2, 3 or 4 need
// a Pack built with that pk if a test looks it up.
nlohmann::json Pack(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"title", "pack"}, {"packItemKey", "pack.key"}, {"state", 1}, {"order", 0},
                 {"packCategory", "normal"}, {"releaseDate", "2024-01-01T00:00:00Z"}},
                fields);
}

// Artist is a nested object, so an override must give both its pk and its name.
nlohmann::json Track(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}, {"title", "track"}, {"Artist", {{"pk", 1}, {"name", "artist"}}},
                           {"PackPk", 1}, {"state", 1}, {"stageNum", 1}, {"coverFileName", "cover.png"},
                           {"thumbnailFileName", "thumb.png"}, {"audioFileName", "audio.ogg"},
                           {"audioPreviewFileName", "preview.ogg"}, {"midiFileName", "chart.bytes"}};
    // These fourteen columns are the numbers 0, not false. They are set before With runs, so a
    // caller's value for one of them still wins.
    for (const char* column : {"new", "hot", "beginners", "aggressive", "energetic", "acoustic", "pop", "majestic",
                               "dreamy", "comics", "bms", "classics", "original", "collaboration"})
        node[column] = 0;
    return With(std::move(node), fields);
}

// TrackPk 1 points at the default Track, and mapFileName is the same "chart.bytes" as that track's
// midiFileName.
nlohmann::json Map(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"TrackPk", 1}, {"mapFileName", "chart.bytes"}, {"mode", 1}, {"difficulty", 1},
                 {"isSpeedChange", false}},
                fields);
}

nlohmann::json Product(const nlohmann::json& fields) {
    // The two empty lists are spelled nlohmann::json::array() because empty braces would give
    // null, which is not a list. price and discountedPrice are separate numbers, so overriding one
    // leaves the other as it was.
    return With({{"pk", 1}, {"key", "product.key"}, {"price", 100}, {"discountedPrice", 80}, {"category", 900}, {"state", 1},
                 {"moneyType", "fragment"}, {"ProductGroupPk", 2}, {"order", 0}, {"items", nlohmann::json::array()},
                 {"bonus", nlohmann::json::array()}},
                fields);
}

// This record has no pk of its own; ProductPk ties it to the default Product.
nlohmann::json UserProduct(const nlohmann::json& fields) {
    return With({{"ProductPk", 1}, {"buyCount", 0}, {"periodicBuyCount", 0}}, fields);
}

// The first argument changes the nested holding and the second the record around it. With holding
// {"amount": 5} and fields {"totalGainedAmount": 4}, userItem has pk 1, ItemPk 1 and amount 5, and
// the total is 4. A userItem inside fields is applied last and replaces the nested holding whole.
nlohmann::json UpdatedUserItem(const nlohmann::json& holding, const nlohmann::json& fields) {
    // totalGainedAmount is not added up from the other amounts, so a test that sets one of them
    // and expects a matching total must set both.
    return With({{"userItem", Holding(holding)}, {"defaultGainedAmount", 0}, {"systemGainedAmount", 0},
                 {"skillBonusGainedAmount", 0}, {"eventGainedAmount", 0}, {"totalGainedAmount", 0}},
                fields);
}

namespace {

// Gives an object with two members called key and value, not one member named after the key:
// RewardLine("fragment", 10) is {"key": "fragment", "value": 10}.
nlohmann::json RewardLine(const char* key, int64_t value) { return {{"key", key}, {"value", value}}; }

// The six slots of a character table: `key` followed by the slot number from `first`.
void AddSlots(nlohmann::json& node, const std::string& key, int first, const nlohmann::json& value) {
    // The count is fixed at six and first only moves the numbering: 0 writes slots 0 to 5, and 1
    // writes slots 1 to 6. Each slot gets its own copy of value, and a slot already in the node is
    // overwritten.
    for (int slot = first; slot < first + 6; ++slot) node[key + std::to_string(slot)] = value;
}

}  // namespace

// The price for ten draws is a value of its own, 1350 and not ten times 150, so changing
// drawOncePrice does not move it.
nlohmann::json Gacha(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "gacha.first"}, {"order", 0}, {"state", 1}, {"gachaType", 0},
                 {"drawTicketKey", "gachaticket.first"}, {"drawMoneyKey", "fragment"}, {"drawOncePrice", 150},
                 {"drawTenInOncePrice", 1350}, {"starBitItemKey", "starbit"}, {"isTemporary", false},
                 {"defaultStarbitAmount", 1}, {"stardustItemKey", "stardust"}, {"defaultStardustAmount", 2},
                 {"openDate", "2024-01-01T00:00:00Z"}, {"closeDate", "2024-12-31T00:00:00Z"}},
                fields);
}

// The percentage is 80.5, so a reader that takes whole numbers loses the half. Such fractions are
// exact in binary, which lets a test compare them for equality.
nlohmann::json GachaGradePercentage(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"grade", 1}, {"percentage", 80.5}, {"GachaPk", 1}}, fields);
}

// GachaPk 1 places the item in the default Gacha. Its grade is 3 while GachaGradePercentage
// defaults to grade 1, so a test that pairs the two must override one of them.
nlohmann::json GachaItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "gachaitem.first"}, {"grade", 3}, {"itemKey", "icon.star"}, {"itemAmount", 1},
                 {"itemAmountOffset", 0}, {"starBitItemAmount", 5}, {"appearProportion", 2.5}, {"GachaPk", 1},
                 {"order", 0}},
                fields);
}

// Belongs to a GachaItem, not to a Gacha: GachaItemPk is the link.
nlohmann::json GachaBonusItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"itemKey", "fragment"}, {"itemAmount", 10}, {"GachaItemPk", 1}}, fields);
}

nlohmann::json GachaAccumulativeItem(const nlohmann::json& fields) { return With({{"pk", 1}, {"requiredDrawCount", 50}}, fields); }

// The position is order 0 while the key ends in 1, so the two must not be taken for the same
// number.
nlohmann::json GachaStepUp(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"key", "step.1"}, {"stepUpType", 1}, {"gradePercentageCase", "case.a"},
                 {"discountPercentage", 12.5}, {"GachaPk", 1}},
                fields);
}

// The three counters are 3, 1 and 2, all different, so a reader that mixes them up gives a wrong
// value and not a lucky match.
nlohmann::json UserGacha(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"drawCount", 3}, {"SSRStack", 1}, {"stepUpCount", 2}, {"GachaPk", 1}}, fields);
}

// pk and UserPk are both 7, the user that the ranking nodes also carry.
nlohmann::json UserPublicProfile(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 7}, {"UserPk", 7}, {"isThumb", true}, {"totalCntClearAchievement", 0}};
    // Three kinds times eight modes give 24 counters, from totalCntClearNormal to
    // totalCntAllPerfectCosmos. The std::string is needed since two character pointers cannot be
    // added. totalCntClearAchievement is set apart and is not a sum of these.
    for (const char* kind : {"Clear", "AllCombo", "AllPerfect"})
        for (const char* mode : {"Normal", "Hard", "HardPlus", "Abyss", "SHard", "SHardPlus", "Chaos", "Cosmos"})
            node[std::string("totalCnt") + kind + mode] = 0;
    return With(node, fields);
}

// The thumb and multi members differ pair by pair, such as ratings 12.5 and 3.25 or levels 2 and
// 3, so a swapped read shows. The deny and show members are the numbers 0 and 1, not booleans.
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

// state, type, actionType and order are numbers, whereas isShowRemainTime is a true boolean; an
// override should keep the kind of value that the reader expects.
nlohmann::json EventBanner(const nlohmann::json& fields) {
    return With({{"state", 1}, {"type", 0}, {"actionType", 1}, {"targetID", 5}, {"fileName", "banner.png"},
                 {"hyperlink", "https://example.com/event"}, {"order", 0}, {"openDate", "2024-01-01T00:00:00Z"},
                 {"closeDate", "2024-12-31T00:00:00Z"}, {"prefabKey", "banner.custom"}, {"isShowRemainTime", true}},
                fields);
}

nlohmann::json Emoticon(const nlohmann::json& fields) { return With({{"pk", 1}, {"emoticonItemKey", "emoticon.smile"}}, fields); }

// remainingTime is given on its own and is not worked out from expireDate, so moving the date
// leaves it at 3600.5.
nlohmann::json UserMembership(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"membershipType", 1}, {"startDate", "2024-01-01T00:00:00Z"}, {"expireDate", "2024-12-31T00:00:00Z"},
                 {"remainingTime", 3600.5}},
                fields);
}

// A braced list becomes an object only if all its elements are pairs that start with a string. {1,
// 2} and {3} are therefore the arrays [1, 2] and [3].
nlohmann::json SubscriptionRotateSong(const nlohmann::json& fields) {
    return With({{"basicTrackPks", {1, 2}}, {"vovireTrackPks", {3}}, {"startDate", "2024-06-01T00:00:00Z"},
                 {"endDate", "2024-07-01T00:00:00Z"}},
                fields);
}

// The four lists hold 1, 2, 3 and 4 in turn, so a reader that takes one list for another is caught
// by its number.
nlohmann::json AdPlayRotationSong(const nlohmann::json& fields) {
    return With({{"defaultTrackPks", {1}}, {"newTrackPks", {2}}, {"middleTrackPks", {3}}, {"finalTrackPks", {4}},
                 {"endDate", "2024-07-01T00:00:00Z"}},
                fields);
}

// TrackPk 1 points at the default Track. There is no pk in this node, so a test cannot look it up
// by one unless it adds it.
nlohmann::json UserSuperBonusTrack(const nlohmann::json& fields) {
    return With({{"state", 0}, {"expireDate", "2024-07-01T00:00:00Z"}, {"TrackPk", 1}}, fields);
}

// stickerItemKey is the same "playdeco.star" that the placement text in UserPlayDeco names, so the
// two defaults fit together.
nlohmann::json Sticker(const nlohmann::json& fields) { return With({{"stickerItemKey", "playdeco.star"}, {"belongs", {1, 99}}}, fields); }

nlohmann::json UserPlayDeco(const nlohmann::json& fields) {
    // The placement is a string that itself holds JSON, not a nested object, so it has to be
    // parsed a second time. The two raw literals join into one text with one entry in ListInfo.
    // With cannot reach inside it: to change one position a test must pass the whole text again.
    return With({{"playDecoPlaceData", R"({"ListInfo":[{"Key":"playdeco.star","Rotataion":0,"Scale":100,"Reversal":false,)"
                                       R"("PositionX":0.25,"PositionY":-0.5,"Alpha":1.0,"Layer":true}]})"},
                 {"presetNumber", 0}},
                fields);
}

// Pk 1 is what the ConstellCharacterPk members below refer to, and rootCharacterKey repeats in
// those records as text. Changing either here means changing it there too.
nlohmann::json ConstellationCharacter(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"defaultCharacterKey", "character.mira"}, {"state", 1},
                 {"order", 0}, {"belong", 1}, {"releasedAwaken", 2}, {"unlockRewardsForShow", nlohmann::json::array({RewardLine("icon.mira", 1)})},
                 {"unlockRewards", nlohmann::json::array({RewardLine("icon.mira", 1)})}, {"element", 3}},
                fields);
}

// Joins four other records by pk 1: the constellation character and the level, cost and reward
// systems. Their default nodes all have that pk, so the five can be used together unchanged.
nlohmann::json CharacterAwaken(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"awakenNum", 1}, {"awakenState", 1},
                 {"releasedReverse", 3}, {"ConstellCharacterPk", 1}, {"CharacterLevelSystemPk", 1},
                 {"CharacterCostSystemPk", 1}, {"CharacterRewardSystemPk", 1}},
                fields);
}

// goalAwaken 1 and goalReverse 2 equal currentAwaken and currentReverse in
// UserConstellationCharacter, so the default user stands exactly on the goal. A test of the state
// short of it must lower one of the user's values.
nlohmann::json CharacterConnection(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "connection.mira.1"},
                 {"state", 1}, {"goalAwaken", 1}, {"goalReverse", 2}, {"ConstellCharacterPk", 1}},
                fields);
}

// Has the same goals as CharacterConnection. hasStoryItem and storyItemKey are independent
// members, so a test without a story item should set the first to false itself.
nlohmann::json CharacterStory(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"rootCharacterKey", "rootcharacter.mira"}, {"storyKey", "story.mira.1"},
                 {"state", 1}, {"goalAwaken", 1}, {"goalReverse", 2}, {"ConstellCharacterPk", 1}, {"hasStoryItem", true},
                 {"storyItemKey", "story.mira"}},
                fields);
}

// characterKey matches defaultCharacterKey of the default ConstellationCharacter, and
// ConstellCharacterPk matches its pk.
nlohmann::json UserConstellationCharacter(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"ConstellCharacterPk", 1}, {"characterKey", "character.mira"}, {"currentAwaken", 1},
                 {"currentReverse", 2}},
                fields);
}

nlohmann::json UserCharacterAwaken(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}, {"CharacterAwakenPk", 1}, {"awakenNum", 1}};
    // Writes currentExp0 to currentExp5 as 0, 10, 20, 30, 40 and 50. Numbering starts at 0, as for
    // the levelExps slots, and the differing values show which slot was read.
    for (int step = 0; step < 6; ++step) node["currentExp" + std::to_string(step)] = step * 10;
    return With(std::move(node), fields);
}

// Two sets of slots, each numbered 1 to 6, make twelve lists besides pk. Both sets hold the same
// reward, so a test that must tell the shown rewards from the given ones has to override one of
// them.
nlohmann::json CharacterRewardSystem(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}};
    AddSlots(node, "rewardsForShow", 1, nlohmann::json::array({RewardLine("fragment", 10)}));
    AddSlots(node, "itemRewards", 1, nlohmann::json::array({RewardLine("fragment", 10)}));
    return With(std::move(node), fields);
}

nlohmann::json CharacterLevelSystem(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}};
    // Numbering starts at 0 here, while the reward and cost systems start at 1. Slots levelExps0
    // to levelExps5 each hold [100, 300, 600].
    AddSlots(node, "levelExps", 0, nlohmann::json::array({100, 300, 600}));
    return With(std::move(node), fields);
}

nlohmann::json CharacterCostSystem(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}};
    // A cost line has the members key and amount, so RewardLine, which writes key and value, does
    // not fit. The inner braces form one object and array() wraps it, giving a list of one cost in
    // each of costs1 to costs6.
    AddSlots(node, "costs", 1, nlohmann::json::array({{{"key", "characterpiece.mira"}, {"amount", 5}}}));
    return With(std::move(node), fields);
}

// This record is tied to its character by the text of rootCharacterKey and not by a pk. Track 2 is
// no default node, so a test that looks it up must build it.
nlohmann::json CharacterFavoriteSong(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"TrackPks", {1, 2}}}, fields);
}

// current 5 is below goal 100, so the default is not reached. state and achievementState are two
// separate members with different values, 0 and 1.
nlohmann::json Achievement(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "play.100"}, {"category", 1}, {"goal", 100}, {"current", 5}, {"order", 0}, {"isHidden", 0},
                 {"packKey", "pack.first"}, {"achievementState", 1}, {"state", 0}, {"itemRewards", nlohmann::json::array({RewardLine("fragment", 50)})}},
                fields);
}

// TrackPk is 0, which matches no default Track; a mission tied to a track needs it passed in.
nlohmann::json Mission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"periodType", 0}, {"category", 0}, {"goal", 3}, {"TrackPk", 0},
                 {"itemRewards", nlohmann::json::array({RewardLine("fragment", 10)})}},
                fields);
}

nlohmann::json UserMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 0}, {"current", 0}, {"periodType", 0}, {"remainingTime", 3600.0}, {"MissionPk", 1}}, fields);
}

// requiredExpList is the array [100, 200] and topRewardItemIndexList the array [1], by the rule
// for braces of numbers. An override replaces a list whole and does not append to it.
nlohmann::json BattlePass(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "battlepass.1"}, {"state", 1}, {"royalPassItemKey", "battlepassroyalticket.1"},
                 {"expItemKey", "battlepassexp.1"}, {"requiredExpList", {100, 200}}, {"topRewardItemIndexList", {1}},
                 {"openDate", "2024-01-01T00:00:00Z"}, {"closeDate", "2024-12-31T00:00:00Z"}, {"royalBonusEXP", 10}},
                fields);
}

// The three rewards are single objects, not lists, and each has its own key, so a test can tell
// from the key which one it was given.
nlohmann::json BattlePassRewardItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "battlepassreward.1"}, {"isFree", true}, {"isRoyal", true}, {"isRoyal2", true},
                 {"passLevel", 1}, {"freeItem", RewardLine("fragment", 10)}, {"royalItem", RewardLine("icon.star", 1)},
                 {"royalItem2", RewardLine("darkmatter", 5)}, {"BattlePassPk", 1}, {"royalItemOrder", 0}},
                fields);
}

// The free and royal states differ, 0 and 2, so a reader that swaps them fails a comparison.
nlohmann::json UserBattlePassRewardItem(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"freeItemState", 0}, {"royalItemState", 2}, {"BattlePassRewardItemPk", 1}}, fields);
}

// rewardEXP 100 equals the first entry of the default BattlePass's requiredExpList, so one such
// mission gives just that amount.
nlohmann::json BattlePassMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"category", 3}, {"goal", 5}, {"targetPk", 1}, {"rewardEXP", 100}, {"order", 0},
                 {"BattlePassPk", 1}},
                fields);
}

nlohmann::json UserBattlePassMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 0}, {"current", 0}, {"BattlePassMissionPk", 1}}, fields);
}

nlohmann::json UserOpenContents(const nlohmann::json& fields) { return With({{"key", "content.darkarea"}}, fields); }

// The counts agree with one another: 9 perfect and 1 great with no good or miss make 10 notes,
// which is maxCombo. Nothing here recomputes them, so a test that changes one count and relies on
// the sum must change maxCombo too. rate, rank and score are likewise fixed values.
nlohmann::json ChallengeRecord(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"TrackPk", 1}, {"PackPk", 1}, {"MapPk", 1}, {"mode", 1}, {"endState", 3}, {"lampState", 3},
                 {"lunaticLampState", 0}, {"category", 0}, {"rate", 950000}, {"rank", 5}, {"score", 900}, {"perfect", 9},
                 {"great", 1}, {"good", 0}, {"miss", 0}, {"maxCombo", 10}},
                fields);
}

// The four multipliers are 1.5, 1.25, 2 and 3, all different, so the result of a multiplication
// shows which one was applied.
nlohmann::json AstralBoost(const nlohmann::json& fields) {
    return With({{"step", 1}, {"cost", 2}, {"playRewardMultiplier", 1.5}, {"playEXPMultiplier", 1.25}, {"seasonPassPointMultiplier", 2},
                 {"eventPointMultiplier", 3}},
                fields);
}

// Passing {} to UserCharacterAwaken gives its plain defaults. The base and the bonuses are all
// different and add up to 145, as 100 + 20 + 3 + 4 + 5 + 6 + 7; the node holds no total.
nlohmann::json Exp(const nlohmann::json& fields) {
    return With({{"userCharacterAwaken", UserCharacterAwaken({})}, {"default", 100}, {"rankBonus", 20}, {"skillBonus", 3},
                 {"favoriteBonus", 4}, {"serverEventBonus", 5}, {"systemBonus", 6}, {"astralBoostBonus", 7}},
                fields);
}

// There is no pk in a ranking line; UserPk 7 and MapPk 1 say whose line it is and on which map.
// The name and the keys match the default UserProfile.
nlohmann::json Ranking(const nlohmann::json& fields) {
    return With({{"iconKey", "icon.default"}, {"iconBorderKey", "iconborder.default"}, {"titleKey", "title.default"},
                 {"nickname", "mira"}, {"score", 990}, {"UserPk", 7}, {"MapPk", 1}, {"perfectCount", 9}},
                fields);
}

// Unlike Ranking, this has no titleKey and carries a season, which is 2 as in the default dark
// area nodes.
nlohmann::json AlbumRanking(const nlohmann::json& fields) {
    return With({{"season", 2}, {"totalScore", 3000}, {"avgRate", 980000}, {"iconKey", "icon.default"},
                 {"iconBorderKey", "iconborder.default"}, {"nickname", "mira"}, {"UserPk", 7}},
                fields);
}

// The score member is bestTotalScore here, totalScore in AlbumRanking and score in Ranking, so
// fields meant for one ranking do not carry over: With would add the foreign name and leave the
// default in place.
nlohmann::json RankingDarkMoon(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"UserPk", 7}, {"bestTotalScore", 4000}, {"nickname", "mira"}, {"titleKey", "title.default"},
                 {"iconKey", "icon.default"}, {"iconBorderKey", "iconborder.default"}},
                fields);
}

// Ranks by point and has no score member. The aqua levels 2 and 3 repeat those of the default
// UserProfile.
nlohmann::json RankingTeamCompetitionEvent(const nlohmann::json& fields) {
    return With({{"point", 300}, {"nickname", "mira"}, {"titleKey", "title.default"}, {"iconKey", "icon.default"},
                 {"iconBorderKey", "iconborder.default"}, {"thumbAquaLevel", 2}, {"multiAquaLevel", 3}, {"UserPk", 7}},
                fields);
}

nlohmann::json DarkAreaRecord(const nlohmann::json& fields) {
    // packKeys becomes the list ["pack.a", "pack.b"]. One more pair of braces around the two
    // strings would turn it into an object with a member "pack.a".
    return With({{"pk", 1}, {"packKeys", {"pack.a", "pack.b"}}, {"mode", 1}, {"endState", 3}, {"endAt", 1}, {"skin", "skin.a"},
                 {"totalMaxCombo", 400}, {"avgRank", 6}, {"avgRate", 970000}, {"totalScore", 8000}, {"UserRecordPk1", 11},
                 {"UserRecordPk2", 12}},
                fields);
}

// The band runs from position 1 to 10. rewards holds key and value lines, while items holds whole
// Item nodes, here one with its key replaced and pk and category left at their defaults.
nlohmann::json DarkAreaReward(const nlohmann::json& fields) {
    return With({{"formatType", 0}, {"startPosition", 1}, {"endPosition", 10}, {"rewards", nlohmann::json::array({RewardLine("fragment", 50)})},
                 {"items", nlohmann::json::array({Item({{"key", "icon.season"}})})}},
                fields);
}

nlohmann::json DarkAreaSeason(const nlohmann::json& fields) {
    // One list with a single default band is copied into acc, thumb and multi. All three are
    // equal, so a test that tells them apart must override rewardListV3, and since the merge is
    // shallow it has to give all three again.
    const nlohmann::json bands = nlohmann::json::array({DarkAreaReward({})});
    return With({{"value", 2}, {"startDate", "2024-01-01T00:00:00Z"}, {"endDate", "2024-02-01T00:00:00Z"},
                 {"rewardListV3", {{"acc", bands}, {"thumb", bands}, {"multi", bands}}}},
                fields);
}

// season 2 matches the value member of the default DarkAreaSeason; the two nodes name the same
// number differently, so change both together.
nlohmann::json DarkAreaUserRanking(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"UserPk", 7}, {"season", 2}, {"accumulatedScore", 5000}, {"bestTotalScore", 2900},
                 {"bestTotalMaxCombo", 300}, {"bestAvgRate", 960000}, {"bestAvgRank", 5}, {"nickname", "mira"},
                 {"titleKey", "title.default"}, {"iconKey", "icon.default"}, {"iconBorderKey", "iconborder.default"},
                 {"backgroundKey", "background.default"}, {"characterKey", "character.mira"}, {"endAt", 0},
                 {"bestUserRecordPk1", 21}, {"MapPk1", 31}},
                fields);
}

// The map numbers 11 to 14 and 15 are all different and match no default Map, whose pk is 1.
// specialRequiredClearCount 4 equals the number of default maps, and a test that changes one may
// need to change the other.
nlohmann::json DarkMoon(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"season", 3}, {"startDate", "2024-06-01T00:00:00Z"}, {"endDate", "2024-07-01T00:00:00Z"},
                 {"defaultMapPk1", 11}, {"defaultMapPk2", 12}, {"defaultMapPk3", 13}, {"defaultMapPk4", 14}, {"specialMapPk", 15},
                 {"defaultCostKey", "darkmooncoin"}, {"defaultCostAmount", 10}, {"defaultPenaltyCostAmount", 20},
                 {"defaultRewardItems", nlohmann::json::array({RewardLine("fragment", 5)})}, {"specialCostKey", "darkmooncoin"},
                 {"specialCostAmount", 30}, {"specialRewardItems", nlohmann::json::array({RewardLine("fragment", 50)})},
                 {"specialRequiredClearCount", 4}, {"achievRewardItems", nlohmann::json::array({RewardLine("icon.moon", 1)})}},
                fields);
}

// Holds just two multipliers and no pk or step; it is a different record from AstralBoost, and the
// member names are not shared.
nlohmann::json DarkMoonAstralBoost(const nlohmann::json& fields) {
    return With({{"costMultiplier", 2}, {"rewardMultiplier", 1.5}}, fields);
}

nlohmann::json UserDarkMoon(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}, {"UserPk", 7}, {"DarkmoonPk", 1}, {"clearedStageNum", 2}, {"specialClearCount", 1},
                           {"specialBestRate", 900000}, {"specialBestScore", 800}};
    // The stage number is taken off a round value, so each stage has its own result: stage 1 gets
    // rate 989999 and score 999, stage 4 gets 989996 and 996. All four are filled in although
    // clearedStageNum is 2, since that member is set on its own.
    for (int stage = 1; stage <= 4; ++stage) {
        node["defaultBestRate" + std::to_string(stage)] = 990000 - stage;
        node["defaultBestScore" + std::to_string(stage)] = 1000 - stage;
    }
    // Gives rerunMapPk1 to rerunMapPk3 the values 41, 42 and 43, clear of the numbers 11 to 15 in
    // the default DarkMoon.
    for (int map = 1; map <= 3; ++map) node["rerunMapPk" + std::to_string(map)] = 40 + map;
    // The number stands in the middle of the name, as in achievReward1State, and the value is a
    // boolean, unlike the numeric states elsewhere.
    for (int step = 1; step <= 3; ++step) node["achievReward" + std::to_string(step) + "State"] = true;
    return With(std::move(node), fields);
}

// mapCount 2 goes with mapPk1 and mapPk2 and is not counted from them, so a test that adds mapPk3
// must raise it. Map 22 is in the hidden cover list and map 21 in the hidden mode list, which
// keeps the two cases apart; the hidden difficulty list is empty.
nlohmann::json Album(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"albumKey", "album.first"}, {"state", 1}, {"type", 1}, {"finger", 2}, {"difficulty", 10},
                 {"mapCount", 2}, {"mapPk1", 21}, {"mapPk2", 22}, {"hiddenCoverMapPks", {22}}, {"hiddenDifficultyMapPks", nlohmann::json::array()},
                 {"hiddenModeMapPks", {21}}, {"lampReward1", RewardLine("fragment", 10)}, {"lampReward2", RewardLine("fragment", 20)},
                 {"lampReward3", RewardLine("icon.album", 1)}, {"playMoneyKey", "album.global"}, {"minPrice", 100},
                 {"maxPrice", 300}, {"isHidden", false}, {"isTemporary", true}, {"startDate", "2024-06-01T00:00:00Z"},
                 {"endDate", "2024-07-01T00:00:00Z"}},
                fields);
}

// Has a single conditionValue, whereas AlbumPlayConstraint numbers its three from 1, so the member
// names are not interchangeable.
nlohmann::json AlbumCondition(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"AlbumPk", 1}, {"conditionKey", "clear_album"}, {"conditionValue", 3}}, fields);
}

nlohmann::json AlbumPlayConstraint(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"AlbumPk", 1}, {"category", 1}, {"conditionKey", "miss_count"}, {"conditionValue1", 15},
                 {"conditionValue2", 0}, {"conditionValue3", 0}},
                fields);
}

// The lamps are on, off and on, so a reader that is out by one lamp gives a wrong answer. progress
// 2 equals the default Album's mapCount.
nlohmann::json UserAlbum(const nlohmann::json& fields) {
    return With({{"AlbumPk", 1}, {"UserPk", 7}, {"avgRate", 970000}, {"totalScore", 2000}, {"progress", 2}, {"lamp1Status", true},
                 {"lamp2Status", false}, {"lamp3Status", true}},
                fields);
}

// Two prices in two currencies: price 100 is in moneyType and buyPrice 50 in buyMoneyType. PackPk
// 3 and requiredPackPk 2 also differ, so taking one for the other shows.
nlohmann::json LabProduct(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "lab.first"}, {"order", 0}, {"moneyType", "fragment"}, {"price", 100}, {"buyMoneyType", "darkmatter"},
                 {"buyPrice", 50}, {"PackPk", 3}, {"state", 1}, {"openDate", "2024-01-01T00:00:00Z"}, {"closeDate", "2024-12-31T00:00:00Z"},
                 {"requiredPackPk", 2}, {"items", nlohmann::json::array({RewardLine("pack.third", 1)})}, {"hasLinkedMelody", true},
                 {"linkedMelodyList", {5, 6}}},
                fields);
}

// Carries two goals, numbered from 0: category0 with goal0, and category1 with goal1.
// UserLabMission numbers its progress the same way.
nlohmann::json LabMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"PackPk", 3}, {"order", 1}, {"moneyType", "fragment"}, {"price", 10}, {"category0", 1}, {"goal0", 3},
                 {"category1", 3}, {"goal1", 5}, {"storyCategory", "article"}, {"hasCuration", true}, {"curationList", {7, 8}}},
                fields);
}

// Both counts are short of their goals, 1 of 3 and 2 of 5. A test of a finished mission has to
// raise both.
nlohmann::json UserLabMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 0}, {"current0", 1}, {"current1", 2}, {"LabMissionPk", 1}}, fields);
}

nlohmann::json UserLabProduct(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"UserPk", 7}, {"LabProductPk", 1}}, fields);
}

// goals is a list whose entries pair by position with currents in UserZoveChapter, so the two
// should keep the same length.
nlohmann::json ZoveChapter(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "chapter.first"}, {"order", 0}, {"unlockMoneyType", "fragment"}, {"unlockPrice", 100},
                 {"PackPk", 4}, {"goals", {10, 20}}, {"items", nlohmann::json::array({RewardLine("fragment", 30)})}, {"state", 1}},
                fields);
}

// currents [5, 10] is half of the default goals [10, 20], so neither goal is reached.
nlohmann::json UserZoveChapter(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 2}, {"currents", {5, 10}}, {"UserPk", 7}, {"ZoveChapterPk", 1}}, fields);
}

// Has two sets of texts, the blocked ones and the real ones, and each differs from its partner, so
// a test can see which set is shown.
nlohmann::json ZovePart(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"startStoryCategory", "article"}, {"endStoryCategory", "journal"}, {"blockedTitle", "???"},
                 {"blockedArtist", "???"}, {"blockedComment", "locked\\nfor now"}, {"title", "Dawn"}, {"artist", "Vela"},
                 {"comment", "first\\nlight"}, {"moneyType", "fragment"}, {"price", 40}, {"TrackPk", 5}, {"PackPk", 4}},
                fields);
}

nlohmann::json UserZovePart(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"UserPk", 7}, {"ZovePartPk", 1}}, fields);
}

// goal 3 stands against current 2 in UserZoveStage, one short of done. TrackPk 5 is also the first
// entry of curationList.
nlohmann::json ZoveStage(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"order", 0}, {"goal", 3}, {"missionCategory", 5}, {"storyCategory", "simulation"}, {"veziraDovova", 2},
                 {"moneyType", "fragment"}, {"price", 20}, {"TrackPk", 5}, {"PackPk", 4}, {"hasCuration", true},
                 {"curationList", {5, 6}}},
                fields);
}

// PickedTrackPk 0 names none of the tracks in the default stage, whose numbers are 5 and 6.
nlohmann::json UserZoveStage(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"current", 2}, {"UserPk", 7}, {"ZoveStagePk", 1}, {"PickedTrackPk", 0}}, fields);
}

// The defaults tell one consistent story: score 950 and rate 985000 beat the earlier 800 and
// 900000, in line with isNewRecord, and 1 good, 3 great and 9 perfect make the maxCombo of 13.
// record is nested, so changing one of its members means passing all of them.
nlohmann::json PlayWithFriendFriendRecord(const nlohmann::json& fields) {
    return With({{"isNewRecord", true},
                 {"previoudBestRecord", {{"score", 800}, {"rate", 900000}}},
                 {"record", {{"lunaticMode", false}, {"mode", 2}, {"rank", 7}, {"endState", 5}, {"rate", 985000}, {"score", 950},
                             {"miss", 0}, {"good", 1}, {"great", 3}, {"perfect", 9}, {"maxCombo", 13}, {"plus", 2}, {"minus", 4}}}},
                fields);
}

// performerHurdleMissionPkOrZero is 0, which does not match the default PerformerHurdleMission;
// pass 1 to join the two.
nlohmann::json PerformerLevel(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"level", 2}, {"requiredPerformerEXP", 500}, {"rewardItem", RewardLine("fragment", 20)},
                 {"performerHurdleMissionPkOrZero", 0}},
                fields);
}

nlohmann::json PerformerHurdleMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"category", 3}, {"goal", 2}, {"targetPks", {5}}, {"rewardItem", RewardLine("fragment", 20)}}, fields);
}

// current 1 is one short of the default mission's goal of 2.
nlohmann::json UserPerformerHurdleMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 0}, {"current", 1}, {"PerformerHurdleMissionPk", 1}}, fields);
}

nlohmann::json UserPerformerLevelReward(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 2}, {"PerformerLevelPk", 1}}, fields);
}

// The pk is 8, not the usual 1, and the reward and user nodes that follow point at 8. The bonus
// dates, 2 to 3 May, lie inside the event's 1 to 10 May, and rewardEndDate comes ten days after
// the end. A test that moves one date should keep that order.
nlohmann::json AllPlayerCoopPointGatheringEvent(const nlohmann::json& fields) {
    return With({{"pk", 8}, {"eventKey", "star"}, {"state", 1}, {"maxPoint", 1000}, {"rtMaxCount", 5}, {"playMoneyKey", "energy.green"},
                 {"playMoneyValue", 2}, {"rtHyperlink", "https://example.invalid"}, {"startDate", "2025-05-01T00:00:00Z"},
                 {"rewardEndDate", "2025-05-20T00:00:00Z"}, {"endDate", "2025-05-10T00:00:00Z"}, {"pointBonusType", "X2"},
                 {"pointBonusStartDate", "2025-05-02T00:00:00Z"}, {"pointBonusEndDate", "2025-05-03T00:00:00Z"}},
                fields);
}

nlohmann::json AllPlayerCoopPointGatheringEventReward(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"requiredPoint", 100}, {"rewardItems", nlohmann::json::array({RewardLine("fragment", 10)})},
                 {"AllPlayerCoopPointGatheringEventPk", 8}},
                fields);
}

// point 40 is below requiredPoint 100 of the default reward.
nlohmann::json UserAllPlayerCoopPointGatheringEvent(const nlohmann::json& fields) {
    return With({{"point", 40}, {"receivedRewardStep", 1}, {"AllPlayerCoopPointGatheringEventPk", 8}}, fields);
}

// gaugeItemKey is the same text as rewardItemKey in TaskEventMission, which is how a mission's
// reward is known to fill this event's gauge.
nlohmann::json TaskEvent(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "task.first"}, {"state", 1}, {"gaugeItemKey", "taskgauge.first"}, {"startDate", "2024-06-01T00:00:00Z"},
                 {"endDate", "2024-07-01T00:00:00Z"}},
                fields);
}

// One mission gives 10 of the gauge item, so the default TaskEventReward, at 100, takes ten of
// them.
nlohmann::json TaskEventMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "task.mission.1"}, {"isDailyRenew", true}, {"isSpecial", false}, {"state", 1}, {"order", 0},
                 {"category", 0}, {"targetItemKey", "energy.green"}, {"goal", 3}, {"rewardItemKey", "taskgauge.first"},
                 {"rewardItemAmount", 10}, {"TaskEventPk", 1}},
                fields);
}

// missionPks lists 1 and 2, but the default mission is 1, so a test that looks up both must build
// the second. baseDate equals missionDateForRenew in UserTaskEventMission and falls inside the
// default event's dates.
nlohmann::json TaskEventRenewedMissionCycle(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"baseDate", "2024-06-02T00:00:00Z"}, {"missionPks", {1, 2}}, {"TaskEventPk", 1}}, fields);
}

nlohmann::json TaskEventReward(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"requiredGaugeValue", 100}, {"rewardItemKey", "fragment"}, {"rewardItemAmount", 50}, {"TaskEventPk", 1}},
                fields);
}

// Joined to its mission by the text of taskEventMissionKey and not by a pk, so a test that changes
// the mission's key must change it here.
nlohmann::json UserTaskEventMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"current", 2}, {"missionDateForRenew", "2024-06-02T00:00:00Z"}, {"taskEventMissionKey", "task.mission.1"}},
                fields);
}

nlohmann::json UserTaskEventReward(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 2}, {"TaskEventRewardPk", 1}}, fields);
}

// Teams 1 and 2 compete and 2 is recommended; the default CompetitionTeam is 1, so the other has
// to be built with pk 2. bothPointRankingShowDate falls between the opening and closing dates, and
// rewardEndDate follows the close.
nlohmann::json TeamCompetitionEvent(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"eventKey", "team.first"}, {"state", 1}, {"openDate", "2025-05-01T00:00:00Z"},
                 {"closeDate", "2025-05-10T00:00:00Z"}, {"rewardEndDate", "2025-05-20T00:00:00Z"}, {"competitionTeam1Pk", 1},
                 {"competitionTeam2Pk", 2}, {"recommendTeamPk", 2}, {"recommendTeamSelectBonusItem", RewardLine("fragment", 30)},
                 {"receiveTeamMissionRewardMinPoint", 100}, {"bothPointRankingShowDate", "2025-05-05T00:00:00Z"},
                 {"winReward", RewardLine("icon.win", 1)}, {"loseReward", RewardLine("fragment", 10)}},
                fields);
}

// Track 5, in bonusTrackPks, is also the targetPk of both kinds of team mission below.
nlohmann::json CompetitionTeam(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"teamKey", "team.sun"}, {"bonusPackPks", {3}}, {"bonusTrackPks", {5, 6}}, {"bonusCharacterFavoriteSongPk", 2},
                 {"symbolItemKey", "character.mira"}},
                fields);
}

nlohmann::json CompetitionTeamMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"category", 3}, {"goal", 5}, {"targetPk", 5},
                 {"rewardItems", nlohmann::json::array({RewardLine("fragment", 10)})}, {"order", 0}, {"CompetitionTeamPk", 1}},
                fields);
}

// Gives a number of points, whereas CompetitionTeamMission gives a list of items and names its
// team. The other numbers are equal, so a test that must tell the two kinds apart should override
// one.
nlohmann::json TeamCompetitionEventMission(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"state", 1}, {"category", 3}, {"goal", 5}, {"targetPk", 5}, {"rewardPoint", 20}}, fields);
}

// rewardItem is a single object here, while the ranking reward that follows holds a list called
// rewardItems.
nlohmann::json CompetitionTeamPointReward(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"requiredPoint", 100}, {"rewardItem", RewardLine("fragment", 10)}, {"CompetitionTeamPk", 1},
                 {"isTeamUniqueReward", true}},
                fields);
}

nlohmann::json CompetitionTeamRankingReward(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"startPosition", 1}, {"endPosition", 10}, {"rewardItems", nlohmann::json::array({RewardLine("icon.top", 1)})},
                 {"CompetitionTeamPk", 1}},
                fields);
}

// Team 2 leads on day 3, while the default user has selected team 1 and is thus on the side that
// is behind.
nlohmann::json TeamCompetitionEventResult(const nlohmann::json& fields) {
    return With({{"superiorityTeamPk", 2}, {"day", 3}, {"isFinalResult", false}}, fields);
}

// receivedResultRewardDay 0 lies before day 3 of the default result.
nlohmann::json UserTeamCompetitionEvent(const nlohmann::json& fields) {
    return With({{"selectedTeamPk", 1}, {"point", 30}, {"receivedResultRewardDay", 0}, {"TeamCompetitionEventPk", 1}}, fields);
}

// remainingTime is present here but not in UserCompetitionTeamMission; neither node has a pk, so
// each is found through its mission's.
nlohmann::json UserTeamCompetitionEventMission(const nlohmann::json& fields) {
    return With({{"state", 0}, {"current", 0}, {"TeamCompetitionEventMissionPk", 1}, {"remainingTime", 3600.0}}, fields);
}

nlohmann::json UserCompetitionTeamMission(const nlohmann::json& fields) {
    return With({{"state", 0}, {"current", 0}, {"CompetitionTeamMissionPk", 1}}, fields);
}

nlohmann::json UserCompetitionTeamPointReward(const nlohmann::json& fields) {
    return With({{"state", 0}, {"CompetitionTeamPointRewardPk", 1}}, fields);
}

nlohmann::json Metadata(const nlohmann::json& fields) {
    // The text is parsed anew on each call, and a slip in it throws at run time, not when
    // compiling. Overrides work on top-level members: passing heart or darkArea replaces that
    // whole object, so members the test leaves out are gone.
    return With(nlohmann::json::parse(R"({
        "darkArea": {"drawMoneyType": "fragment", "redrawMoneyType": "fragment", "redrawPrice": 1, "drawPriceByPlayCount": [1],
                     "drawPriceAfterOver": 2, "astralThreshold": 3, "cumulativeScorePercentageByPlayCount": [10],
                     "cumulativeScorePercentageAfterOver": 4, "cumulativeScorePercentageThreshold": 5},
        "nicknameChangeFragmentCost": 1, "linkedMelodyPrice": 1, "newPackReleaseNotices": [],
        "musicListCategories": {"difficulties": {"values": {"thumb": [1], "multi": [2]}},
            "recommends": {"values": []}, "styles": {"values": []}, "brands": {"values": []}},
        "heart": {"veziradovova": {"max": 30, "regenTime": 600}},
        "specialChartFreePass": {"key": "pass", "amount": 1},
        "bossDifficulties": {"thumb": 15, "multi": 16}, "darkAreaSeasons": [], "localizationEntries": []})"),
                fields);
}

}  // namespace tests::nodes
