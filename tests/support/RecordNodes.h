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
nlohmann::json Product(const nlohmann::json& fields);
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
// A public profile with every count, 0 unless given.
nlohmann::json UserPublicProfile(const nlohmann::json& fields);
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

// The play, mode and event records of the initial information and of the replies that carry them.
nlohmann::json ChallengeRecord(const nlohmann::json& fields);
nlohmann::json AstralBoost(const nlohmann::json& fields);
nlohmann::json Exp(const nlohmann::json& fields);
nlohmann::json Ranking(const nlohmann::json& fields);
nlohmann::json AlbumRanking(const nlohmann::json& fields);
nlohmann::json RankingDarkMoon(const nlohmann::json& fields);
nlohmann::json RankingTeamCompetitionEvent(const nlohmann::json& fields);
// A run that ended at stage 1: "UserRecordPk1" and "UserRecordPk2".
nlohmann::json DarkAreaRecord(const nlohmann::json& fields);
nlohmann::json DarkAreaSeason(const nlohmann::json& fields);
nlohmann::json DarkAreaReward(const nlohmann::json& fields);
nlohmann::json DarkAreaUserRanking(const nlohmann::json& fields);
nlohmann::json DarkMoon(const nlohmann::json& fields);
nlohmann::json DarkMoonAstralBoost(const nlohmann::json& fields);
nlohmann::json UserDarkMoon(const nlohmann::json& fields);
// A released, temporary album of two charts.
nlohmann::json Album(const nlohmann::json& fields);
nlohmann::json AlbumCondition(const nlohmann::json& fields);
nlohmann::json AlbumPlayConstraint(const nlohmann::json& fields);
nlohmann::json UserAlbum(const nlohmann::json& fields);
// With a linked melody list.
nlohmann::json LabProduct(const nlohmann::json& fields);
// With a curation list.
nlohmann::json LabMission(const nlohmann::json& fields);
nlohmann::json UserLabMission(const nlohmann::json& fields);
nlohmann::json UserLabProduct(const nlohmann::json& fields);
nlohmann::json ZoveChapter(const nlohmann::json& fields);
nlohmann::json UserZoveChapter(const nlohmann::json& fields);
nlohmann::json ZovePart(const nlohmann::json& fields);
nlohmann::json UserZovePart(const nlohmann::json& fields);
// With a curation list.
nlohmann::json ZoveStage(const nlohmann::json& fields);
nlohmann::json UserZoveStage(const nlohmann::json& fields);
nlohmann::json PlayWithFriendFriendRecord(const nlohmann::json& fields);
nlohmann::json PerformerLevel(const nlohmann::json& fields);
nlohmann::json PerformerHurdleMission(const nlohmann::json& fields);
nlohmann::json UserPerformerHurdleMission(const nlohmann::json& fields);
nlohmann::json UserPerformerLevelReward(const nlohmann::json& fields);
nlohmann::json AllPlayerCoopPointGatheringEvent(const nlohmann::json& fields);
nlohmann::json AllPlayerCoopPointGatheringEventReward(const nlohmann::json& fields);
nlohmann::json UserAllPlayerCoopPointGatheringEvent(const nlohmann::json& fields);
nlohmann::json TaskEvent(const nlohmann::json& fields);
nlohmann::json TaskEventMission(const nlohmann::json& fields);
nlohmann::json TaskEventRenewedMissionCycle(const nlohmann::json& fields);
nlohmann::json TaskEventReward(const nlohmann::json& fields);
nlohmann::json UserTaskEventMission(const nlohmann::json& fields);
nlohmann::json UserTaskEventReward(const nlohmann::json& fields);
// With a recommended team and its bonus.
nlohmann::json TeamCompetitionEvent(const nlohmann::json& fields);
nlohmann::json CompetitionTeam(const nlohmann::json& fields);
nlohmann::json CompetitionTeamMission(const nlohmann::json& fields);
nlohmann::json TeamCompetitionEventMission(const nlohmann::json& fields);
nlohmann::json CompetitionTeamPointReward(const nlohmann::json& fields);
nlohmann::json CompetitionTeamRankingReward(const nlohmann::json& fields);
nlohmann::json TeamCompetitionEventResult(const nlohmann::json& fields);
nlohmann::json UserTeamCompetitionEvent(const nlohmann::json& fields);
nlohmann::json UserTeamCompetitionEventMission(const nlohmann::json& fields);
nlohmann::json UserCompetitionTeamMission(const nlohmann::json& fields);
nlohmann::json UserCompetitionTeamPointReward(const nlohmann::json& fields);
// The data of the metadata reply, with every key the game constants require.
nlohmann::json Metadata(const nlohmann::json& fields);

}  // namespace tests::nodes
