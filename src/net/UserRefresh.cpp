#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "net/characters/ApiConstellationGet.h"
#include "net/course/ApiDarkAreaBestRecord.h"
#include "net/course/ApiDarkMoonAll.h"
#include "net/events/ApiAllPlayerCoopPointGatheringEvent.h"
#include "net/events/ApiGetTaskEvent.h"
#include "net/events/ApiTeamCompetitionEvent.h"
#include "net/events/ApiTeamCompetitionEventMoreRanking.h"
#include "net/items/ApiItemGetList.h"
#include "net/items/ApiUserItemGetList.h"
#include "net/gacha/ApiGetGacha.h"
#include "net/lab/ApiLabGet.h"
#include "net/lab/ApiUserLabMissionGet.h"
#include "net/missions/ApiAchievementGetRawList.h"
#include "net/missions/ApiMissionListGet.h"
#include "net/missions/ApiUserMissionListGet.h"
#include "net/shop/ApiGetVeziraDovova.h"
#include "net/shop/ApiProductListGet.h"
#include "net/shop/ApiUserMembershipGet.h"
#include "net/shop/ApiUserProductListGet.h"
#include "net/songs/ApiGetUserFavorite.h"
#include "net/catalogue/ApiMapGetList.h"
#include "net/catalogue/ApiPackGetList.h"
#include "net/catalogue/ApiTrackGetList.h"
#include "net/story/ApiZoveGet.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Log.h"
#include "models/catalogue/Track.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/items/Item.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "net/QuietRefreshes.h"
#include "net/User.h"
#include "net/WebLog.h"
#include "net/WebResponse.h"
#include "net/profile/ApiGetUserPlayDeco.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "net/profile/ApiRefreshUserData.h"
#include "net/profile/ApiUpdateUserPlayDeco.h"
#include "net/profile/ApiUpdateUserPlaySkin.h"
#include "net/profile/ApiUserPlaySkinGet.h"

namespace Tonvale {

namespace {

// The QuietRefreshes alive.
int32_t quietRefreshes = 0;

// Sends one refresh request and writes its outcome to the trace; the request when its reply
// succeeded, else none.
template <class Request, class... Args>
engine::Task<std::unique_ptr<Request>> UserRefreshSend(Args... args) {
    auto request = std::make_unique<Request>(args...);
    request->NetworkAlert = !RefreshesAreQuiet();
    co_await request->Send();
    if (!request->Response->IsSucceed) {
        Log::Trace("refresh of " + WebLog::Url(request->Url) + " failed: " + request->Response->Message);
        co_return nullptr;
    }
    Log::Trace("refreshed " + WebLog::Url(request->Url));
    co_return request;
}

// No record held yet, or the held one is at least `cooldownSeconds` old.
template <class Info>
bool UserRefreshIsDue(const std::shared_ptr<Info>& info, int32_t cooldownSeconds) {
    return !info || (engine::Clock::UtcNow() - info->LastUpdateTime).TotalSeconds() >= cooldownSeconds;
}

// A failure is shown first, and reported once its alert has closed.
engine::Task<void> UserRefreshFinish(bool succeeded, std::string message, User::ActionFinish actionFinish) {
    if (!succeeded) {
        auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(std::move(message)), true,
                                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
    }
    if (actionFinish) actionFinish(succeeded);
}

}  // namespace

QuietRefreshes::QuietRefreshes() { ++quietRefreshes; }

QuietRefreshes::~QuietRefreshes() { --quietRefreshes; }

bool RefreshesAreQuiet() { return quietRefreshes > 0; }

// ---- Replace on success ----

engine::Task<void> User::UpdateAchievements() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiAchievementGetRawList>(Token);
    if (request) Achievements = std::move(request->Achievements);
}

engine::Task<void> User::UpdateConstellations() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiConstellationGet>(Token);
    if (!request) co_return;
    ConstellationCharacters = std::move(request->ConstellationCharacters);
    CharacterAwakens = std::move(request->CharacterAwakens);
    CharacterConnections = std::move(request->CharacterConnections);
    CharacterStories = std::move(request->CharacterStories);
    Skills = std::move(request->Skills);
    UserConstellationCharacters = std::move(request->UserConstellationCharacters);
    UserCharacterAwakens = std::move(request->UserCharacterAwakens);
}

engine::Task<void> User::UpdateDarkAreaRecords() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiDarkAreaBestRecord>(Token);
    if (request) DarkAreaBestRecord = std::move(request->DarkAreaBestRecord);
}

engine::Task<void> User::UpdateGacha() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiGetGacha>(Token);
    if (!request) co_return;
    Gachas = std::move(request->Gachas);
    GachaGradePercentages = std::move(request->GachaGradePercentages);
    Gachaitems = std::move(request->GachaItems);
    GachaBonusItems = std::move(request->GachaBonusItems);
    GachaAccumulativeItems = std::move(request->GachaAccumulativeItems);
    GachaStepUps = std::move(request->GachaStepUps);
    UserGachas = std::move(request->UserGachas);
    UserGachaAccumulativeItems = std::move(request->UserGachaAccumulativeItems);
}

engine::Task<void> User::UpdateItems() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiItemGetList>(Token);
    if (request) Items = std::move(request->Items);
}

engine::Task<void> User::UpdateLabs() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiLabGet>(Token);
    if (!request) co_return;
    LabProducts = std::move(request->LabProducts);
    UserLabProducts = std::move(request->UserLabProducts);
    LabMissions = std::move(request->LabMissions);
    UserLabMissions = std::move(request->UserLabMissions);
}

engine::Task<void> User::UpdateMapRecords() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiMapRecordGetList>(Token);
    if (request) BestMapRecords = std::move(request->MapRecords);
}

engine::Task<void> User::UpdateMaps() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiMapGetList>(Token);
    if (request) Maps = std::move(request->Maps);
}

engine::Task<void> User::UpdateMissions() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiMissionListGet>(Token);
    if (request) Missions = std::move(request->Missions);
}

engine::Task<void> User::UpdateZove() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiZoveGet>(Token);
    if (!request) co_return;
    ZoveChapters = std::move(request->ZoveChapters);
    UserZoveChapters = std::move(request->UserZoveChapters);
    ZoveParts = std::move(request->ZoveParts);
    UserZoveParts = std::move(request->UserZoveParts);
    ZoveStages = std::move(request->ZoveStages);
    UserZoveStages = std::move(request->UserZoveStages);
}

engine::Task<void> User::UpdatePacks() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiPackGetList>(Token);
    if (request) Packs = std::move(request->Packs);
}

engine::Task<void> User::UpdatePlayListFavorites() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiGetUserFavorite>(Token);
    if (request) PlayListFavorites = std::move(request->Favorites);
}

engine::Task<void> User::UpdateProducts() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiProductListGet>(Token);
    if (request) Products = std::move(request->Products);
}

engine::Task<void> User::UpdateTracks() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiTrackGetList>(Token);
    if (!request) co_return;
    Tracks = SortedByTitle(*request->Tracks);
}

Collection<Models::Track> User::SortedByTitle(std::vector<Models::Track> tracks) {
    const engine::TitleCollator collator;
    std::stable_sort(tracks.begin(), tracks.end(),
                     [&collator](const Models::Track& a, const Models::Track& b) { return collator(a.Title, b.Title); });
    return std::make_shared<const std::vector<Models::Track>>(std::move(tracks));
}

engine::Task<void> User::UpdateUserItems() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiUserItemGetList>(Token);
    if (request) UserItems = std::move(request->UserItems);
}

engine::Task<void> User::UpdateUserLabMissions() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiUserLabMissionGet>(Token);
    if (request) UserLabMissions = std::move(request->UserLabMissions);
}

engine::Task<void> User::UpdateUserPlayDeco() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiGetUserPlayDeco>(Token);
    if (request) UserStickerInfo = std::make_shared<std::vector<Models::UserStickerInfo>>(*request->UserStickerInfoList);
}

engine::Task<void> User::UpdateUserPlaySkin() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiUserPlaySkinGet>(Token);
    if (request) UserPlaySkinList = std::make_shared<std::vector<Models::UserPlaySkin>>(*request->UserPlaySkins);
}

engine::Task<void> User::UpdateUserProducts() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiUserProductListGet>(Token);
    if (request) UserProducts = std::move(request->UserProducts);
}

// ---- Variants with more than one effect ----

engine::Task<void> User::UpdateTaskEvent(int32_t taskEventID) {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiGetTaskEvent>(taskEventID, Token);
    if (!request) co_return;
    UpdateTaskEvent(*request->TaskEvent);
    TaskEventRewards = std::move(request->TaskEventRewards);
    UserTaskEventRewards = std::move(request->UserTaskEventRewards);
    TaskEventMissions = std::move(request->TaskEventMissions);
    UserTaskEventMissions = std::move(request->UserTaskEventMissions);
    TaskEventRenewedMissionCycle = std::move(request->TaskEventRenewedMissionCycle);
    if (request->UserTaskEventGaugeItem) UpdateUserItem(*request->UserTaskEventGaugeItem);
}

engine::Task<void> User::UpdateUserVeziraDovova() {
    const auto keepAlive = weak_from_this().lock();
    auto request = co_await UserRefreshSend<Api::ApiGetVeziraDovova>(Token);
    if (request) UpdateUserItem(*request->UserItem);
}

engine::Task<void> User::UpdateUserMissions(OnEnd onEnd) {
    const auto keepAlive = weak_from_this().lock();
    Api::ApiUserMissionListGet request(Token);
    request.NetworkAlert = !RefreshesAreQuiet();
    co_await request.Send();
    const VodiVoza::WebResponse& reply = *request.Response;
    if (onEnd) onEnd(reply.IsSucceed, reply.IsSucceed ? std::string() : reply.Message);
}

engine::Task<void> User::UpdateUserMembershipAsync() {
    const auto keepAlive = weak_from_this().lock();
    Api::ApiUserMembershipGet request(Token);
    co_await request.Send();
    if (request.Response->IsSucceed) {
        UserMembershipRecords = std::move(request.UserMembershipRecords);
        co_return;
    }
    engine::Task<void> alert = UserRefreshFinish(false, request.Response->Message, nullptr);
    co_await alert;
}

// ---- Preset writers ----

engine::Task<std::pair<bool, std::string>> User::UpdateUserPlaySkinPreset(Models::PlaySkinInfo playSkinInfo, int32_t index) {
    const auto keepAlive = weak_from_this().lock();
    Api::ApiUpdateUserPlaySkin request(playSkinInfo, index, Token);
    co_await request.Send();
    if (!request.Response->IsSucceed) {
        Log::Trace("refresh of " + WebLog::Url(request.Url) + " failed: " + request.Response->Message);
        co_return std::pair<bool, std::string>{false, request.Response->Message};
    }
    if (!UserPlaySkinList || index < 0 || static_cast<size_t>(index) >= UserPlaySkinList->size()) {
        Log::Warning("play-skin preset {0} is not held; the stored preset is not kept", index);
    } else if (request.UserPlaySkin) {
        (*UserPlaySkinList)[static_cast<size_t>(index)] = *request.UserPlaySkin;
    }
    co_return std::pair<bool, std::string>{true, request.Response->Message};
}

engine::Task<void> User::UpddateUserPlayDecoPreset(std::string userPlayDeco, int32_t presetIndex, OnEnd onEnd) {
    const auto keepAlive = weak_from_this().lock();
    Api::ApiUpdateUserPlayDeco request(userPlayDeco, presetIndex, Token);
    co_await request.Send();
    const bool succeeded = request.Response->IsSucceed;
    if (!succeeded) {
        Log::Trace("refresh of " + WebLog::Url(request.Url) + " failed: " + request.Response->Message);
    } else if (!UserStickerInfo || presetIndex < 0 || static_cast<size_t>(presetIndex) >= UserStickerInfo->size()) {
        Log::Warning("play-decoration preset {0} is not held; the stored preset is not kept", presetIndex);
    } else {
        (*UserStickerInfo)[static_cast<size_t>(presetIndex)] = *request.UserStickerInfo;
    }
    if (onEnd) onEnd(succeeded, request.Response->Message);
}

// ---- Cool-down refreshes ----

engine::Task<void> User::RefreshTeamCompetitionEventInfo(ActionFinish actionFinish) {
    const auto keepAlive = weak_from_this().lock();
    if (!UserRefreshIsDue(TeamCompetitionEventInfo, CONSTANTS::TeamCompetitionEventUpdateCooldown)) {
        if (actionFinish) actionFinish(true);
        co_return;
    }
    // The request's handler stores the record.
    Api::ApiTeamCompetitionEvent request(Token);
    co_await request.Send();
    engine::Task<void> finish = UserRefreshFinish(request.Response->IsSucceed, request.Response->Message, std::move(actionFinish));
    co_await finish;
}

engine::Task<void> User::RefreshCompetitionTeamRankingInfo(ActionFinish actionFinish) {
    const auto keepAlive = weak_from_this().lock();
    if (!UserRefreshIsDue(TeamCompetitionEventRankingInfo, CONSTANTS::CompeititionTeamRankingUpdateCooldown)) {
        if (actionFinish) actionFinish(true);
        co_return;
    }
    // The request's handler stores the record.
    Api::ApiTeamCompetitionEventMoreRanking request(Token);
    co_await request.Send();
    engine::Task<void> finish = UserRefreshFinish(request.Response->IsSucceed, request.Response->Message, std::move(actionFinish));
    co_await finish;
}

engine::Task<void> User::UpdateAllPlayerCoopPointGatheringEventInfo(int32_t eventID, ActionFinish actionFinish) {
    const auto keepAlive = weak_from_this().lock();
    // The stored information stands in for a reply only for the event it was read for.
    const bool sameEvent = AllPlayerCoopPointGatheringEventInfo && AllPlayerCoopPointGatheringEventInfo->EventID == eventID;
    if (sameEvent && !UserRefreshIsDue(AllPlayerCoopPointGatheringEventInfo, CONSTANTS::AllPlayerCoopPointGatheringEventUpdateCooldown)) {
        if (actionFinish) actionFinish(true);
        co_return;
    }
    Api::ApiAllPlayerCoopPointGatheringEvent request(eventID, Token);
    co_await request.Send();
    if (request.Response->IsSucceed) {
        std::vector<Models::RewardItem> rewards;
        for (const Models::UpdatedUserItem& updated : request.UpdatedUserItems) {
            const int64_t itemID = updated.UserItem.ItemID;
            const Models::Item* item = FirstOf(Items, [itemID](const Models::Item& candidate) { return candidate.ItemID == itemID; });
            // Without a catalogue item there is no key to show the reward under.
            if (!item) {
                Log::Warning("co-operative event reward of item {0}, which the catalogue does not hold, left out", itemID);
                continue;
            }
            rewards.emplace_back(item->Key, updated.UserItem.Amount);
        }
        AllPlayerCoopPointGatheringEventInfo = std::move(request.AllPlayerCoopPointGatheringEventInfo);
        AllPlayerCoopPointGatheringEventInfo->UpdatedRewardItem = std::move(rewards);
        AllPlayerCoopPointGatheringEventInfo->EventID = eventID;
    }
    engine::Task<void> finish = UserRefreshFinish(request.Response->IsSucceed, request.Response->Message, std::move(actionFinish));
    co_await finish;
}

// ---- User data and dark moon ----

engine::Task<void> User::RefreshUserData() {
    const auto keepAlive = weak_from_this().lock();
    if (IsUserDataRefreshing) co_return;
    IsUserDataRefreshing = true;
    engine::Task<void> refresh = RefreshUserDateAsync();
    co_await refresh;
    InitUserData();
    IsUserDataRefreshing = false;
}

engine::Task<void> User::RefreshUserDateAsync() {
    const auto keepAlive = weak_from_this().lock();
    // Its handler writes what the reply carries; the outcome is not looked at.
    Api::ApiRefreshUserData request(Token);
    co_await request.Send();
}

engine::Task<void> User::UpdateDarkMoonAsync(ActionFinish actionFinish) {
    const auto keepAlive = weak_from_this().lock();
    Api::ApiDarkMoonAll request(Token);
    co_await request.Send();
    bool succeeded = request.Response->IsSucceed;
    std::string message = request.Response->Message;
    if (succeeded && !request.IsThumbReleased && !request.IsMultiReleased) {
        succeeded = false;
        message = L::Get("scene.darkmoon.cannotplay");
    }
    if (succeeded) SetDarkMoons(request);
    engine::Task<void> finish = UserRefreshFinish(succeeded, std::move(message), std::move(actionFinish));
    co_await finish;
}

engine::Task<void> User::UpdateAll() { co_return; }

engine::Task<void> User::UpdateDarkMoonRankingAsync() { co_return; }

}  // namespace Tonvale
