#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "models/RecordFixtures.h"
#include "models/account/UserOpenContents.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/AstralBoost.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/course/DarkAreaRecord.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Sticker.h"
#include "models/items/UserStickerInfo.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/Mission.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "models/missions/UserMission.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "models/notices/Emoticon.h"
#include "models/notices/EventBanner.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

namespace nodes = tests::nodes;
using Json = nlohmann::json;

// One collection of the initial information (or of the keys any reply may carry): its complete node,
// the record it builds and the keys whose absence the record forgives.
struct InitialInfoCollection {
    const char* key;
    Json (*node)(const Json&);
    void (*build)(const Json&);
    std::set<std::string> optional;
};

template <class T>
void BuildInitialInfoRecord(const Json& node) {
    (void)T(tests::ParsedJson(node));
}

const InitialInfoCollection initialInfoCollections[] = {
    {"gachas", nodes::Gacha, BuildInitialInfoRecord<Gacha>, {"drawTicketKey", "openDate", "closeDate"}},
    {"gachaGradePercentages", nodes::GachaGradePercentage, BuildInitialInfoRecord<GachaGradePercentage>, {}},
    {"gachaItems", nodes::GachaItem, BuildInitialInfoRecord<GachaItem>, {"itemAmountOffset"}},
    {"gachaBonusItems", nodes::GachaBonusItem, BuildInitialInfoRecord<GachaBonusItem>, {}},
    {"gachaAccumulativeItems", nodes::GachaAccumulativeItem, BuildInitialInfoRecord<GachaAccumulativeItem>,
     {"pk", "requiredDrawCount"}},
    {"gachaStepUps", nodes::GachaStepUp, BuildInitialInfoRecord<GachaStepUp>, {"gradePercentageCase"}},
    {"userGachas", nodes::UserGacha, BuildInitialInfoRecord<UserGacha>, {"drawCount", "SSRStack", "stepUpCount"}},
    {"stickers", nodes::Sticker, BuildInitialInfoRecord<Sticker>, {"belongs"}},
    {"emoticons", nodes::Emoticon, BuildInitialInfoRecord<Emoticon>, {}},
    {"userMemberships", nodes::UserMembership, BuildInitialInfoRecord<UserMembershipRecord>, {}},
    {"eventBanners", nodes::EventBanner, BuildInitialInfoRecord<EventBanner>, {"targetID", "fileName", "hyperlink", "prefabKey"}},
    {"userPlayDecos", nodes::UserPlayDeco, BuildInitialInfoRecord<UserStickerInfo>, {"playDecoPlaceData"}},
    {"constellCharacters", nodes::ConstellationCharacter, BuildInitialInfoRecord<ConstellationCharacter>,
     {"releasedAwaken", "element"}},
    {"characterAwakens", nodes::CharacterAwaken, BuildInitialInfoRecord<CharacterAwaken>, {}},
    {"characterConnections", nodes::CharacterConnection, BuildInitialInfoRecord<CharacterConnection>, {}},
    {"characterStories", nodes::CharacterStory, BuildInitialInfoRecord<CharacterStory>, {"hasStoryItem", "storyItemKey"}},
    {"userConstellCharacters", nodes::UserConstellationCharacter, BuildInitialInfoRecord<UserConstellationCharacter>, {}},
    {"userCharacterAwakens", nodes::UserCharacterAwaken, BuildInitialInfoRecord<UserCharacterAwaken>, {}},
    {"characterRewardSystems", nodes::CharacterRewardSystem, BuildInitialInfoRecord<CharacterRewardSystem>, {}},
    {"characterLevelSystems", nodes::CharacterLevelSystem, BuildInitialInfoRecord<CharacterLevelSystem>, {}},
    {"characterCostSystems", nodes::CharacterCostSystem, BuildInitialInfoRecord<CharacterCostSystem>, {}},
    {"characterFavoriteSongs", nodes::CharacterFavoriteSong, BuildInitialInfoRecord<CharacterFavoriteSong>, {}},
    {"achievements", nodes::Achievement, BuildInitialInfoRecord<Achievement>, {"achievementState", "state"}},
    {"missions", nodes::Mission, BuildInitialInfoRecord<Mission>, {"state", "periodType", "category", "TrackPk"}},
    {"battlePasses", nodes::BattlePass, BuildInitialInfoRecord<BattlePass>, {}},
    {"battlePassRewardItems", nodes::BattlePassRewardItem, BuildInitialInfoRecord<BattlePassRewardItem>,
     {"isFree", "isRoyal", "isRoyal2", "freeItem", "royalItem", "royalItem2", "royalItemOrder"}},
    {"userBattlePassRewardItems", nodes::UserBattlePassRewardItem, BuildInitialInfoRecord<UserBattlePassRewardItem>, {}},
    {"battlePassMissions", nodes::BattlePassMission, BuildInitialInfoRecord<BattlePassMission>, {}},
    {"userOpenContents", nodes::UserOpenContents, BuildInitialInfoRecord<UserOpenContents>, {"key"}},
    {"userProfile", nodes::UserProfile, BuildInitialInfoRecord<UserProfile>,
     {"UserPk", "uid", "thumbAstralRating", "multiAstralRating", "denyThumbRating", "showThumbRating", "thumbAquaLevel",
      "multiAquaLevel", "performerEXP", "onResearchLabProductPkOrZero", "onResearchLabMissionPkOrZero",
      "onProgressZoveStagePkOrZero", "veziraDovovaBuyCount", "dayDarkAreaPlayCount", "dayDarkAreaPlayDate", "point"}},
    {"adPlayRotationSong", nodes::AdPlayRotationSong, BuildInitialInfoRecord<AdPlayRotationSong>, {}},
    {"subscriptionRotateSong", nodes::SubscriptionRotateSong, BuildInitialInfoRecord<SubscriptionRotateSong>, {}},
    {"bestRecords", nodes::ChallengeRecord, BuildInitialInfoRecord<ChallengeRecord>, {"score"}},
    {"lunaticBestRecords", nodes::ChallengeRecord, BuildInitialInfoRecord<ChallengeRecord>, {"score"}},
    {"astralBoosts", nodes::AstralBoost, BuildInitialInfoRecord<AstralBoost>, {}},
    {"darkAreaBestRecord", nodes::DarkAreaRecord, BuildInitialInfoRecord<DarkAreaRecord>, {}},
    {"darkmoonAstralBoosts", nodes::DarkMoonAstralBoost, BuildInitialInfoRecord<DarkMoonAstralBoost>, {}},
    {"albums", nodes::Album, BuildInitialInfoRecord<Album>, {}},
    {"userAlbums", nodes::UserAlbum, BuildInitialInfoRecord<UserAlbum>, {}},
    {"albumOpenConditions", nodes::AlbumCondition, BuildInitialInfoRecord<AlbumOpenCondition>, {}},
    {"albumPlayConstraints", nodes::AlbumPlayConstraint, BuildInitialInfoRecord<AlbumPlayConstraint>,
     {"conditionValue1", "conditionValue2", "conditionValue3"}},
    {"albumLampConditions", nodes::AlbumCondition, BuildInitialInfoRecord<AlbumLampCondition>, {}},
    {"labProducts", nodes::LabProduct, BuildInitialInfoRecord<LabProduct>, {"requiredPackPk", "hasLinkedMelody"}},
    {"userLabProducts", nodes::UserLabProduct, BuildInitialInfoRecord<UserLabProduct>, {}},
    {"labMissions", nodes::LabMission, BuildInitialInfoRecord<LabMission>, {"storyCategory", "hasCuration"}},
    {"userLabMissions", nodes::UserLabMission, BuildInitialInfoRecord<UserLabMission>, {}},
    {"zoveChapters", nodes::ZoveChapter, BuildInitialInfoRecord<ZoveChapter>, {}},
    {"userZoveChapters", nodes::UserZoveChapter, BuildInitialInfoRecord<UserZoveChapter>, {}},
    {"zoveParts", nodes::ZovePart, BuildInitialInfoRecord<ZovePart>, {}},
    {"userZoveParts", nodes::UserZovePart, BuildInitialInfoRecord<UserZovePart>, {}},
    {"zoveStages", nodes::ZoveStage, BuildInitialInfoRecord<ZoveStage>, {}},
    {"userZoveStages", nodes::UserZoveStage, BuildInitialInfoRecord<UserZoveStage>, {}},
    {"performerLevels", nodes::PerformerLevel, BuildInitialInfoRecord<PerformerLevel>, {}},
    {"userPerformerLevelRewards", nodes::UserPerformerLevelReward, BuildInitialInfoRecord<UserPerformerLevelReward>, {}},
    {"performerHurdleMissions", nodes::PerformerHurdleMission, BuildInitialInfoRecord<PerformerHurdleMission>, {}},
    {"allPlayerCoopPointGatheringEvents", nodes::AllPlayerCoopPointGatheringEvent,
     BuildInitialInfoRecord<AllPlayerCoopPointGatheringEvent>, {"pointBonusType"}},
    {"taskEvents", nodes::TaskEvent, BuildInitialInfoRecord<TaskEvent>, {}},
    {"teamCompetitionEvent", nodes::TeamCompetitionEvent, BuildInitialInfoRecord<TeamCompetitionEvent>,
     {"recommendTeamSelectBonusItem"}},
    {"teamCompetitionEventMissions", nodes::TeamCompetitionEventMission, BuildInitialInfoRecord<TeamCompetitionEventMission>, {}},
    {"competitionTeams", nodes::CompetitionTeam, BuildInitialInfoRecord<CompetitionTeam>, {"bonusCharacterFavoriteSongPk"}},
    {"competitionTeamPointRewards", nodes::CompetitionTeamPointReward, BuildInitialInfoRecord<CompetitionTeamPointReward>,
     {"isTeamUniqueReward"}},
    {"competitionTeamRankingRewards", nodes::CompetitionTeamRankingReward, BuildInitialInfoRecord<CompetitionTeamRankingReward>, {}},
    {"competitionTeamMissions", nodes::CompetitionTeamMission, BuildInitialInfoRecord<CompetitionTeamMission>, {}},
    // Keys that any reply may carry.
    {"usermissions", nodes::UserMission, BuildInitialInfoRecord<UserMission>, {"periodType"}},
    {"userBattlePassMissions", nodes::UserBattlePassMission, BuildInitialInfoRecord<UserBattlePassMission>, {}},
    {"userSuperBonusTracks", nodes::UserSuperBonusTrack, BuildInitialInfoRecord<UserSuperBonusTrack>, {}},
    {"userPerformerHurdleMissions", nodes::UserPerformerHurdleMission, BuildInitialInfoRecord<UserPerformerHurdleMission>, {}},
    {"userTeamCompetitionEvent", nodes::UserTeamCompetitionEvent, BuildInitialInfoRecord<UserTeamCompetitionEvent>, {}},
    {"userTeamCompetitionEventMissions", nodes::UserTeamCompetitionEventMission,
     BuildInitialInfoRecord<UserTeamCompetitionEventMission>, {}},
};

std::string InitialInfoFailedPath(const InitialInfoCollection& collection, const Json& node) {
    try {
        collection.build(node);
        return "built";
    } catch (const RecordReadError& error) {
        return error.Path();
    }
}

TEST(InitialInfoCollections, EachFixtureBuildsItsRecord) {
    for (const InitialInfoCollection& collection : initialInfoCollections) {
        SCOPED_TRACE(collection.key);
        const Json node = collection.node(Json::object());
        EXPECT_NO_THROW(collection.build(node));
        for (const std::string& key : collection.optional) EXPECT_TRUE(node.contains(key)) << key << ": the fixture carries every key";
    }
}

// Every key of a fixture that is not forgiven fails the record when it is missing, and the failure names it.
TEST(InitialInfoCollections, AMissingRequiredKeyFailsTheRecord) {
    for (const InitialInfoCollection& collection : initialInfoCollections) {
        const Json complete = collection.node(Json::object());
        for (const auto& [key, value] : complete.items()) {
            SCOPED_TRACE(std::string(collection.key) + "." + key);
            Json node = collection.node(Json::object());
            node.erase(key);
            if (collection.optional.contains(key)) {
                EXPECT_NO_THROW(collection.build(node));
                continue;
            }
            EXPECT_EQ(InitialInfoFailedPath(collection, node), key);
        }
    }
}

}  // namespace
}  // namespace Tonvale::Models
