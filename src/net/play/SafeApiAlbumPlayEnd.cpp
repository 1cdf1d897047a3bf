/*
 * Ends an album play: encrypts the totals and stage data, then compares the returned album record
 * with the one User holds. An end state below CLEAR stops early and leaves User alone. Otherwise
 * the reply is read into locals, the presentation members are filled, and only then does User
 * receive the new record, the unlocked albums, the level and the team points. The old record has
 * to be taken before that update, or the comparison would meet the new one.
 */
#include "net/play/SafeApiAlbumPlayEnd.h"

#include <memory>

#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "models/play/ReziAlbumPlayEndData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/play/PlayEndSteps.h"

namespace Tonvale::Api {

SafeApiAlbumPlayEnd::SafeApiAlbumPlayEnd(int32_t albumID, int32_t endAt, IngameEndState endState, int32_t totalMaxCombo,
                                         int32_t totalScore, int64_t avgRate, GameMode gameMode, bool isLunatic, int32_t hp,
                                         std::span<const Models::ReziAlbumStageData> reziStages, int32_t speed, int64_t avgRank,
                                         const std::string& pubKey, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, true), endState(endState), albumID(albumID) {
    ShowsLoading = true;
    // This body is always built, unlike the optional one of the ad play, so only the encryption
    // can make `bodyBuilt` false.
    const Models::ReziAlbumPlayEndData body(albumID, endAt, endState, totalMaxCombo, totalScore, avgRate, gameMode, isLunatic, hp,
                                            Models::ReziAlbumStageData::ToJson(reziStages), speed, avgRank);
    bodyBuilt = PlayEndSteps::AddEncryptedBody(*this, body.ToJson(), pubKey);
}

engine::Task<void> SafeApiAlbumPlayEnd::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    const std::shared_ptr<User> user = Global::User();

    Models::UserAlbum newAlbum = data.Record<Models::UserAlbum>("userAlbum");
    // Relies on the order of IngameEndState: values below CLEAR count as not cleared. The album
    // record is read before this test but then dropped.
    if (endState < IngameEndState::CLEAR) {
        IsNewRecored = false;
        UpdatedLevel = 0;
        co_return;
    }

    // The whole reply is read before anything is kept, so a key that does not read changes nothing.
    std::optional<Models::UserAlbum> oldAlbum;
    if (user) {
        const Models::UserAlbum* found =
            FirstOf(user->UserAlbums, [&](const Models::UserAlbum& album) { return album.AlbumID == newAlbum.AlbumID; });
        // Copied, because UpdateUserAlbum below may change the list this pointer leads into, while
        // the result still needs the old record.
        if (found != nullptr) oldAlbum = *found;
    }
    std::vector<Models::UserAlbum> unlocked = data.OptionalRecords<Models::UserAlbum>("unlockedUserAlbums");
    const std::vector<int32_t> lamps = data.IntListOr("updatedLamp");
    const std::optional<int32_t> updatedLevel = data.Has("updatedLevel") ? std::optional(data.Int("updatedLevel")) : std::nullopt;
    std::vector<Models::RewardItem> levelRewards = data.OptionalRecords<Models::RewardItem>("levelRewards");
    std::vector<std::string> levelRewardKeys;
    // These keys are passed as exclusions, so a level reward is listed in LevelRewardItems and not
    // again among the updated items.
    for (const Models::RewardItem& reward : levelRewards) levelRewardKeys.push_back(reward.Key());
    PlayEndSteps::UpdatedItems items = PlayEndSteps::ReadUpdatedItems(data, user.get(), false, levelRewardKeys);
    const std::optional<std::vector<Models::Achievement>> achieved = PlayEndSteps::ReadAchievements(data);
    if (achieved) PlayEndSteps::DeductAchievementRewards(items.shown, *achieved, user.get());
    std::optional<Models::ItemAmount> teamPoint = PlayEndSteps::ReadTeamCompetitionPoint(data);

    // A first record of the album is new whatever its score.
    IsNewRecored = !oldAlbum || oldAlbum->TotalScore < newAlbum.TotalScore;
    OldUserAlbum = std::move(oldAlbum);
    // The list is positional: [3, 1] gives 3 old lamps and 1 new, [3] gives 3 and 0, and an empty
    // list 0 and 0.
    OldLampCount = lamps.size() > 0 ? lamps[0] : 0;
    NewOpenLampCount = lamps.size() > 1 ? lamps[1] : 0;
    UpdatedLevel = updatedLevel.value_or(0);
    LevelRewardItems = std::move(levelRewards);
    UpdatedUserItems = std::move(items.shown);
    TeamCompetitionPoint = teamPoint;
    // Copied, since the loop below moves the albums out of `unlocked`.
    UnlockedUserAlbums = unlocked;

    if (!user) co_return;
    user->UpdateUserAlbum(std::move(newAlbum));
    std::vector<int32_t> unlockedIDs;
    for (Models::UserAlbum& album : unlocked) {
        unlockedIDs.push_back(album.AlbumID);
        user->UpdateUserAlbum(std::move(album));
    }
    Routes::SaveUnlockedAlbumIDs(unlockedIDs);
    if (UpdatedLevel > 0) {
        const Models::Album* album = FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == albumID; });
        if (const auto& profile = user->Profile(); profile && album != nullptr) {
            // The new level replaces the stored one: THUMB albums set the thumb level, every other
            // finger mode the multi level. A level of 0 never gets here, so a reply without
            // "updatedLevel" keeps both.
            if (album->AlbumFingerMode != Models::AlbumFingerMode::THUMB)
                profile->AquaMultiLevel = UpdatedLevel;
            else
                profile->AquaThumbLevel = UpdatedLevel;
        }
    }
    PlayEndSteps::ApplyTeamCompetitionPoint(user.get(), TeamCompetitionPoint);
}

}  // namespace Tonvale::Api
