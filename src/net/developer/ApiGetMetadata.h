#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/catalogue/LocalizationEntry.h"
#include "models/catalogue/MusicListCategories.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/TrackMaxLevel.h"
#include "models/course/DarkAreaSeason.h"
#include "models/items/UpdatedItem.h"
#include "models/items/VeziraDovova.h"
#include "models/notices/NewPackReleaseNotice.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The members of the metadata reply, apart from the request so that a reply is read whole before any is kept.
struct MetadataValues {
    std::string DarkAreaDrawMoneyType;
    std::string DarkAreaRedrawMoneyType;
    int64_t DarkAreaRedrawPrice = 0;
    std::vector<int64_t> DarkAreaDrawPriceByPlayCount;
    int64_t DarkAreaDrawPriceAfterOver = 0;
    int32_t AstralThreshold = 0;
    std::vector<int32_t> CumulativeScorePercentageByPlayCount;
    int32_t CumulativeScorePercentageAfterOver = 0;
    int32_t CumulativeScorePercentageThreshold = 0;
    int64_t ChangeNicknameCost = 0;
    int64_t LinkedMelodyPrice = 0;
    int64_t BrambulOpenTime = 0;
    int64_t BrambulCloseTime = 0;
    int64_t BrambulPercentage = 0;
    engine::DateTime AprilFoolEventOpenTime;
    engine::DateTime AprilFoolEventCloseTime;
    int32_t AprilFoolEventPercentage = 0;
    std::vector<Models::NewPackReleaseNotice> NewPackReleasesList;
    std::optional<Models::MusicListCategories> MusicListCategories;
    std::optional<Models::VeziraDovova> VeziraDovova;
    std::optional<Models::UpdatedItem> SpecialChartFreePass;
    std::optional<Models::TrackMaxLevel> TrackMaxLevel;
    std::vector<Models::DarkAreaSeason> DarkAreaSeasons;
    std::vector<Models::LocalizationEntry> LocalizationEntrys;
    int32_t MaxFriendCount = 0;
    std::string PlayWithFriendCostMoneyType;
    int64_t PlayWithFriendCostPrice = 0;
    bool IsCanNotPlayPlayWithFriend = false;
    // THUMB levels first, then MULTI levels, each from level 1.
    std::vector<Models::ReziAlbumChallengeReward> ReziAlbumChallengeRewards;
    std::vector<std::string> UniqueRewards;
    int32_t AdMaxCount = 0;
    std::optional<Models::Pack> MembershipPack;
    int32_t AstralBoostStepLimit = 0;
};

// The server's game constants on their own, for the offline export's "metaData.json". A reply that is
// not a success, or whose data does not read whole, leaves every member as it was.
class ApiGetMetadata : public VodiVoza::WebRequestGet, public MetadataValues {
public:
    static constexpr std::string_view URL = "/api/metadata";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetMetadata(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
