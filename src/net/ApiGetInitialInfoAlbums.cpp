/*
 * Reads the optional stretch of the reply that runs from the albums to the memberships, on the
 * same thread as the shop, progress, character and event groups and between the last two. An
 * absent list becomes an empty one, and two single objects get a default in place of null. A value
 * that is present but does not read still fails the whole response, so the later members are then
 * left unset.
 */
#include "net/ApiGetInitialInfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/util/CONSTANTS.h"
#include "models/account/UserOpenContents.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/AquaLevelReachCount.h"
#include "models/catalogue/AstralBoost.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/items/RewardItem.h"
#include "models/missions/BattlePassMission.h"
#include "models/shop/RandomProductPercentage.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/ApiGetInitialInfoReading.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

// Folds two separate objects of the reply into one list. With only "multiAquaLevelReachCount"
// present the list has one record, at place 0, so a place in it does not tell which key the record
// came from.
Collection<Models::AquaLevelReachCount> InitialInfoAquaLevels(const JsonReader& data) {
    std::vector<Models::AquaLevelReachCount> counts;
    // The order of these keys is the order of the records in the list.
    for (const std::string_view key : {"thumbAquaLevelReachCount", "multiAquaLevelReachCount"})
        if (const auto count = detail::InitialInfoOptionalObject<Models::AquaLevelReachCount>(data, key)) counts.push_back(*count);
    return detail::InitialInfoShared(std::move(counts));
}

}  // namespace

// The optional keys from "albums" to "userMemberships", and "adSawCount".
void ApiGetInitialInfo::ReadAlbumKeys(const Models::JsonReader& data) {
    using namespace detail;
    Albums = InitialInfoOptionalList<Models::Album>(data, "albums");
    UserAlbums = InitialInfoOptionalList<Models::UserAlbum>(data, "userAlbums");
    // Inside the class this name means the member, so the element type needs its Models:: prefix;
    // the same holds for the other members named like their types.
    AlbumOpenCondition = InitialInfoOptionalList<Models::AlbumOpenCondition>(data, "albumOpenConditions");
    AlbumPlayConstraint = InitialInfoOptionalList<Models::AlbumPlayConstraint>(data, "albumPlayConstraints");
    AlbumLampCondition = InitialInfoOptionalList<Models::AlbumLampCondition>(data, "albumLampConditions");
    UserOpenContents = InitialInfoOptionalList<Models::UserOpenContents>(data, "userOpenContents");
    AquaLevelReachCounts = InitialInfoAquaLevels(data);
    AdPlayRotationSong = InitialInfoOptionalObject<Models::AdPlayRotationSong>(data, "adPlayRotationSong");
    // Replaces null with a default object, so that after a successful read the pointer can be
    // followed without a test.
    if (!AdPlayRotationSong) AdPlayRotationSong = std::make_shared<Models::AdPlayRotationSong>();
    AdSawCount = data.Int("adSawCount", CONSTANTS::AdNotCheckMaxCount);
    SubscriptionRotateSong = InitialInfoOptionalObject<Models::SubscriptionRotateSong>(data, "subscriptionRotateSong");
    // The same substitution as for the ad rotation: absence shows as an empty rotation and not as
    // a null pointer.
    if (!SubscriptionRotateSong) SubscriptionRotateSong = std::make_shared<Models::SubscriptionRotateSong>();
    SubscriptionRemainItems = InitialInfoOptionalList<Models::RewardItem>(data, "subscriptionRemainItems");
    AllPlayerCoopPointGatheringEvent =
        InitialInfoOptionalList<Models::AllPlayerCoopPointGatheringEvent>(data, "allPlayerCoopPointGatheringEvents");
    RandomProductPercentages = InitialInfoOptionalList<Models::RandomProductPercentage>(data, "randomProductPercentages");
    // The missions themselves; the player's records of them come under "userBattlePassMissions" in
    // the envelope, which InitDefaultResponse applies later.
    BattlePassMissions = InitialInfoOptionalList<Models::BattlePassMission>(data, "battlePassMissions");
    AstralBoosts = InitialInfoOptionalList<Models::AstralBoost>(data, "astralBoosts");
    UserMembershipRecords = InitialInfoOptionalList<Models::UserMembershipRecord>(data, "userMemberships");
}

}  // namespace Tonvale::Api
