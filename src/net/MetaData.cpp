/*
 * Builds the game constants from the server's metadata object, or refreshes six of them from the
 * app's offline copy. FromJson checks the required members first and then lets the private
 * constructor read everything, so a caller gets a whole instance or none. The offline path works
 * on an existing instance member by member, and a failure there leaves it partly updated. Both
 * paths turn a record's read error into an error text, which LoadMetaData raises as an exception.
 */
#include "net/MetaData.h"

#include <stdexcept>
#include <string_view>

#include "frame/data/DataManageHelper.h"
#include "frame/util/CONSTANTS.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace Tonvale {

using Models::JsonReader;

namespace {

// The required member that the node lacks, or empty.
std::string MissingRequired(const JsonReader& node) {
    // Reports the first gap in this order, not all of them; a nested member is named by its dotted
    // path.
    if (!node.HasObject("darkArea")) return "darkArea";
    if (!node.Child("darkArea").HasArray("cumulativeScorePercentageByPlayCount"))
        return "darkArea.cumulativeScorePercentageByPlayCount";
    if (!node.HasObject("musicListCategories")) return "musicListCategories";
    // "heart" has no check of its own, so a reply without it is reported as lacking
    // "heart.veziradovova".
    if (!node.Child("heart").HasObject("veziradovova")) return "heart.veziradovova";
    if (!node.HasObject("bossDifficulties")) return "bossDifficulties";
    if (!node.HasArray("darkAreaSeasons")) return "darkAreaSeasons";
    // The album rewards may be left out as a whole, but once present they need both arrays, even
    // if one of them is empty.
    if (node.Has("challengeAlbumReward")) {
        const JsonReader rewards = node.Child("challengeAlbumReward");
        if (!rewards.HasArray("THUMB")) return "challengeAlbumReward.THUMB";
        if (!rewards.HasArray("MULTI")) return "challengeAlbumReward.MULTI";
    }
    return {};
}

}  // namespace

std::vector<Models::ReziAlbumChallengeReward> MetaData::AlbumRewards(const JsonReader& node) {
    std::vector<Models::ReziAlbumChallengeReward> rewards;
    for (const bool isThumb : {true, false}) {
        // Starts again for each kind: two THUMB entries and three MULTI entries give the levels 1,
        // 2, 1, 2, 3. The level comes from the position alone, so the order of the server's array
        // matters.
        int32_t level = 0;
        for (const JsonReader& lines : node.Elements(isThumb ? "THUMB" : "MULTI")) rewards.emplace_back(lines, isThumb, ++level);
    }
    return rewards;
}

std::optional<Models::Pack> MetaData::OptionalPack(const JsonReader& node) {
    // Only the kind of node is tested here; what the object must contain is left to Pack's own
    // reading.
    if (!node.IsObject()) return std::nullopt;
    return Models::Pack(node);
}

std::optional<MetaData> MetaData::FromJson(const JsonReader& node, std::string* error) {
    // Has to come before the constructor, which reads most members with fallbacks and would let a
    // missing one pass as a default value.
    std::string missing = MissingRequired(node);
    if (!missing.empty()) {
        if (error != nullptr) *error = "metadata lacks " + missing;
        return std::nullopt;
    }
    // The records inside fail by their own read rules; then there is no instance either.
    try {
        // The constructor is private, which makes this check the way to a filled instance.
        return MetaData(node);
    } catch (const Models::RecordReadError& failure) {
        if (error != nullptr) *error = std::string("metadata: ") + failure.what();
        return std::nullopt;
    }
}

// Read in the server's order; the "darkArea" object is looked up again for each of its members.
MetaData::MetaData(const JsonReader& node)
    : DarkAreaDrawMoneyType(node.Child("darkArea").TextOr("drawMoneyType")),
      DarkAreaRedrawMoneyType(node.Child("darkArea").TextOr("redrawMoneyType")),
      DarkAreaRedrawPrice(node.Child("darkArea").LongOr("redrawPrice")),
      DarkAreaDrawPriceByPlayCount(node.Child("darkArea").LongListOr("drawPriceByPlayCount")),
      DarkAreaDrawPriceAfterOver(node.Child("darkArea").LongOr("drawPriceAfterOver")),
      DarkAreaSeasons(node.OptionalRecords<Models::DarkAreaSeason>("darkAreaSeasons")),
      AstralThreshold(node.Child("darkArea").IntOr("astralThreshold")),
      CumulativeScorePercentageByPlayCount(node.Child("darkArea").IntListOr("cumulativeScorePercentageByPlayCount")),
      CumulativeScorePercentageAfterOver(node.Child("darkArea").IntOr("cumulativeScorePercentageAfterOver")),
      CumulativeScorePercentageThreshold(node.Child("darkArea").IntOr("cumulativeScorePercentageThreshold")),
      ChangeNicknameCost(node.LongOr("nicknameChangeFragmentCost")),
      LinkedMelodyPrice(node.LongOr("linkedMelodyPrice")),
      MusicListCategories(Models::MusicListCategories(node.Child("musicListCategories"))),
      VeziraDovova(Models::VeziraDovova(node.Child("heart").Child("veziradovova"))),
      TrackMaxLevel(Models::TrackMaxLevel(node.Child("bossDifficulties"))),
      MaxFriendCount(node.IntOr("maxFriends")),
      PlayWithFriendCostMoneyType(node.TextOr("friendPlayCostKey", "energy.green")),
      PlayWithFriendCostPrice(node.LongOr("friendPlayCostValue", 50)),
      IsCanNotPlayPlayWithFriend(node.BoolOr("isFriendPlayCheck", true)),
      ReziAlbumChallengeRewards(AlbumRewards(node.Child("challengeAlbumReward"))),
      UniqueRewards(node.TextListOr("uniqueRewards")),
      AdMaxCount(node.IntOr("adMaxCount", CONSTANTS::AdNotCheckMaxCount)),
      MembershipPack(OptionalPack(node.Child("membershipPack"))),
      AstralBoostStepLimit(node.IntOr("astralboostStepLimit")),
      AprilFoolEventOpenTime(node.DateOr("aprilFoolEventOpenTime")),
      AprilFoolEventCloseTime(node.DateOr("aprilFoolEventCloseTime")),
      AprilFoolEventPercentage(node.IntOr("aprilFoolEventPercentage")),
      DarkmoonRequiredRate(node.LongOr("darkmoonRequiredRate", 950000)),
      DarkmoonRerunPurchaseCostKey(node.TextOr("darkmoonRerunPurchaseCostKey", "darkmooncoin")),
      DarkmoonRerunPurchaseCostValue(node.LongOr("darkmoonRerunPurchaseCostValue", 100)),
      VovireMembershipAttendanceRewardKey(node.TextOr("vovireMembershipAttendanceRewardKey")),
      VovireMembershipAttendanceRewardValue(node.LongOr("vovireMembershipAttendanceRewardValue", 100)),
      DarkMoonRandomPlayCostKey(node.TextOr("darkmoonRandomPlayCostKey", "darkmooncoin")),
      DarkMoonRandomPlayCostValue(node.LongOr("darkmoonRandomPlayCostValue")) {}

// Nothing is awaited, so the file is loaded, parsed and applied in one go. The closing co_return
// is what makes the function a coroutine.
engine::Task<void> MetaData::LoadMetaData() {
    static constexpr const char* fileName = "metaData.json";
    const auto copy = Models::JsonDocument::Parse(Helper::DataManageHelper::LoadData(fileName));
    if (!copy) throw std::runtime_error(std::string(fileName) + " is not JSON");
    std::string error;
    // ReadOfflineCopy reports by its result and text; here they become an exception, the same way
    // a file that does not parse fails.
    if (!ReadOfflineCopy(copy->Root(), &error)) throw std::runtime_error(error);
    co_return;
}

// Gives both kinds of failure one form: a missing member comes back as false from LoadMembers, and
// a record that does not read is caught here. `error` is written only on failure.
bool MetaData::ReadOfflineCopy(const JsonReader& offlineCopy, std::string* error) {
    try {
        return LoadMembers(offlineCopy, error);
    } catch (const Models::RecordReadError& failure) {
        if (error != nullptr) *error = std::string("offline metadata: ") + failure.what();
        return false;
    }
}

// Checks and assigns each member in turn, so the order decides what a failure leaves behind.
// Without "bossDifficulties", for instance, the two prices, the categories and VeziraDovova are
// new already, while TrackMaxLevel and DarkAreaSeasons keep their old values. Members outside
// these six are not touched.
bool MetaData::LoadMembers(const JsonReader& offlineCopy, std::string* error) {
    const auto fail = [&](std::string_view member) {
        if (error != nullptr) *error = "offline metadata lacks " + std::string(member);
        return false;
    };
    // LongOr alone could not tell a missing price from its fallback value, hence the test before
    // the read.
    if (!offlineCopy.Has("nicknameChangeFragmentCost")) return fail("nicknameChangeFragmentCost");
    ChangeNicknameCost = offlineCopy.LongOr("nicknameChangeFragmentCost");
    if (!offlineCopy.Has("linkedMelodyPrice")) return fail("linkedMelodyPrice");
    LinkedMelodyPrice = offlineCopy.LongOr("linkedMelodyPrice");
    const JsonReader categories = offlineCopy.Child("musicListCategories");
    if (!categories.IsObject()) return fail("musicListCategories");
    MusicListCategories = Models::MusicListCategories(categories);
    if (!offlineCopy.Child("heart").HasObject("veziradovova")) return fail("heart.veziradovova");
    VeziraDovova = Models::VeziraDovova(offlineCopy.Child("heart").Child("veziradovova"));
    if (!offlineCopy.HasObject("bossDifficulties")) return fail("bossDifficulties");
    TrackMaxLevel = Models::TrackMaxLevel(offlineCopy.Child("bossDifficulties"));
    // OptionalRecords takes anything but an array for an empty list, so without this test a
    // missing key would wipe the seasons and still count as success.
    if (!offlineCopy.HasArray("darkAreaSeasons")) return fail("darkAreaSeasons");
    DarkAreaSeasons = offlineCopy.OptionalRecords<Models::DarkAreaSeason>("darkAreaSeasons");
    return true;
}

// The exchange undoes itself: 5 becomes 6 and 6 becomes 5, so a second call gives back any mode
// from 1 to 7. A mode outside that range, such as 8 or -1, is lost as 0.
int32_t MetaData::changeModeToReal(int32_t mode) {
    switch (mode) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
            return mode;
        case 5:
            return 6;
        case 6:
            return 5;
        default:
            return 0;
    }
}

}  // namespace Tonvale
