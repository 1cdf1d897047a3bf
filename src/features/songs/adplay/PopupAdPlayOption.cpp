/*
 * Drives the ad-play option popup from opening to the start of the play. SetupAsync takes the
 * arguments and starts SetupOptionAsync, which loads the character and options, plays the opening
 * and then unlocks input. A start passes through ClickGameStart, CostCheckAsync, a rewarded ad
 * and, once the reward is reported, AdPlayStartAsync, which asks the server and changes the scene.
 * Closing goes through CloseAction, which undoes the music changes before the popup really closes.
 * EscControl holds back Close while an animation runs, and IsEnd lets it through.
 */
#include "features/songs/adplay/PopupAdPlayOption.h"

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/shop/ProductHelper.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListRules.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AdManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "features/songs/adplay/ControlAdPlayListDifficultyMode.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/ControlAdPlayListReady.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"
#include "play/options/IGlobalPlayOption.h"
#include "play/options/PlayOptionSteps.h"
#include "play/options/PopupSuggestionOption.h"
#include "net/play/ApiADPlayStart.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using Views = Story::CharacterViewHelper;

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

constexpr float kAdPlayOptionCloseSpeed = -1.0f;
constexpr int32_t kAdPlayFirstMultiMode = 3;
// The finger-mode switch searches up to this mode, starting at 3 when leaving thumb mode and at 0
// otherwise.
constexpr int32_t kAdPlayLastFingerMode = 6;

// Starts the refresh without waiting. Callers return right after it, so the start that met an
// outdated rotation is dropped and the player has to tap again.
void RunRotationRefresh() { LoomTaskExtension::Run(AdPlayListHelper::UpdateAdPlayRotationSongAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); }

}  // namespace

// The enum value is also the controller's index in UI->AnimationUiContorller, so names, enum order
// and layout order must stay in step.
std::string PopupAdPlayOption::AnimationUIName(AnimationUIType type) {
    switch (type) {
        case AnimationUIType::SCENE_PLAYLIST_RIGHT: return "SCENE_PLAYLIST_RIGHT";
        case AnimationUIType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
        case AnimationUIType::END: break;
    }
    return "END";
}

// ---- Creation ----

void PopupAdPlayOption::Awake() {
    IndicatorFlags(IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    if (UI && UI->ControlLunaticIcon) PlayOptionSteps::ListenClick(*this, UI->ControlLunaticIcon->Button, [this] { OnClickChangeLunatic(); });
    if (ControlAdPlayListDifficultyMode) {
        const auto& items = ControlAdPlayListDifficultyMode->ControlPlayListDifficultyModeItemList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Copied into the listener, so each button keeps its own mode after the loop has moved
            // on.
            const auto mode = static_cast<int32_t>(i);
            if (items[i]) PlayOptionSteps::ListenClick(*this, items[i]->Button, [this, mode] { OnClickChangeDifficultyMode(mode); });
        }
        PlayOptionSteps::ListenClick(*this, ControlAdPlayListDifficultyMode->ButtonChangeMode, [this] { OnClickChangeFingerMode(); });
    }
    if (UI) PlayOptionSteps::ListenClick(*this, UI->ButtonSuggestionOption, [this] { OnClickSuggestionOption(); });
    if (ControlAdPlayListReady) PlayOptionSteps::ListenClick(*this, ControlAdPlayListReady->ButtonReady, [this] { ClickGameStart(); });
    if (UI) PlayOptionSteps::ListenClick(*this, UI->ButtonBack, [this] { StartTask(CloseAction()); });
    // The shortcuts and the skin control share one callback, so a change made in one of them also
    // redraws the note speed and skin shown here.
    for (auto* shortcut : {ControlPlayCustomizationShortCutSticker.Get(), ControlPlayCustomizationShortCutDetail.Get()})
        if (shortcut) shortcut->SetAction([this] { RefreshUserPlayOption(); });
    if (ControlUserPlaySkin) ControlUserPlaySkin->SetActionRefresh([this] { RefreshUserPlayOption(); });
    // Controllers beyond the two named slides are initialised with the name END.
    if (UI)
        for (std::size_t i = 0; i < UI->AnimationUiContorller.size(); ++i)
            if (auto* controller = UI->AnimationUiContorller[i].Get())
                controller->AnimationInit(0.0f, AnimationUIName(static_cast<AnimationUIType>(i)), -1.0f);
}

// ---- Opening ----

engine::Task<void> PopupAdPlayOption::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAdPlayOption>> popupArgs) {
    const auto* args = dynamic_cast<const PopupAdPlayOptionArgs*>(popupArgs.get());
    if (!args) co_return;
    // Keeps Close from starting the closing animation until SetupOptionAsync has finished opening.
    EscControl = true;
    currentDifficultiMode = args->mode;
    sceneRoot = Tonvale::SceneRoot::SCENE_PLAYLIST;
    playType = Models::PlayType::AD_PLAY;
    lunaticMode = UserConfigs::PlayListLunaticMode.Value();
    if (UI && UI->ControlLunaticIcon) UI->ControlLunaticIcon->InitLunaticIcon(lunaticMode);
    if (UI && UI->ControlPlayListBG) UI->ControlPlayListBG->InitBG(lunaticMode);
    // Started rather than awaited, so SetupAsync ends without waiting for the loads and the
    // opening animation.
    StartTask(SetupOptionAsync(args->Track, playType, args->GlobalPlayOption));
}

engine::Task<void> PopupAdPlayOption::SetupOptionAsync(std::shared_ptr<const Models::Track> track, Models::PlayType,
                                                       IGlobalPlayOption* ibasicplay) {
    // The popup can be destroyed while a coroutine is suspended, so self is tested after a wait
    // before members are used again. The other coroutines here follow the same rule, and a new
    // co_await needs the same test.
    engine::Ref<PopupAdPlayOption> self(*this);
    SetPreventTouch(true);
    GlobalPlayOption = ibasicplay;
    openerObject = dynamic_cast<engine::Object*>(ibasicplay);
    // Remembers whether the opener is an engine object at all. Without this flag an empty
    // openerObject could mean either a destroyed opener or one whose life was never tracked.
    openerIsObject = openerObject.Get() != nullptr;
    // Both states must be read before the music is paused below, because CloseAction uses them to
    // put the sound back.
    isBgmPlaying = SceneManager::GetBGMState();
    isPreviewPlaying = SceneManager::IsPreviewPlaying();
    param = VodiVoza::UI::SceneParameters::Create();
    // Nothing to play: the popup only lets itself be closed.
    if (!track) {
        EscControl = false;
        SetPreventTouch(false);
        co_return;
    }

    currentPlayListTrack = std::make_shared<PlayListTrack>(track);
    // The row carries the mode for the panels, while currentDifficultiMode carries it for the
    // start, so the two are kept equal.
    currentPlayListTrack->CurrentMode = currentDifficultiMode;
    SceneManager::SetBgmPause(true);
    // A preview that is already playing goes on; otherwise the popup plays the track's preview
    // through its own source.
    if (!isPreviewPlaying) {
        co_await PlayOptionSteps::PlayPreview(audioSource, track->AudioPreviewFileName);
        if (!self) co_return;
    }

    // A change of the boost changes the cost, so the cost lines are rebuilt from this callback.
    if (ControlAstralBoost) ControlAstralBoost->InitAstralBoost([this] { RefreshReadyCost(); }, nullptr, 0, false);
    RefreshTrackRow();
    if (ControlAdPlayListDifficultyMode) ControlAdPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
    RefreshReadyCost();
    if (ControlAdPlayListReady) {
        ControlAdPlayListReady->InitEvent();
        ControlAdPlayListReady->SetReady(currentPlayListTrack);
        ControlAdPlayListReady->SetLunatic(lunaticMode);
    }

    auto completed = std::make_shared<int32_t>(0);
    auto count = [completed](engine::Task<void> task) -> engine::Task<void> {
        co_await std::move(task);
        ++*completed;
    };
    // The two loads run side by side and each adds one when it ends, even by an early return. The
    // loop below waits for a count of 2, so the opening takes as long as the slower load, not the
    // sum of both.
    StartTask(count(SetCharacter()));
    StartTask(count(InitOptionUIAsync()));
    if (UI && UI->ControlPlayListBG) UI->ControlPlayListBG->InitOpenBG(lunaticMode);
    while (self && *completed < 2) co_await engine::NextFrame{};
    if (!self) co_return;
    // The opener plays its own animation to the end before the popup's slides start.
    if (IsOpenerAlive()) {
        co_await GlobalPlayOption->AnimationBeforOpen();
        if (!self) co_return;
    }
    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        // The delay staggers the slides; they are started without being awaited, so they may
        // overlap.
        co_await engine::Delay(waitForSeconds);
        if (!self) co_return;
        StartTask(PlayOptionSteps::PlaySlide(UI, static_cast<std::size_t>(type), AnimationUIName(type), 1.0f));
    }
    if (Views::ObjectOf(ControlCharacter)) {
        co_await Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), engine::Color::White(), CharacterFadeDuration, false);
        if (!self) co_return;
    }
    // Input is released only here, after the last animation; until then Close does nothing.
    EscControl = false;
    SetPreventTouch(false);
}

engine::Task<void> PopupAdPlayOption::SetCharacter() {
    engine::Ref<PopupAdPlayOption> self(*this);
    auto load = PlayOptionSteps::LoadCharacter(engine::Ref<engine::Component>(this), UI ? UI->RectCharacter : engine::Ref<engine::GameObject>());
    engine::Ref<ControlCharacterBase> view = co_await load;
    // ControlCharacter stays unset when the load gave no object, and the fades on opening and
    // closing are then skipped.
    if (self && Views::ObjectOf(view)) ControlCharacter = view;
}

engine::Task<void> PopupAdPlayOption::InitOptionUIAsync() {
    engine::Ref<PopupAdPlayOption> self(*this);
    if (ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
    if (ControlOptionPatternMode) ControlOptionPatternMode->SetUI(static_cast<GameMode>(UserConfigs::GameMode.Value()));
    if (ControlOptionGameRestictionMode)
        ControlOptionGameRestictionMode->SetUI(static_cast<RestrictionMode>(UserConfigs::RestrictionMode.Value()), Models::PlayType::AD_PLAY);
    if (ControlOptionCharming) {
        co_await ControlOptionCharming->SetupAsync();
        // The skin control is a member read after the wait, hence the test before it.
        if (!self) co_return;
    }
    if (ControlUserPlaySkin) co_await ControlUserPlaySkin->SetUIAsync();
}

void PopupAdPlayOption::RefreshReadyCost() {
    if (!ControlAdPlayListReady) return;
    // Cleared first because AddReadyCost adds to a line of the same key: a cost of 10 refreshed
    // twice would otherwise show 20.
    ControlAdPlayListReady->RemoveAllCost();
    // Step 0 means no boost, so no cost line is added.
    if (const int32_t step = Helper::AstralBoostHelper::GetUserAstralBoostStepMaxResult(); step > 0)
        ControlAdPlayListReady->AddReadyCost(Models::RewardItem(std::string(Helper::AstralBoostHelper::AstralMelodyKey),
                                                                Helper::AstralBoostHelper::GetAstralBoostCost(step)));
}

void PopupAdPlayOption::RefreshTrackRow() {
    if (UI && UI->ControlAdPlayListItem && currentPlayListTrack) UI->ControlAdPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
}

// ---- The start ----

void PopupAdPlayOption::ClickGameStart() {
    // Settles everything that can be refused without waiting, in this order: the rotation, the ad
    // count, then the mode. Only then does CostCheckAsync begin.
    const std::shared_ptr<User> user = Global::User();
    if (!user || !currentPlayListTrack || !currentPlayListTrack->Track) return;
    const Models::Track& track = *currentPlayListTrack->Track;
    const int32_t mode = currentDifficultiMode;
    const Models::Map* chart = PlayListRules().MapOf(track.TrackID, mode);
    // The popup keeps its own copy, so the chart stays valid through the ad and the waits that
    // follow. A missing chart is not refused here but in AdPlayStartAsync.
    targetMap = chart ? std::make_shared<Models::Map>(*chart) : nullptr;
    if (AdPlayListHelper::IsAdPlayNeedUpdate()) {
        RunRotationRefresh();
        return;
    }
    if (AdPlayListHelper::IsAdCountEnd()) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("popup.adplayoption.alladcountend")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    // The slot test must stay first, since it guards the array index. A level of 0 or below means
    // there is no chart to play.
    if (!PlayListTrack::IsSlot(mode) || !AdPlayListHelper::IsCanPlay(track, mode) ||
        currentPlayListTrack->Difficultys[static_cast<std::size_t>(mode)] < 1)
        return;
    LoomTaskExtension::Run(CostCheckAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupAdPlayOption::CostCheckAsync() {
    engine::Ref<PopupAdPlayOption> self(*this);
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    // Checked before the ad, so nobody watches one for a play they cannot pay for. Nothing is
    // deducted here.
    if (ControlAdPlayListReady)
        for (const auto& cost : ControlAdPlayListReady->CostRewardItemList()) {
            // Owning exactly the cost is enough: 50 of 50 passes, 49 opens the shortage popup and
            // ends the start. Later costs are then not looked at.
            if (!cost || user->GetItemAmount(cost->Key()) >= cost->Value) continue;
            auto notEnough = Helper::ProductHelper::ShowPopupNotEnoughMoney(cost->Key());
            co_await notEnough;
            co_return;
        }
    co_await Helper::TutorialHelper::ShowFirstGamePlayTutorial();
    if (!self) co_return;
    if (!AdManager::Instance) {
        AdPlayListHelper::ShowPopupAdNotReady();
        co_return;
    }
    // Shared with the callback, which may still run after this coroutine has ended.
    auto displayed = std::make_shared<bool>(false);
    const auto onDisplayed = [displayed](RewardedAdDisplayResultState state) {
        *displayed = true;
        if (state == RewardedAdDisplayResultState::AD_FAIL) AdPlayListHelper::ShowPopupAdFailed();
        if (state == RewardedAdDisplayResultState::AD_NOT_READY) AdPlayListHelper::ShowPopupAdNotReady();
    };
    // The play hangs on the reward alone; an ad that was shown but not rewarded starts nothing.
    // The popup may be gone by then, so self is tested first.
    const auto onRewarded = [self] {
        if (self) LoomTaskExtension::Run(self->AdPlayStartAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    AdManager::Instance->ShowRewardAd(RewardedAdType::ADPLAY, onDisplayed, onRewarded);
    // Covers the gap between asking for the ad and its display result. The wait passes at once if
    // the result has already arrived.
    SceneManager::SetLoading(true, LoadingType::BASIC);
    co_await engine::WaitUntil([&displayed] { return *displayed; });
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> PopupAdPlayOption::AdPlayStartAsync() {
    engine::Ref<PopupAdPlayOption> self(*this);
    // The reward may be reported while the ad still covers the app.
    co_await engine::WaitUntil([] { return engine::Application::IsFocused(); });
    if (!self) co_return;
    // Checked again, as the rotation may have run out while the ad was playing.
    if (AdPlayListHelper::IsAdPlayNeedUpdate()) {
        RunRotationRefresh();
        co_return;
    }
    Indicator::SetPreventTouchIndiciatorAll(true);
    SetPreventTouch(true);
    // Every exit from here on must call this. The indicator's block does not belong to the popup,
    // so it has to be lifted even when the popup is gone; self is captured for that case.
    const auto unblock = [self] {
        Indicator::SetPreventTouchIndiciatorAll(false);
        if (self) self->SetPreventTouch(false);
    };
    SceneManager::PlaySfx("sfx/sfx_playstart");
    // A fresh object, so a new attempt carries no data over from one that failed halfway.
    param = std::make_shared<VodiVoza::UI::SceneParameters>();
    const std::shared_ptr<User> user = Global::User();
    if (!user || !currentPlayListTrack || !currentPlayListTrack->Track || !targetMap) {
        unblock();
        co_return;
    }
    // A shared pointer of its own keeps the track alive across the waits below.
    const std::shared_ptr<const Models::Track> track = currentPlayListTrack->Track;

    auto audio = PlayOptionSteps::AudioReady(track);
    const bool audioReady = co_await audio;
    if (!self) {
        unblock();
        co_return;
    }
    // A failed audio load ends the start before the server is asked for a play.
    if (!audioReady) {
        unblock();
        co_return;
    }

    // A control that the layout lacks counts as NONE.
    const GameMode gameMode = ControlOptionPatternMode ? ControlOptionPatternMode->GameMode : GameMode::NONE;
    const RestrictionMode restrictionMode =
        ControlOptionGameRestictionMode ? ControlOptionGameRestictionMode->RestrictionMode : RestrictionMode::NONE;
    const EventType eventType = ControlAdPlayListReady ? ControlAdPlayListReady->GetEventType() : EventType::NONE;
    const int32_t eventID = ControlAdPlayListReady ? ControlAdPlayListReady->GetEventID() : 0;
    Api::ApiADPlayStart start(playType, true, *track, *targetMap, gameMode, restrictionMode, lunaticMode, user->Token, eventType, eventID,
                              Helper::AstralBoostHelper::GetUserAstralBoostStepMaxResult());
    co_await start.Send();
    if (!self) {
        unblock();
        co_return;
    }
    // No response or a network failure shows the localised network text; a refusal by the server
    // shows the server's own message.
    if (!start.Response || !start.Response->IsSucceed) {
        const std::string message =
            !start.Response || !start.Response->IsNetworkSucceed ? L::Get("scene.message.networkerror") : start.Response->Message;
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        unblock();
        co_return;
    }
    param->AddData("pubKey", start.PublicKey.value_or(""));
    auto coverDownload = PlayOptionSteps::DownloadCover(track);
    std::shared_ptr<engine::Texture> cover = co_await coverDownload;
    if (!self) {
        unblock();
        co_return;
    }

    // Names and value types are not checked against each other by the compiler, so a change here
    // must be matched wherever this data is read.
    param->AddData("playToken", start.PlayToken.value_or(""));
    param->AddData("playType", playType);
    param->AddData("track", *track);
    param->AddData("map", targetMap);
    param->AddData("restrictionMode", restrictionMode);
    param->AddData("gameMode", gameMode);
    param->AddData("lunaticMode", lunaticMode);
    param->AddData("coverTexture", cover);
    param->AddData("sceneRoot", sceneRoot);
    param->AddData("eventType", eventType);
    param->AddData("eventID", eventID);
    param->AddData("retry", false);
    // Added only when the server sent skills, so the entry can be absent.
    if (start.TriggeredSkills) param->AddData("skillTriggered", *start.TriggeredSkills);

    // Sent after the server has accepted the play and before loading, so refused starts are not
    // reported.
    AmplitudeManager::SendLazy(AmplitudeEventPlayStart(Models::PlayTypeName(playType), track->PackID, track->TrackID, targetMap->Mode(),
                                                       targetMap->Difficulty()));
    auto loading = SceneManager::GamePlayLoading(*track);
    co_await loading;
    if (!self) {
        unblock();
        co_return;
    }
    SceneManager::SceneTo<SceneGamePlay>(param);
    // Makes Close go straight to Popup::Close. Otherwise it would run CloseAction, with its slides
    // and the return of the menu music, over the new scene.
    IsEnd = true;
    Close();
    unblock();
}

// ---- Selectors ----

void PopupAdPlayOption::OnClickChangeDifficultyMode(int32_t mode) {
    if (!currentPlayListTrack || !currentPlayListTrack->Track || !PlayListTrack::IsSlot(mode)) return;
    // Refuses only negative levels; ClickGameStart is the one that asks for at least 1.
    if (currentPlayListTrack->Difficultys[static_cast<std::size_t>(mode)] < 0) return;
    if (!AdPlayListHelper::IsCanPlay(*currentPlayListTrack->Track, mode)) return;
    SceneManager::PlaySfx("sfx/sfx_difficulty");
    currentPlayListTrack->CurrentMode = mode;
    currentDifficultiMode = mode;
    RefreshTrackRow();
    if (ControlAdPlayListDifficultyMode) ControlAdPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
}

void PopupAdPlayOption::OnClickChangeFingerMode() {
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    if (!currentPlayListTrack) return;
    const int32_t current = ControlAdPlayListDifficultyMode ? ControlAdPlayListDifficultyMode->CurrentMode() : currentDifficultiMode;
    const bool thumb = PlayListHelper::IsThumbByMode(current);
    // Leaving thumb mode 1 with levels 0, 5 and 8 in modes 3, 4 and 5 skips 3 and takes 4, the
    // first with a chart.
    const int32_t first = thumb ? kAdPlayFirstMultiMode : 0;
    // Stays the current mode when the search finds no chart.
    int32_t next = current;
    // COSMOS is never taken by the switch.
    for (int32_t mode = first; mode <= kAdPlayLastFingerMode; ++mode)
        if (currentPlayListTrack->Difficultys[static_cast<std::size_t>(mode)] > 0) {
            next = mode;
            break;
        }
    currentPlayListTrack->CurrentMode = next;
    currentDifficultiMode = next;
    if (ControlAdPlayListDifficultyMode) ControlAdPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
    ControlAdPlayListDifficultyMode::ShowToastMessageFingerMode(!thumb);
}

void PopupAdPlayOption::OnClickChangeLunatic() { StartTask(LunaticAsync()); }

engine::Task<void> PopupAdPlayOption::LunaticAsync() {
    engine::Ref<PopupAdPlayOption> self(*this);
    lunaticMode = !lunaticMode;
    // Saved before the animation, so the choice is kept even if the popup goes away during it.
    UserConfigs::PlayListLunaticMode.SetValue(lunaticMode);
    // Blocks touches so that a second tap cannot flip the mode while the look is still changing.
    SetPreventTouch(true);
    // The ready panel's overlay is tinted without being waited for.
    if (ControlAdPlayListReady) {
        ControlAdPlayListReady->SetLunatic(lunaticMode);
        StartTask(lunaticMode ? ControlAdPlayListReady->AnimationLunaticOn() : ControlAdPlayListReady->AnimationLunaticOff());
    }
    co_await PlayOptionSteps::SwitchLunaticLook(UI, lunaticMode, {});
    if (!self) co_return;
    SetPreventTouch(false);
    // The row's lamp depends on the lunatic flag, so it is drawn again with the new value.
    RefreshTrackRow();
}

void PopupAdPlayOption::OnClickSuggestionOption() { StartTask(SuggestionOptionAsync()); }

engine::Task<void> PopupAdPlayOption::SuggestionOptionAsync() {
    engine::Ref<PopupAdPlayOption> self(*this);
    auto presets = PopupManager::ShowPopupAsync<PopupSuggestionOption>(PopupSuggestionOptionArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await presets;
    // Read again after the preset popup, so the control shows the speed setting as that popup left
    // it.
    if (self && ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
}

void PopupAdPlayOption::RefreshUserPlayOption() {
    if (ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
    if (ControlUserPlaySkin) ControlUserPlaySkin->RefreshUI();
}

// ---- Closing ----

void PopupAdPlayOption::Close() {
    // Close is passed twice in a normal closing: the first call starts CloseAction, which sets
    // IsEnd and calls Close again to reach the base class.
    if (IsEnd) {
        Popup::Close();
        return;
    }
    if (!EscControl) StartTask(CloseAction());
}

engine::Task<void> PopupAdPlayOption::CloseAction() {
    engine::Ref<PopupAdPlayOption> self(*this);
    SetPreventTouch(true);
    // Makes further Close calls do nothing while the animation runs, so it is not started twice.
    EscControl = true;
    SceneManager::PlaySfx("sfx/sfx_playoption_out");
    if (Views::ObjectOf(ControlCharacter)) StartTask(Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), Util::ColorTransparentWhite, CharacterFadeDuration, false));
    if (UI && UI->ControlPlayListBG)
        StartTask(lunaticMode ? UI->ControlPlayListBG->AnimationCloseBGLunatic() : UI->ControlPlayListBG->AnimationCloseBGDefault());
    // The handles are kept so that the slides can overlap each other and the opener's own closing,
    // and still be waited for before the popup goes.
    std::vector<engine::TaskHandle> closing;
    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        closing.push_back(StartTask(PlayOptionSteps::PlaySlide(UI, static_cast<std::size_t>(type), AnimationUIName(type), kAdPlayOptionCloseSpeed)));
        co_await engine::Delay(waitForSeconds);
        if (!self) co_return;
    }
    if (IsOpenerAlive()) {
        co_await GlobalPlayOption->PlayOptionCloseAction();
        if (!self) co_return;
    }
    for (auto& handle : closing) {
        co_await handle;
        if (!self) co_return;
    }
    if (audioSource) audioSource->SetClip(nullptr);
    // Puts back what was recorded on opening: music that was playing is unpaused, and music that
    // was silent stays paused. The preview is treated the same way.
    SceneManager::SetBgmPause(!isBgmPlaying);
    SceneManager::SetPreviewPause(!isPreviewPlaying);
    IsEnd = true;
    Close();
}

// An opener that is no engine object counts as alive whenever the pointer is set; one that is must
// still exist. Test this before each call through GlobalPlayOption, as the opener can vanish
// during a wait.
bool PopupAdPlayOption::IsOpenerAlive() const { return GlobalPlayOption && (!openerIsObject || openerObject.Get() != nullptr); }

void PopupAdPlayOption::SetPreventTouch(bool on) {
    if (UI && UI->ControlPreventTouch) UI->ControlPreventTouch->SetPreventTouch(on);
}

}  // namespace Tonvale::UI
