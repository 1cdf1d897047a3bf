// The ad-play panel's save record: a rewarded ad, then the ad play saved as a record.
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "play/field/IngameLogic.h"
#include "net/play/SafeApiADPlayEndSaveRecord.h"
#include "play/result/SceneResult3.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

// Shows the ad behind a loading cover that lasts until the ad reports its display state. The save
// doesn't happen here: the reward callback starts it as a task of its own.
engine::Task<void> SceneResult3::ShowRewardAsOnSaveRecordAsync() {
    engine::Ref<SceneResult3> self = this;
    // Shared with the callback, which may run after this coroutine has ended.
    auto displayed = std::make_shared<bool>(false);
    // Every state sets the flag, failures included; otherwise the wait below would never end and
    // the loading cover would stay.
    const auto onDisplayed = [displayed](RewardedAdDisplayResultState state) {
        *displayed = true;
        if (state == RewardedAdDisplayResultState::AD_FAIL) AdPlayListHelper::ShowPopupAdFailed();
        if (state == RewardedAdDisplayResultState::AD_NOT_READY) AdPlayListHelper::ShowPopupAdNotReady();
    };
    const auto onRewarded = [self] {
        if (self) VodiVoza::LoomTaskExtension::Run(self->SaveRecordAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    // Tested before loading is switched on, so leaving here leaves no cover behind.
    if (!AdManager::Instance) co_return;
    AdManager::Instance->ShowRewardAd(RewardedAdType::ADPLAY_RECORD, onDisplayed, onRewarded);
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC);
    // If the callback has already run inside ShowRewardAd, the flag is set and this wait ends at
    // once.
    co_await engine::WaitUntil([&displayed] { return *displayed; });
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC);
}

// Sends the finished play to the server and, on success, brings the local profile up to date,
// shows what changed and returns to the play list. Each wait is followed by a test that the scene
// still exists.
engine::Task<void> SceneResult3::SaveRecordAsync() {
    engine::Ref<SceneResult3> self = this;
    // The reward can arrive while the ad still covers the app, so the request and its popups wait
    // until the app has focus again.
    co_await engine::WaitUntil([] { return engine::Application::IsFocused(); });
    if (!self) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC);
    // Score, grades, combo and mode come from the scene as they stand now. Without a map its ID is
    // sent as 0, and without a public key an empty string is sent.
    Api::SafeApiADPlayEndSaveRecord save(
        gameMode, restrictionMode, lunaticMode, playType, mode, counts.score, endState,
        Util::GetScore(counts.grades[0], counts.grades[1], counts.grades[2]), counts.miss, counts.grades[0], counts.grades[1],
        counts.grades[2], counts.maxCombo, hpValue, static_cast<int32_t>(track.PackID), static_cast<int32_t>(track.TrackID),
        map ? static_cast<int32_t>(map->MapID()) : 0, playToken, pubKey.value_or(std::string()), user->Token, currentEventType);
    co_await save.Send();
    // Comes before the scene test, so the cover is removed even when the scene is gone.
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    // No response and a refused one end alike, with an alert whose text is empty when there is no
    // response. Nothing in the local profile has changed by then.
    if (!save.Response || !save.Response->IsSucceed) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(save.Response ? save.Response->Message : std::string()), true,
                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    SetBlind(true);
    // Lunatic plays keep their best records apart from the normal ones, so the mode decides which
    // store is updated.
    if (save.IsNewRecord && save.BestRecord) {
        if (lunaticMode)
            user->UpdateLunaticBestRecord(*save.BestRecord);
        else
            user->UpdateBestRecord(*save.BestRecord);
    }
    // Runs after the best record is stored, so the user's records already include this play.
    RefreshProfileRatings();
    if (save.AstralRating) {
        // Rating toasts are awaited before unlock toasts are queued, and both before the final
        // alert, so the messages appear one group after another.
        co_await ShowSaveRecordAstralRating(*save.AstralRating);
        if (!self) co_return;
    }
    if (!save.UnlockedCharts.empty()) {
        QueueUnlockChartToasts(save.UnlockedCharts);
        co_await ToastMessageManager::ShowToastMessage();
        if (!self) co_return;
    }
    auto done = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.result.saverecord")), true,
                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await done;
    if (!self) co_return;
    VodiVoza::UI::SceneManager::SceneTo<ScenePlayList>();
}

// Queues one toast for each rating that changed and whose Show flag is on, then shows them
// together.
engine::Task<void> SceneResult3::ShowSaveRecordAstralRating(Models::AstralRating astralRating) {
    const auto user = Global::User();
    const auto profile = user ? user->Profile() : nullptr;
    if (!profile) co_return;
    if (astralRating.ThumbAstralRatingNeedUpdate && profile->ShowThumbRating) {
        // The toast takes both the old and the new value, so it has to be built before the profile
        // is overwritten below.
        ToastMessageManager::AddMessage(ToastMessage("Thumb Astral Rating", "{0}", "{0}", profile->ThumbAstralRating,
                                                     astralRating.UpdatedThumbAstralRating, "N2", 2.0f));
        profile->ThumbAstralRating = astralRating.UpdatedThumbAstralRating;
    }
    if (astralRating.MultiAstralRatingNeedUpdate && profile->ShowMultiRating) {
        ToastMessageManager::AddMessage(ToastMessage("Multi Astral Rating", "{0}", "{0}", profile->MultiAstralRating,
                                                     astralRating.UpdatedMultiAstralRating, "N2", 2.0f));
        profile->MultiAstralRating = astralRating.UpdatedMultiAstralRating;
    }
    co_await ToastMessageManager::ShowToastMessage();
}

}  // namespace Tonvale::UI
