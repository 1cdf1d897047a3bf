#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "models/RecordFixtures.h"
#include "models/account/UserOpenContents.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/AdPlayRotationSong.h"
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
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Sticker.h"
#include "models/items/UserStickerInfo.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/Mission.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "models/missions/UserMission.h"
#include "models/notices/Emoticon.h"
#include "models/notices/EventBanner.h"
#include "models/shop/UserMembershipRecord.h"
#include "support/RecordNodes.h"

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
    (void)T(JsonReader(node));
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
    // Keys that any reply may carry.
    {"usermissions", nodes::UserMission, BuildInitialInfoRecord<UserMission>, {"periodType"}},
    {"userBattlePassMissions", nodes::UserBattlePassMission, BuildInitialInfoRecord<UserBattlePassMission>, {}},
    {"userSuperBonusTracks", nodes::UserSuperBonusTrack, BuildInitialInfoRecord<UserSuperBonusTrack>, {}},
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
