/*
 * Takes a User from a stored token to a finished sign-in, either as an account with its data
 * loaded or as a guest. TryLogin drives the rest in order: login request, version check, nickname,
 * email, initial data, then three optional downloads. The steps report through an OnEnd callback,
 * and a failed required step leads to SetUserAsGuest. The flags IsGuest, isReadyToReceiveInfo and
 * IsLoginAttemptFinished carry the state between steps, and isReadyToReceiveInfo also decides
 * whether replies may update the current User. The refresh methods can run outside a sign-in too,
 * where they use the usual network alert unless refreshes are quiet.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/course/ApiDarkMoonAll.h"
#include "frame/routes/Routes.h"
#include "net/missions/ApiBattlePassAllReceiveReward.h"
#include "frame/assets/PackIconManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/ClientActionHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/UserTaskEventMission.h"
#include "models/events/UserTaskEventReward.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "net/ApiGetInitialInfo.h"
#include "net/ApiGetLocalizationEntry.h"
#include "net/MetaData.h"
#include "net/QuietRefreshes.h"
#include "net/User.h"
#include "net/WebLog.h"
#include "net/WebResponse.h"
#include "net/account/ApiLogin.h"
#include "platform/Bytes.h"

namespace Tonvale {

namespace {

// After a network failure of the sign-in: whether the player wants it tried again.
engine::Task<bool> AskSignInRetry() {
    // The popup is awaited until it closes, then asked for its answer. A missing popup counts as a
    // no, so the caller's retry loop ends instead of repeating without the player's consent.
    auto question = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(L::Get("scene.login.networkretry")), true,
                                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const UI::PopupYesNo* answer = question.Popup();
    co_return answer && answer->Result;
}

}  // namespace

// Runs the whole sign-in as one sequence. Both normal ends set IsLoginAttemptFinished, so IsGuest
// must be read with it to tell a signed-in account from the fallback.
engine::Task<void> User::TryLogin() {
    // Held in the coroutine frame so that this User survives each co_await even if its other
    // owners let go. For an object not owned by a shared_ptr the lock yields null and holds
    // nothing.
    const auto keepAlive = weak_from_this().lock();
    Token = UserConfigs::GetUserToken();
    IsLoginAttemptFinished = false;
    IsGuest = true;
    // While this is false, WebRequest does not apply the keys any reply may carry to this User, so
    // the login reply cannot change data that is not loaded yet.
    isReadyToReceiveInfo = false;

    // A network failure asks whether to try again; only a refusal, or a player who declines, falls back.
    std::optional<Api::ApiLogin> sent;
    // Each pass builds a new request in place of the last one. The optional lives outside the loop
    // because the final request is still read after it.
    for (;;) {
        sent.emplace(Token);
        sent->NetworkAlert = false;
        co_await sent->Send();
        // A refusal by the server also leaves the loop here, with IsSucceed false. Only the lack
        // of a network reply leads to the question.
        if (!sent->Response->IsNetworkFailure()) break;
        auto again = AskSignInRetry();
        const bool retry = co_await again;
        if (!retry) break;
    }
    Api::ApiLogin& login = *sent;
    if (!login.Response->IsSucceed) {
        Message = login.Response->Message;
        // The body goes through WebLog::Body, which blanks token values and cuts the text at 512
        // characters, because a login reply may carry a token.
        Log::Trace("login failed: " + WebLog::Body(platform::ToString(login.Response->BodyBytes())));
        co_await SetUserAsGuest();
        co_return;
    }

    bool isNeedUpdate = false;
    switch (login.VersionState) {
        case Api::VersionState::NEED_UPDATE: {
            // Remembered rather than acted on here, so that the store popup is shown first and the
            // wait after the switch then holds the sign-in.
            isNeedUpdate = true;
            engine::Task<void> alert = ClientActionHelper::ShowPopupAlertStore(L::Get("global.needupdate"));
            co_await alert;
            break;
        }
        case Api::VersionState::NEW_VERSION: {
            // Only a suggestion: the sign-in continues once the popup is closed, whichever answer
            // was given.
            engine::Task<void> question = ClientActionHelper::ShowPopupYesNoStore(L::Get("global.suggestupdate"));
            co_await question;
            break;
        }
        default:
            break;
    }
    // A client that must be updated goes no further in this run.
    while (isNeedUpdate) co_await engine::NextFrame();

    // Taken over only after the version check, so a client held for an update never gets the
    // account's identity from this reply.
    ID = login.UserID;
    Permission = login.Permission;
    UserState = login.UserState;

    // Whatever the outcome, the sign-in goes on.
    if (login.NeedPostBattlePassRecive > 0) {
        // Sent only for a value above zero: 0 sends nothing, 7 sends one request with 7.
        Api::ApiBattlePassAllReceiveReward reward(login.NeedPostBattlePassRecive, Token);
        co_await reward.Send();
    }

    // Shared by the three required steps below. It keeps the previous step's result until the
    // callback runs again, so each step must call its callback on every way out: after a
    // successful nickname, a silent email step would still read as true.
    bool isAsyncSucceed = false;
    // Captures a local by reference, which holds because each step is awaited to its end inside
    // this frame. The callback must not be stored beyond the step it is passed to.
    const OnEnd recordOutcome = [this, &isAsyncSucceed](bool succeeded, const std::string& message) {
        isAsyncSucceed = succeeded;
        Message = message;
    };
    if (!HasUserNickName()) {
        co_await SetNicknameAsync(recordOutcome);
        if (!isAsyncSucceed) {
            co_await SetUserAsGuest();
            co_return;
        }
    }
    // Read after the nickname: an id-and-password account that has just chosen one is asked at once.
    if (!HasUserEmail()) {
        co_await SetUserEmail(recordOutcome);
        if (!isAsyncSucceed) {
            co_await SetUserAsGuest();
            co_return;
        }
    }
    // Makes UpdateInitialInfo suppress its own network alert, since the loop below asks the player
    // itself. Without it one failure would be reported twice.
    signingIn = true;
    for (;;) {
        co_await UpdateInitialInfo(recordOutcome);
        // Leaves on success and on a refusal by the server, because asking again helps only when
        // the network failed. UpdateInitialInfo sets initialInfoNetworkFailure before it calls
        // back, so the value belongs to this pass.
        if (isAsyncSucceed || !initialInfoNetworkFailure) break;
        auto again = AskSignInRetry();
        const bool retry = co_await again;
        if (!retry) break;
    }
    // Cleared before either outcome is handled, so later refreshes through UpdateInitialInfo may
    // raise their alert again.
    signingIn = false;
    if (!isAsyncSucceed) {
        co_await SetUserAsGuest();
        co_return;
    }
    // Set only once the lists are filled, and before the requests below, so that the common keys
    // in their replies can already be applied to this User.
    isReadyToReceiveInfo = true;

    // None of these three stops the sign-in.
    co_await UpdateDarMoonAfterLogin();
    // Depends on LocalizationEntryFilename, which UpdateInitialInfo has just stored, so it cannot
    // move ahead of that call.
    co_await UpdateLocalizationEntry();
    co_await PackIconManager::LoadPackAtlasAsync();

    // No co_await separates the two flags from InitUserData, so the sign-in is not suspended
    // between being marked finished and that call.
    IsGuest = false;
    IsLoginAttemptFinished = true;
    InitUserData();
}

// Gives the User a usable local state after a failed or declined step. The profile comes first,
// then the offline data, and the finished flag last, so code waiting on that flag finds the guest
// data in place.
engine::Task<void> User::SetUserAsGuest() {
    const auto keepAlive = weak_from_this().lock();
    co_await LoadUserProfile();
    SetOfflineData();
    AccountLinked = false;
    LoginSocialPlatform = Tonvale::LoginSocialPlatform::LOCAL;
    IsGuest = true;
    isReadyToReceiveInfo = false;
    IsLoginAttemptFinished = true;
}

// Builds the guest profile from fixed values with id 0, without a request. The nickname is set
// before SetProfile, the same order UpdateInitialInfo keeps for observers of the profile.
engine::Task<void> User::LoadUserProfile() {
    NickName = "Guest";
    SetProfile(std::make_shared<Models::UserProfile>(0, "Guest", "icon.default", "title.default", "iconborder.default",
                                                     "background.default", "character.oruna"));
    co_return;
}

// Asks for a nickname and reports the result. UserState becomes 1 before the callback, so the
// email check that follows in TryLogin already works with the new state. A declined question
// leaves UserState alone and passes a text for the player.
engine::Task<void> User::SetNicknameAsync(OnEnd onEnd) {
    const auto keepAlive = weak_from_this().lock();
    auto ask = Routes::AskNickname();
    const bool chosen = co_await ask;
    if (chosen) UserState = 1;
    if (onEnd) onEnd(chosen, chosen ? "" : L::Get("popup.setnickname.needsetnickname"));
}

// Works like SetNicknameAsync but changes no field itself: the outcome reaches the caller only
// through the callback, with an empty message on success.
engine::Task<void> User::SetUserEmail(OnEnd onEnd) {
    const auto keepAlive = weak_from_this().lock();
    auto ask = Routes::AskEmailVerification();
    const bool verified = co_await ask;
    if (onEnd) onEnd(verified, verified ? "" : L::Get("popup.emailverification.needemailverification"));
}

// Fetches the account's full data in one request and replaces the User's lists with it. On failure
// it returns before touching them, so a refresh that fails leaves the earlier data whole. The
// callback, if given, runs exactly once on either path.
engine::Task<void> User::UpdateInitialInfo(OnEnd onEnd) {
    const auto keepAlive = weak_from_this().lock();
    Api::ApiGetInitialInfo request(Token);
    // The sign-in asks its own question after a network failure.
    request.NetworkAlert = !signingIn && !RefreshesAreQuiet();
    co_await request.Send();
    // Written on success too, which clears a failure left by an earlier attempt.
    initialInfoNetworkFailure = request.Response->IsNetworkFailure();
    if (!request.Response->IsSucceed) {
        Log::Trace("initial information not received: " + request.Response->Message);
        if (onEnd) onEnd(false, request.Response->Message);
        co_return;
    }
    Api::ApiGetInitialInfo& r = request;
    // The request is not needed after this method, so its lists are moved out instead of copied.
    // No co_await follows until the end, so the replacement is not interrupted by a suspension.
    Items = std::move(r.Items);
    UserItems = std::move(r.UserItems);
    BestMapRecords = std::move(r.MapRecords);
    BestLunaticMapRecords = std::move(r.LunaticMapRecords);
    Maps = std::move(r.Maps);
    Tracks = std::move(r.Tracks);
    Packs = std::move(r.Packs);
    Products = std::move(r.Products);
    UserProducts = std::move(r.UserProducts);
    // Observers of the profile see the lists above and the nickname already replaced.
    NickName = r.UserProfile->Nickname;
    // Moves the profile out of the reply, so the nickname has to be copied from it first.
    SetProfile(std::move(r.UserProfile));
    // The lists from here on are replaced after the profile, so an observer that SetProfile runs
    // at once still sees their earlier contents.
    Achievements = std::move(r.Achievements);
    Missions = std::move(r.Missions);
    LabProducts = std::move(r.LabProducts);
    UserLabProducts = std::move(r.UserLabProducts);
    LabMissions = std::move(r.LabMissions);
    UserLabMissions = std::move(r.UserLabMissions);
    DarkAreaBestRecord = std::move(r.DarkAreaBestRecord);
    ZoveChapters = std::move(r.ZoveChapters);
    UserZoveChapters = std::move(r.UserZoveChapters);
    ZoveParts = std::move(r.ZoveParts);
    UserZoveParts = std::move(r.UserZoveParts);
    ZoveStages = std::move(r.ZoveStages);
    UserZoveStages = std::move(r.UserZoveStages);
    PlayListFavorites = std::move(r.PlayListFavorites);
    // Lists of their own: the preset writers replace their slots in place.
    UserPlaySkinList = std::make_shared<std::vector<Models::UserPlaySkin>>(*r.UserPlaySkins);
    // These two copies dereference the reply's pointers, so a successful request must have filled
    // both.
    UserStickerInfo = std::make_shared<std::vector<Models::UserStickerInfo>>(*r.UserStickerInfo);
    ConstellationCharacters = std::move(r.ConstellationCharacters);
    CharacterAwakens = std::move(r.CharacterAwakens);
    CharacterConnections = std::move(r.CharacterConnections);
    CharacterStories = std::move(r.CharacterStories);
    Skills = std::move(r.Skills);
    UserConstellationCharacters = std::move(r.UserConstellationCharacters);
    UserCharacterAwakens = std::move(r.UserCharacterAwakens);
    CharacterRewardSystems = std::move(r.CharacterRewardSystems);
    CharacterLevelSystems = std::move(r.CharacterLevelSystems);
    CharacterCostSystems = std::move(r.CharacterCostSystems);
    CharacterFavoriteSongs = std::move(r.CharacterFavoriteSongs);
    EventBanners = std::move(r.EventBanners);
    BattlePasses = std::move(r.BattlePasses);
    BattlePassRewardItems = std::move(r.BattlePassRewardItems);
    UserBattlePassRewardItems = std::move(r.UserBattlePassRewardItems);
    Gachas = std::move(r.Gachas);
    GachaGradePercentages = std::move(r.GachaGradePercentages);
    Gachaitems = std::move(r.Gachaitems);
    GachaBonusItems = std::move(r.GachaBonusItems);
    GachaAccumulativeItems = std::move(r.GachaAccumulativeItems);
    GachaStepUps = std::move(r.GachaStepUps);
    UserGachas = std::move(r.UserGachas);
    UserGachaAccumulativeItems = std::move(r.UserGachaAccumulativeItems);
    TaskEvents = std::move(r.TaskEvents);
    // A task event's own request fills these.
    TaskEventMissions = std::make_shared<const std::vector<Models::TaskEventMission>>();
    // Empty lists rather than null pointers, so readers can loop over them before the event's
    // request has run. Details of an event loaded before this refresh are dropped.
    UserTaskEventMissions = std::make_shared<const std::vector<Models::UserTaskEventMission>>();
    TaskEventRewards = std::make_shared<const std::vector<Models::TaskEventReward>>();
    UserTaskEventRewards = std::make_shared<const std::vector<Models::UserTaskEventReward>>();
    // Null stands for no cycle loaded, unlike the lists beside it, so readers must check it.
    TaskEventRenewedMissionCycle = nullptr;
    ItemObtainConditions = std::move(r.ItemObtainConditions);
    Stickers = std::move(r.Stickers);
    Albums = std::move(r.Albums);
    UserAlbums = std::move(r.UserAlbums);
    AlbumOpenConditions = std::move(r.AlbumOpenCondition);
    AlbumPlayConstraints = std::move(r.AlbumPlayConstraint);
    AlbumLampConditions = std::move(r.AlbumLampCondition);
    UserOpenContents = std::move(r.UserOpenContents);
    AquaLevelReachCounts = std::move(r.AquaLevelReachCounts);
    AdPlayRotationSong = std::move(r.AdPlayRotationSong);
    AdSawCount = r.AdSawCount;
    SubscriptionRotateSong = std::move(r.SubscriptionRotateSong);
    SubscriptionRemainItems = std::move(r.SubscriptionRemainItems);
    AllPlayerCoopPointGatheringEvents = std::move(r.AllPlayerCoopPointGatheringEvent);
    RandomProductPercentages = std::move(r.RandomProductPercentages);
    BattlePassMissions = std::move(r.BattlePassMissions);
    AstralBoosts = std::move(r.AstralBoosts);
    UserMembershipRecords = std::move(r.UserMembershipRecords);
    TeamCompetitionEvent = std::move(r.TeamCompetitionEvent);
    TeamCompetitionEventMissions = std::move(r.TeamCompetitionEventMissions);
    CompetitionTeams = std::move(r.CompetitionTeams);
    CompetitionTeamPointRewards = std::move(r.CompetitionTeamPointRewards);
    CompetitionTeamRankingRewards = std::move(r.CompetitionTeamRankingRewards);
    CompetitionTeamMissions = std::move(r.CompetitionTeamMissions);
    LocalizationEntrys = std::move(r.LocalizationEntrys);
    IngameActionByPlayTypes = std::move(r.IngameActionByPlayTypes);
    ProductGroups = std::move(r.ProductGroups);
    PerformerLevels = std::move(r.PerformerLevels);
    UserPerformerLevelRewards = std::move(r.UserPerformerLevelRewards);
    PerformerHurdleMissions = std::move(r.PerformerHurdleMissions);
    RandomBoxPercentages = std::move(r.RandomBoxPercentages);
    DarkMoonAstralBoosts = std::move(r.DarkMoonAstralBoosts);
    PackIconAtlasFilename = std::move(r.PackIconAtlasFilename);
    LocalizationEntryFilename = std::move(r.LocalizationEntryFilename);
    ProductBundles = std::move(r.ProductBundles);
    IsAttendanceReceived = r.IsAttendanceReceived;
    Global::SetMetaData(std::move(r.MetaData));
    // During a sign-in the reply arrived before this User was ready to receive its common keys.
    r.InitDefaultResponse();
    // Called last, so the caller finds every field already replaced when it hears of the success.
    if (onEnd) onEnd(true, "");
}

// Sets each of the two halves as a unit: when a half is not released, its flag is false and both
// its pointers are null, whatever the reply holds. With thumb released and multi not,
// DarkMoonThumb comes from the reply while DarkMoonMulti and UserDarkMoonMulti become null.
void User::SetDarkMoons(const Api::ApiDarkMoonAll& reply) {
    IsDarkMoonThumbReleased = reply.IsThumbReleased;
    DarkMoonThumb = reply.IsThumbReleased ? reply.DarkMoonThumb : nullptr;
    UserDarkMoonThumb = reply.IsThumbReleased ? reply.UserDarkMoonThumb : nullptr;
    IsDarkMoonMultiReleased = reply.IsMultiReleased;
    DarkMoonMulti = reply.IsMultiReleased ? reply.DarkMoonMulti : nullptr;
    UserDarkMoonMulti = reply.IsMultiReleased ? reply.UserDarkMoonMulti : nullptr;
}

engine::Task<void> User::UpdateDarMoonAfterLogin() {
    const auto keepAlive = weak_from_this().lock();
    // The current User's token is preferred and this object's own is the fallback, while the
    // result is still stored in this object.
    const auto current = Global::User();
    Api::ApiDarkMoonAll request(current ? current->Token : Token);
    request.NetworkAlert = !RefreshesAreQuiet();
    co_await request.Send();
    // A failed reply, or one with neither half released, leaves the earlier values as they are.
    // The caller gets no outcome, since the sign-in goes on either way.
    if (request.Response->IsSucceed && (request.IsThumbReleased || request.IsMultiReleased)) SetDarkMoons(request);
}

engine::Task<void> User::UpdateLocalizationEntry() {
    const auto keepAlive = weak_from_this().lock();
    // An empty name means the initial data gave no entry to fetch, so no request is sent.
    if (LocalizationEntryFilename.empty()) co_return;
    // The content host never receives the account token.
    Api::ApiGetLocalizationEntry request(LocalizationEntryFilename, std::nullopt);
    co_await request.Send();
    // Both tests are needed, since the data is dereferenced here. If either fails, the texts
    // already in use stay.
    if (request.Response->IsSucceed && request.LocalizationEntryData) L::UpdateLocalziationEntry(*request.LocalizationEntryData);
}

}  // namespace Tonvale
