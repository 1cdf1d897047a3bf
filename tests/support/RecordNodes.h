#pragma once

#include <nlohmann/json_fwd.hpp>

// Complete JSON nodes of the server's records, with every member the record requires; `fields`
// replace or add members ({"key": "sfx.a"}).
namespace tests::nodes {

nlohmann::json Item(const nlohmann::json& fields);
nlohmann::json Holding(const nlohmann::json& fields);
nlohmann::json Pack(const nlohmann::json& fields);
nlohmann::json Track(const nlohmann::json& fields);
nlohmann::json Map(const nlohmann::json& fields);
nlohmann::json UserProduct(const nlohmann::json& fields);
// A changed holding: `holding` replaces members of the nested "userItem", `fields` those of the element.
nlohmann::json UpdatedUserItem(const nlohmann::json& holding, const nlohmann::json& fields);

// The account and game data records of the initial information and of the replies that carry them.
nlohmann::json Gacha(const nlohmann::json& fields);
nlohmann::json GachaGradePercentage(const nlohmann::json& fields);
nlohmann::json GachaItem(const nlohmann::json& fields);
nlohmann::json GachaBonusItem(const nlohmann::json& fields);
nlohmann::json GachaAccumulativeItem(const nlohmann::json& fields);
nlohmann::json GachaStepUp(const nlohmann::json& fields);
nlohmann::json UserGacha(const nlohmann::json& fields);
nlohmann::json UserProfile(const nlohmann::json& fields);
nlohmann::json EventBanner(const nlohmann::json& fields);
nlohmann::json Emoticon(const nlohmann::json& fields);
nlohmann::json UserMembership(const nlohmann::json& fields);
nlohmann::json SubscriptionRotateSong(const nlohmann::json& fields);
nlohmann::json AdPlayRotationSong(const nlohmann::json& fields);
nlohmann::json UserSuperBonusTrack(const nlohmann::json& fields);
nlohmann::json Sticker(const nlohmann::json& fields);
nlohmann::json UserPlayDeco(const nlohmann::json& fields);
nlohmann::json ConstellationCharacter(const nlohmann::json& fields);
nlohmann::json CharacterAwaken(const nlohmann::json& fields);
nlohmann::json CharacterConnection(const nlohmann::json& fields);
nlohmann::json CharacterStory(const nlohmann::json& fields);
nlohmann::json UserConstellationCharacter(const nlohmann::json& fields);
nlohmann::json UserCharacterAwaken(const nlohmann::json& fields);
nlohmann::json CharacterRewardSystem(const nlohmann::json& fields);
nlohmann::json CharacterLevelSystem(const nlohmann::json& fields);
nlohmann::json CharacterCostSystem(const nlohmann::json& fields);
nlohmann::json CharacterFavoriteSong(const nlohmann::json& fields);
nlohmann::json Achievement(const nlohmann::json& fields);
nlohmann::json Mission(const nlohmann::json& fields);
nlohmann::json UserMission(const nlohmann::json& fields);
nlohmann::json BattlePass(const nlohmann::json& fields);
nlohmann::json BattlePassRewardItem(const nlohmann::json& fields);
nlohmann::json UserBattlePassRewardItem(const nlohmann::json& fields);
nlohmann::json BattlePassMission(const nlohmann::json& fields);
nlohmann::json UserBattlePassMission(const nlohmann::json& fields);
nlohmann::json UserOpenContents(const nlohmann::json& fields);

}  // namespace tests::nodes
