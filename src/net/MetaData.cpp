#include "net/MetaData.h"

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/CONSTANTS.h"
#include "frame/DataManageHelper.h"
#include "models/JsonReader.h"

namespace Tonvale {

using Models::JsonReader;

namespace {

// The required member that the node lacks, or empty.
std::string MissingRequired(const JsonReader& node) {
    if (!node.HasObject("darkArea")) return "darkArea";
    if (!node.Child("darkArea").HasArray("cumulativeScorePercentageByPlayCount"))
        return "darkArea.cumulativeScorePercentageByPlayCount";
    if (!node.HasObject("musicListCategories")) return "musicListCategories";
    const std::string_view categories = Models::MusicListCategories::MissingMember(node.Child("musicListCategories"));
    if (!categories.empty()) return "musicListCategories." + std::string(categories);
    if (!node.Child("heart").HasObject("veziradovova")) return "heart.veziradovova";
    if (!node.HasObject("bossDifficulties")) return "bossDifficulties";
    if (!node.HasArray("darkAreaSeasons")) return "darkAreaSeasons";
    if (node.Has("challengeAlbumReward")) {
        const JsonReader rewards = node.Child("challengeAlbumReward");
        if (!rewards.HasArray("THUMB")) return "challengeAlbumReward.THUMB";
        if (!rewards.HasArray("MULTI")) return "challengeAlbumReward.MULTI";
    }
    return {};
}

std::vector<Models::ReziAlbumChallengeReward> AlbumRewards(const JsonReader& node) {
    std::vector<Models::ReziAlbumChallengeReward> rewards;
    for (const bool isThumb : {true, false}) {
        int32_t level = 0;
        for (const JsonReader& lines : node.Elements(isThumb ? "THUMB" : "MULTI")) rewards.emplace_back(lines, isThumb, ++level);
    }
    return rewards;
}

std::optional<Models::Pack> OptionalPack(const JsonReader& node) {
    if (!node.IsObject()) return std::nullopt;
    return Models::Pack(node);
}

}  // namespace

std::optional<MetaData> MetaData::FromJson(const JsonReader& node, std::string* error) {
    std::string missing = MissingRequired(node);
    if (!missing.empty()) {
        if (error != nullptr) *error = "metadata lacks " + missing;
        return std::nullopt;
    }
    return MetaData(node);
}

// Read in the server's order; the "darkArea" object is looked up again for each of its members.
MetaData::MetaData(const JsonReader& node)
    : DarkAreaDrawMoneyType(node.Child("darkArea").Text("drawMoneyType")),
      DarkAreaRedrawMoneyType(node.Child("darkArea").Text("redrawMoneyType")),
      DarkAreaRedrawPrice(node.Child("darkArea").Long("redrawPrice")),
      DarkAreaDrawPriceByPlayCount(node.Child("darkArea").LongList("drawPriceByPlayCount")),
      DarkAreaDrawPriceAfterOver(node.Child("darkArea").Long("drawPriceAfterOver")),
      DarkAreaSeasons(node.List<Models::DarkAreaSeason>("darkAreaSeasons")),
      AstralThreshold(node.Child("darkArea").Int("astralThreshold")),
      CumulativeScorePercentageByPlayCount(node.Child("darkArea").IntList("cumulativeScorePercentageByPlayCount")),
      CumulativeScorePercentageAfterOver(node.Child("darkArea").Int("cumulativeScorePercentageAfterOver")),
      CumulativeScorePercentageThreshold(node.Child("darkArea").Int("cumulativeScorePercentageThreshold")),
      ChangeNicknameCost(node.Long("nicknameChangeFragmentCost")),
      LinkedMelodyPrice(node.Long("linkedMelodyPrice")),
      MusicListCategories(Models::MusicListCategories(node.Child("musicListCategories"))),
      VeziraDovova(Models::VeziraDovova(node.Child("heart").Child("veziradovova"))),
      TrackMaxLevel(Models::TrackMaxLevel(node.Child("bossDifficulties"))),
      MaxFriendCount(node.Int("maxFriends")),
      PlayWithFriendCostMoneyType(node.Text("friendPlayCostKey", "energy.green")),
      PlayWithFriendCostPrice(node.Long("friendPlayCostValue", 50)),
      IsCanNotPlayPlayWithFriend(node.Bool("isFriendPlayCheck", true)),
      ReziAlbumChallengeRewards(AlbumRewards(node.Child("challengeAlbumReward"))),
      UniqueRewards(node.TextList("uniqueRewards")),
      AdMaxCount(node.Int("adMaxCount", CONSTANTS::AdNotCheckMaxCount)),
      MembershipPack(OptionalPack(node.Child("membershipPack"))),
      AstralBoostStepLimit(node.Int("astralboostStepLimit")),
      AprilFoolEventOpenTime(node.Date("aprilFoolEventOpenTime")),
      AprilFoolEventCloseTime(node.Date("aprilFoolEventCloseTime")),
      AprilFoolEventPercentage(node.Int("aprilFoolEventPercentage")),
      DarkmoonRequiredRate(node.Long("darkmoonRequiredRate", 950000)),
      DarkmoonRerunPurchaseCostKey(node.Text("darkmoonRerunPurchaseCostKey", "darkmooncoin")),
      DarkmoonRerunPurchaseCostValue(node.Long("darkmoonRerunPurchaseCostValue", 100)),
      VovireMembershipAttendanceRewardKey(node.Text("vovireMembershipAttendanceRewardKey")),
      VovireMembershipAttendanceRewardValue(node.Long("vovireMembershipAttendanceRewardValue", 100)),
      DarkMoonRandomPlayCostKey(node.Text("darkmoonRandomPlayCostKey", "darkmooncoin")),
      DarkMoonRandomPlayCostValue(node.Long("darkmoonRandomPlayCostValue")) {}

engine::Task<void> MetaData::LoadMetaData() {
    static constexpr const char* fileName = "metaData.json";
    const auto copy = nlohmann::json::parse(Helper::DataManageHelper::LoadData(fileName), nullptr, false);
    if (copy.is_discarded()) throw std::runtime_error(std::string(fileName) + " is not JSON");
    std::string error;
    if (!ReadOfflineCopy(JsonReader(copy), &error)) throw std::runtime_error(error);
    co_return;
}

bool MetaData::ReadOfflineCopy(const JsonReader& offlineCopy, std::string* error) {
    const auto fail = [&](std::string_view member) {
        if (error != nullptr) *error = "offline metadata lacks " + std::string(member);
        return false;
    };
    if (!offlineCopy.Has("nicknameChangeFragmentCost")) return fail("nicknameChangeFragmentCost");
    ChangeNicknameCost = offlineCopy.Long("nicknameChangeFragmentCost");
    if (!offlineCopy.Has("linkedMelodyPrice")) return fail("linkedMelodyPrice");
    LinkedMelodyPrice = offlineCopy.Long("linkedMelodyPrice");
    const JsonReader categories = offlineCopy.Child("musicListCategories");
    if (!categories.IsObject() || !Models::MusicListCategories::MissingMember(categories).empty())
        return fail("musicListCategories");
    MusicListCategories = Models::MusicListCategories(categories);
    if (!offlineCopy.Child("heart").HasObject("veziradovova")) return fail("heart.veziradovova");
    VeziraDovova = Models::VeziraDovova(offlineCopy.Child("heart").Child("veziradovova"));
    if (!offlineCopy.HasObject("bossDifficulties")) return fail("bossDifficulties");
    TrackMaxLevel = Models::TrackMaxLevel(offlineCopy.Child("bossDifficulties"));
    if (!offlineCopy.HasArray("darkAreaSeasons")) return fail("darkAreaSeasons");
    DarkAreaSeasons = offlineCopy.List<Models::DarkAreaSeason>("darkAreaSeasons");
    return true;
}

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
