/*
 * Fetches the server's game constants and copies them, key by key, into the MetadataValues half of
 * the request. Finished works in three steps: it copies the present values, overwrites the copy
 * from the reply, then assigns the copy back. Keys read with a fallback may be absent from the
 * reply.
 */
#include "net/developer/ApiGetMetadata.h"

#include <utility>

#include "frame/util/CONSTANTS.h"
#include "models/json/JsonReader.h"
#include "models/play/IngameActionByPlayType.h"
#include "net/MetaData.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

// Fallback opening time for a reply that names none. With the closing fallback of 0 the opening
// lies after the closing, so no moment falls between them. The value exceeds 32 bits, hence
// int64_t.
constexpr int64_t kBrambulNeverOpens = 9999999999;

}  // namespace

ApiGetMetadata::ApiGetMetadata(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, true) {}

engine::Task<void> ApiGetMetadata::Finished() {
    if (!Response->IsSucceed) co_return;
    const JsonReader data = Response->Data();
    // Read whole into a copy first: a read that fails part-way keeps every member as it was.
    MetadataValues read = *this;
    // The keys down to cumulativeScorePercentageThreshold are read from this nested object; the
    // later ones start from data itself.
    const JsonReader darkArea = data.Child("darkArea");
    read.DarkAreaDrawMoneyType = darkArea.Text("drawMoneyType");
    read.DarkAreaRedrawMoneyType = darkArea.Text("redrawMoneyType");
    read.DarkAreaRedrawPrice = darkArea.Long("redrawPrice");
    read.DarkAreaDrawPriceByPlayCount = darkArea.LongListOr("drawPriceByPlayCount");
    read.DarkAreaDrawPriceAfterOver = darkArea.Long("drawPriceAfterOver");
    read.AstralThreshold = darkArea.Int("astralThreshold");
    read.CumulativeScorePercentageByPlayCount = darkArea.IntList("cumulativeScorePercentageByPlayCount");
    read.CumulativeScorePercentageAfterOver = darkArea.Int("cumulativeScorePercentageAfterOver");
    read.CumulativeScorePercentageThreshold = darkArea.Int("cumulativeScorePercentageThreshold");
    read.ChangeNicknameCost = data.Long("nicknameChangeFragmentCost");
    read.LinkedMelodyPrice = data.Long("linkedMelodyPrice");
    read.BrambulOpenTime = data.Long("brambulEventOpenTime", kBrambulNeverOpens);
    read.BrambulCloseTime = data.Long("brambulEventCloseTime", 0);
    read.BrambulPercentage = data.Long("brambulEventPercentage", 0);
    read.AprilFoolEventOpenTime = data.Date("aprilFoolEventOpenTime", engine::DateTime());
    read.AprilFoolEventCloseTime = data.Date("aprilFoolEventCloseTime", engine::DateTime());
    read.AprilFoolEventPercentage = data.Int("aprilFoolEventPercentage", 0);
    read.NewPackReleasesList = data.Records<Models::NewPackReleaseNotice>("newPackReleaseNotices");
    read.MusicListCategories = data.Record<Models::MusicListCategories>("musicListCategories");
    // This record sits one level down, inside "heart", unlike its neighbours.
    read.VeziraDovova = data.Child("heart").Record<Models::VeziraDovova>("veziradovova");
    read.SpecialChartFreePass = data.Record<Models::UpdatedItem>("specialChartFreePass");
    read.TrackMaxLevel = data.Record<Models::TrackMaxLevel>("bossDifficulties");
    read.DarkAreaSeasons = data.Records<Models::DarkAreaSeason>("darkAreaSeasons");
    read.LocalizationEntrys = data.Records<Models::LocalizationEntry>("localizationEntries");
    read.MaxFriendCount = data.Int("maxFriends", 0);
    // The presence check picks the fallback: a missing key gives "energy.green", while a key that
    // is there goes through Text whatever it holds.
    read.PlayWithFriendCostMoneyType = data.Has("friendPlayCostKey") ? data.Text("friendPlayCostKey") : std::string("energy.green");
    read.PlayWithFriendCostPrice = data.Long("friendPlayCostValue", 50);
    // The flag is stored as the reply gives it, with no inversion. Its fallback is true although
    // the member starts as false, so a successful reply without the key changes it.
    read.IsCanNotPlayPlayWithFriend = data.Bool("isFriendPlayCheck", true);
    // A reply without the key clears the list instead of keeping the rewards of an earlier reply.
    read.ReziAlbumChallengeRewards = data.Has("challengeAlbumReward") ? MetaData::AlbumRewards(data.Child("challengeAlbumReward"))
                                                                      : std::vector<Models::ReziAlbumChallengeReward>();
    read.UniqueRewards = data.TextListOr("uniqueRewards");
    read.AdMaxCount = data.Int("adMaxCount", CONSTANTS::AdNotCheckMaxCount);
    read.MembershipPack = MetaData::OptionalPack(data.Child("membershipPack"));
    read.AstralBoostStepLimit = data.Int("astralboostStepLimit", 0);
    // Read as records, and not kept.
    (void)data.OptionalRecords<Models::IngameActionByPlayType>("ingameActionByPlayType");
    // The cast selects the assignment of MetadataValues alone, so the request's own state is
    // untouched. It must stay the last step: until here only the copy has changed, and that is
    // what lets a failed read leave the members alone.
    static_cast<MetadataValues&>(*this) = std::move(read);
}

}  // namespace Tonvale::Api
