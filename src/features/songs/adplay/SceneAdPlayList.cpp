/*
 * Runs the ad play song list from entry to exit: it picks the starting track and mode, fills the
 * scroll view, and sends a chosen row on to the option popup. Button handlers mostly start
 * coroutines that block touch, change the saved settings and then make the list filter, sort and
 * scroll again. When a scroll ends, ActionScrollEnd passes the new row to the info, ranking, ready
 * and difficulty controls, so those follow the list. The mode and the lunatic flag live both in
 * members and in UserConfigs, and both copies have to change together. OnInit has to run before
 * the rest, since it binds the buttons and starts SetupAsync.
 */
#include "features/songs/adplay/SceneAdPlayList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/lobby/tutorials/ControlAdPlayListTutorial.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListSceneSteps.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/adplay/ControlAdPlayListScrollView.h"
#include "features/songs/adplay/ControlAdPlayListTrackInfo.h"
#include "features/songs/panels/ControlPlayListFavorite.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "features/songs/adplay/ControlAdPlayListDifficultyMode.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/ControlAdPlayListReady.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/UiEventListening.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The position in this array is the number of the animation type, and OnInit also uses it as the
// index into the UI's AnimationControllers, so the order has to match both.
constexpr std::array<std::string_view, 3> kAdPlayListClips = {"SCENE_PLAYLIST_LEFT", "SCENE_PLAYLIST_RIGHT", "CTR_BACKBUTTON"};
// The mode that OnClickChangeFingerMode switches to when the thumb setting is turned off; with
// thumb on it uses mode 0.
constexpr int32_t kAdPlayListMultiMode = 3;

std::vector<std::string> AdPlayListClipNames() { return {kAdPlayListClips.begin(), kAdPlayListClips.end()}; }

}  // namespace

// Type 0 gives "SCENE_PLAYLIST_LEFT" and type 2 gives "CTR_BACKBUTTON". From 3 upwards the result
// is an empty name, and a negative value ends there too because the cast to size_t makes it huge.
std::string SceneAdPlayList::AnimationUiName(AnimationUiType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kAdPlayListClips.size() ? std::string(kAdPlayListClips[index]) : std::string();
}

// During a festival no indicator is shown at all; otherwise the mission, left middle and currency
// indicators are combined.
IndicatorFlags SceneAdPlayList::IndicatorFlags() const {
    if (Util::IsFestival()) return IndicatorFlags::NONE;
    return IndicatorFlags::VISIBLE_MISSION_INDICATOR | IndicatorFlags::VISIBLE_RECT_LEFT_MIDDLE_INDICATOR |
           IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR;
}

// ---- Opening ----

void SceneAdPlayList::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    SceneManager::PlayBGM("");
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator());
    // When the rotation needs an update, only the update task is started. The return skips
    // everything below, so this call binds no buttons and does not start SetupAsync.
    if (AdPlayListHelper::IsAdPlayNeedUpdate()) {
        LoomTaskExtension::Run(AdPlayListHelper::UpdateAdPlayRotationSongAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    int64_t trackID = 0;
    // A caller that names a track gets it at mode 0 with thumb on, and both are written to the
    // settings. This has to come before currentDifficultyMode is read from UserConfigs further
    // down, or the list would open at the mode of the last visit. Without a trackID the last track
    // and the saved mode are kept.
    if (sceneParameters.GetData("trackID", trackID)) {
        targetTrackID = static_cast<int32_t>(trackID);
        UserConfigs::ADPlayListDifficultyMode.SetValue(0);
        UserConfigs::ADPlayListThumb.SetValue(true);
    } else {
        targetTrackID = UserConfigs::ADPlayListLastTrackID.Value();
    }
    isLunatic = UserConfigs::PlayListLunaticMode.Value();
    currentDifficultyMode = UserConfigs::ADPlayListDifficultyMode.Value();
    BindControls();
    // The placeholders are passed in as the arguments, so the translated sentence comes back with
    // them still in it. RemainTimeText can then fill in the numbers each frame without looking up
    // this pattern again.
    remainTextFormat = L::Get("global.remaintime", "{0}", "{1:D2}", "{2:D2}", "{3:D2}");
    remainTime = AdPlayListHelper::GetRemainTime();
    if (UI) {
        if (UI->ControlPlayListBG) UI->ControlPlayListBG->InitBG(isLunatic);
        if (UI->ControlLunaticIcon) UI->ControlLunaticIcon->InitLunaticIcon(isLunatic);
        if (UI->TextCategoryTitle) UI->TextCategoryTitle->SetText(L::Get("word.adplay"));
        for (std::size_t i = 0; i < UI->AnimationControllers.size(); ++i)
            if (auto& clip = UI->AnimationControllers[i]) clip->AnimationInit(0.0f, AnimationUiName(static_cast<AnimationUiType>(i)), -1.0f);
    }
    if (ControlAdPlayListTutorial) ControlAdPlayListTutorial->GetGameObject().SetActive(false);
    LoomTaskExtension::Run(SetupAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Connects the buttons to their handlers. Each control is tested first, so a scene without one of
// them simply lacks that action, and the subscriptions are handed to the scene through
// AddSubscription.
void SceneAdPlayList::BindControls() {
    const auto bind = [this](engine::Button* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    if (UI) {
        if (UI->ControlLunaticIcon) bind(UI->ControlLunaticIcon->Button.Get(), [this] { OnClickButtonLunatic(); });
        bind(UI->ButtonRanking.Get(), [this] { OnClickRanking(); });
        bind(UI->ButtonFavorite.Get(), [this] { OnClickPlayListFavorite(); });
        bind(UI->ButtonBack.Get(), [this] { OnClickButtonBack(); });
    }
    if (ControlAdPlayListDifficultyMode) {
        const auto& items = ControlAdPlayListDifficultyMode->ControlPlayListDifficultyModeItemList;
        for (std::size_t mode = 0; mode < items.size(); ++mode)
            if (items[mode]) bind(items[mode]->Button.Get(), [this, mode] { OnClickChangeDifficultyMode(static_cast<int32_t>(mode)); });
        bind(ControlAdPlayListDifficultyMode->ButtonChangeMode.Get(), [this] { OnClickChangeFingerMode(); });
    }
}

engine::Task<void> SceneAdPlayList::SetupAsync() {
    // The scene can be destroyed while a coroutine is suspended. This reference is tested after an
    // await, before members are touched again; the other coroutines here use the same pattern.
    engine::Ref<SceneAdPlayList> self(*this);
    SetBlock(true);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (ControlAdPlayListReady) {
        ControlAdPlayListReady->Init([this](std::shared_ptr<PlayListTrack> row) { OnClickReady(std::move(row)); });
        ControlAdPlayListReady->InitEvent();
        ControlAdPlayListReady->SetLunatic(isLunatic);
    }
    // A new sort order moves the rows, so the list is scrolled back to the track and mode that
    // were selected before. The filter is left alone, unlike in RefilterAndScroll.
    if (ControlPlayListSort) ControlPlayListSort->SetActionRefresh([this] {
        if (!ControlAdPlayListScrollView) return;
        ControlAdPlayListScrollView->SetVariableToUserConfigs();
        ControlAdPlayListScrollView->SetSortPlayListItem();
        ControlAdPlayListScrollView->SetScrollToList(CurrentTrackID(), currentDifficultyMode);
    });
    if (ControlPlayListRanking) ControlPlayListRanking->SetLunatic(isLunatic);
    if (ControlAdPlayListScrollView) {
        // The callbacks have to be in place before InitPlayList, so that a scroll it causes can
        // already reach ActionScrollEnd and fill the other controls.
        ControlAdPlayListScrollView->SetupAction([this](std::shared_ptr<PlayListTrack> row) { ActionScrollEnd(std::move(row)); },
                                                 [this](ControlAdPlayListItem& item) { ActionOnClickPlayListItem(item); },
                                                 [this] { ActionScrollTic(); });
        if (ControlAdPlayListScrollView->ControlInfinitieScrollView) ControlAdPlayListScrollView->ControlInfinitieScrollView->InitScrollbar(this);
        ControlAdPlayListScrollView->InitPlayList(targetTrackID, currentDifficultyMode);
    }
    co_await PlayUiClips(1.0f);
    if (!self) co_return;
    SetBlock(false);
    // The flag is cleared before the tutorial control is tested or awaited, so leaving the scene
    // halfway through does not bring the tutorial back on the next visit.
    if (UserConfigs::ADPlayListFirst.Value()) {
        UserConfigs::ADPlayListFirst.SetValue(false);
        if (ControlAdPlayListTutorial) {
            ControlAdPlayListTutorial->GetGameObject().SetActive(true);
            co_await ControlAdPlayListTutorial->ShowTutorial();
        }
    }
}

// Speed 1 is used when the scene or its list comes in, and -1 when it goes out. TicInterval is
// used here and also as the shortest gap between scroll ticks in ActionScrollTic, so changing it
// affects both.
engine::Task<void> SceneAdPlayList::PlayUiClips(float speed) {
    return PlayListSceneSteps::PlayUiClips(UI, AdPlayListClipNames(), speed, TicInterval);
}

void SceneAdPlayList::OnEnterFrame(float elapsedTime) {
    time += elapsedTime;
    // The countdown runs on frame time from the value OnInit fetched and stops at zero: with 0.01
    // s left and a frame of 0.016 s the result is 0, not a negative time.
    remainTime = std::max(0.0, remainTime - static_cast<double>(elapsedTime));
    if (TextRemainTime) TextRemainTime->SetText(RemainTimeText());
}

std::string SceneAdPlayList::RemainTimeText() const {
    const auto seconds = static_cast<int64_t>(std::floor(remainTime));
    // Splits whole seconds into days, hours, minutes and seconds. For 93784 s that is 93784 /
    // 86400 = 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds. If the translated
    // pattern cannot be formatted, the pattern itself is shown.
    const std::string left = engine::TryFormat(remainTextFormat, seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60)
                                 .value_or(remainTextFormat);
    return L::Get("scene.adplaylist.remaintime", left);
}

void SceneAdPlayList::SetBlock(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

// Without a ControlPreventTouch the scene counts as not blocked, which matches SetBlock doing
// nothing in that case.
bool SceneAdPlayList::IsBlocked() const { return ControlPreventTouch && ControlPreventTouch->IsPreventActive(); }

// Returns -1 when there is no list or no current row. FavoriteAsync relies on that negative value
// to stop.
int64_t SceneAdPlayList::CurrentTrackID() const {
    if (!ControlAdPlayListScrollView || !ControlAdPlayListScrollView->CurrentPlayListTrack) return -1;
    return ControlAdPlayListScrollView->CurrentPlayListTrack->Track->TrackID;
}

// Callers store the new mode in UserConfigs first, because the list is brought in line with the
// settings here. Scrolling comes last, since filtering and sorting decide where the track ends up.
void SceneAdPlayList::RefilterAndScroll(int64_t trackID, int32_t mode) {
    if (!ControlAdPlayListScrollView) return;
    ControlAdPlayListScrollView->SetVariableToUserConfigs();
    ControlAdPlayListScrollView->SetFilterToCurrentDifficultyMode();
    ControlAdPlayListScrollView->SetSortPlayListItem();
    ControlAdPlayListScrollView->SetScrollToList(trackID, mode);
}

// ---- The list ----

void SceneAdPlayList::ActionScrollEnd(std::shared_ptr<PlayListTrack> row) {
    // A null row means that the list has nothing to show. The ready and difficulty controls at the
    // end are still given it, so that they do not keep the previous track.
    if (row) {
        if (ControlAdPlayListTrackInfo)
            LoomTaskExtension::Run(ControlAdPlayListTrackInfo->SetupAsync(row, row->CurrentMode, isLunatic), VodiVoza::LoomTaskLevel::LEVEL_0);
        // The row decides the mode, so the scene takes over what is really shown, even if another
        // mode was asked for.
        currentDifficultyMode = row->CurrentMode;
        if (ControlPlayListFavoriteCharacters) ControlPlayListFavoriteCharacters->Setup(*row->Track);
        if (ControlPlayListRanking && ControlPlayListRanking->IsRankingActive())
            LoomTaskExtension::Run(ControlPlayListRanking->OpenRanking(row), VodiVoza::LoomTaskLevel::LEVEL_0);
    } else {
        if (ControlPlayListFavoriteCharacters) ControlPlayListFavoriteCharacters->HideAllItems();
        if (ControlPlayListRanking) ControlPlayListRanking->SetRankingActive(false);
        LoomTaskExtension::Run(EmptyListAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    if (ControlAdPlayListReady) ControlAdPlayListReady->SetReady(row);
    if (ControlAdPlayListDifficultyMode) ControlAdPlayListDifficultyMode->SetUIFromPlayList(row);
}

void SceneAdPlayList::ActionOnClickPlayListItem(ControlAdPlayListItem& item) {
    if (!ControlAdPlayListScrollView || !ControlAdPlayListScrollView->ControlInfinitieScrollView) return;
    // Clicking the item already at the current position counts as pressing ready; any other item
    // is first scrolled to, so starting from there takes a second click.
    if (item.Index == ControlAdPlayListScrollView->ControlInfinitieScrollView->GetTicIndex()) {
        OnClickReady(ControlAdPlayListScrollView->CurrentPlayListTrack);
        return;
    }
    LoomTaskExtension::Run(ScrollToItemAsync(item.Index));
}

engine::Task<void> SceneAdPlayList::ScrollToItemAsync(int32_t index) {
    engine::Ref<SceneAdPlayList> self(*this);
    SetBlock(true);
    // The scroll view is used without a test because ActionOnClickPlayListItem, which starts this
    // task, has already checked it.
    co_await ControlAdPlayListScrollView->SetScrollToIndex(index);
    if (self) SetBlock(false);
}

void SceneAdPlayList::ActionScrollTic() {
    // Limits the tick sound during fast scrolling: time grows in OnEnterFrame and is reset only
    // when a tick plays, so two ticks are more than TicInterval apart. Scrolls made while touch is
    // blocked stay silent.
    if (time <= TicInterval || IsBlocked()) return;
    SceneManager::PlaySfx("sfx/sfx_tick");
    time = 0.0f;
}

void SceneAdPlayList::OnClickReady(std::shared_ptr<PlayListTrack> row) { LoomTaskExtension::Run(ReadyAsync(std::move(row))); }

engine::Task<void> SceneAdPlayList::ReadyAsync(std::shared_ptr<PlayListTrack> row) {
    engine::Ref<SceneAdPlayList> self(*this);
    // The tests run from left to right, so the track is dereferenced only once the row and its
    // track are known to exist.
    if (!row || !row->Track || !AdPlayListHelper::IsCanPlay(*row->Track, row->CurrentMode)) co_return;
    SceneManager::PlaySfx("sfx/sfx_playoption_in");
    SetParticlesFast();
    // A chart the player holds is not an ad play: this list opens nothing for it.
    if (!AdPlayListHelper::IsAdMap(*row->Track, row->CurrentMode)) {
        SetParticlesNormalSpeed();
        co_return;
    }
    // Nothing in this method lifts the block again. That happens in AnimationBeforOpen, once the
    // scene's clips have run out, or in PlayOptionCloseAction. The popup receives this scene as
    // its IGlobalPlayOption.
    SetBlock(true);
    auto options = PopupManager::ShowPopupAsync<PopupAdPlayOption>(PopupAdPlayOptionArgs(row->Track, row->CurrentMode, this), false,
                                                                   IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
}

void SceneAdPlayList::SetParticlesFast() { PlayListSceneSteps::SetParticlesFast(UI.Get(), isLunatic, false); }

void SceneAdPlayList::SetParticlesNormalSpeed() { PlayListSceneSteps::SetParticlesNormalSpeed(UI.Get(), isLunatic); }

engine::Task<void> SceneAdPlayList::EmptyListAsync() {
    engine::Ref<SceneAdPlayList> self(*this);
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.playlist.trackempty")), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    if (!self) co_return;
    if (UI && UI->TextCategoryTitle) UI->TextCategoryTitle->SetText("ALL");
    // Already in mode 0 there is nothing else to show: the same alert would only come back.
    if (currentDifficultyMode == 0 && UserConfigs::ADPlayListDifficultyMode.Value() == 0) co_return;
    // Falls back to mode 0 in both the member and the setting, then rebuilds the list. Track 0 is
    // passed since there is no current row to return to.
    SetBlock(true);
    currentDifficultyMode = 0;
    UserConfigs::ADPlayListDifficultyMode.SetValue(0);
    RefilterAndScroll(0, 0);
    SetBlock(false);
}

// ---- Difficulty, finger set, lunatic ----

void SceneAdPlayList::OnClickChangeDifficultyMode(int32_t mode) {
    SceneManager::PlaySfx("sfx/sfx_difficulty");
    // The IsSlot test also protects ChangeDifficultyModeAsync, which uses the mode as an index
    // into Difficultys. Choosing the current mode plays the sound but changes nothing.
    if (mode == currentDifficultyMode || !PlayListTrack::IsSlot(mode)) return;
    LoomTaskExtension::Run(ChangeDifficultyModeAsync(mode));
}

engine::Task<void> SceneAdPlayList::ChangeDifficultyModeAsync(int32_t mode) {
    engine::Ref<SceneAdPlayList> self(*this);
    const auto row = ControlAdPlayListScrollView ? ControlAdPlayListScrollView->CurrentPlayListTrack : nullptr;
    // A value below 1 means that the current track has no chart in this mode. The player is asked
    // first, and on no the mode, the setting and the list all stay as they were.
    if (row && row->Difficultys[static_cast<std::size_t>(mode)] < 1) {
        auto question = PlayListSceneSteps::AskNotReleasedMode(mode);
        const bool yes = co_await question;
        if (!self || !yes) co_return;
    }
    if (!ControlAdPlayListScrollView) co_return;
    ControlAdPlayListScrollView->SetPreventTicOneCount();
    currentDifficultyMode = mode;
    UserConfigs::ADPlayListDifficultyMode.SetValue(mode);
    // The track ID is read before the call starts filtering, while the old row is still the
    // current one, so the list can look for the same track in the new mode.
    RefilterAndScroll(CurrentTrackID(), mode);
}

void SceneAdPlayList::OnClickChangeFingerMode() {
    if (ControlAdPlayListScrollView) ControlAdPlayListScrollView->SetPreventTicOneCount();
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    const bool thumb = !UserConfigs::ADPlayListThumb.Value();
    UserConfigs::ADPlayListThumb.SetValue(thumb);
    // Each finger set starts at its own first mode instead of keeping the old one: from mode 2
    // with thumb on, a click leads to mode 3, and the next click to mode 0.
    const int32_t mode = thumb ? 0 : kAdPlayListMultiMode;
    UserConfigs::ADPlayListDifficultyMode.SetValue(mode);
    currentDifficultyMode = mode;
    RefilterAndScroll(CurrentTrackID(), mode);
    ControlAdPlayListDifficultyMode::ShowToastMessageFingerMode(thumb);
}

void SceneAdPlayList::OnClickButtonLunatic() { LoomTaskExtension::Run(LunaticAsync()); }

engine::Task<void> SceneAdPlayList::LunaticAsync() {
    engine::Ref<SceneAdPlayList> self(*this);
    isLunatic = !isLunatic;
    UserConfigs::PlayListLunaticMode.SetValue(isLunatic);
    if (ControlPlayListRanking) ControlPlayListRanking->SetLunatic(isLunatic);
    SetBlock(true);
    // The ready panel and the scene UI animate side by side, and the block stays on until both are
    // done. Tasks are added only for controls that exist.
    std::vector<engine::Task<void>> both;
    if (ControlAdPlayListReady) {
        ControlAdPlayListReady->SetLunatic(isLunatic);
        both.push_back(isLunatic ? ControlAdPlayListReady->AnimationLunaticOn() : ControlAdPlayListReady->AnimationLunaticOff());
    }
    if (UI) both.push_back(isLunatic ? UI->AnimationLunaticOn() : UI->AnimationLunaticOff());
    engine::WhenAll all(std::move(both));
    co_await all;
    if (!self) co_return;
    if (ControlAdPlayListScrollView) {
        // The list changes over only after the animations, and the scroll to the same track then
        // brings its rows up to date with the new flag.
        ControlAdPlayListScrollView->IsLunaticMode = isLunatic;
        ControlAdPlayListScrollView->SetScrollToList(CurrentTrackID(), currentDifficultyMode);
    }
    SetBlock(false);
}

// ---- Ranking, favourites, back ----

void SceneAdPlayList::OnClickRanking() {
    if (!ControlPlayListRanking || !ControlAdPlayListScrollView) return;
    LoomTaskExtension::Run(ControlPlayListRanking->OpenRanking(ControlAdPlayListScrollView->CurrentPlayListTrack));
}

void SceneAdPlayList::OnClickPlayListFavorite() { LoomTaskExtension::Run(FavoriteAsync()); }

engine::Task<void> SceneAdPlayList::FavoriteAsync() {
    engine::Ref<SceneAdPlayList> self(*this);
    const int64_t trackID = CurrentTrackID();
    if (!ControlPlayListFavorite || trackID < 0) co_return;
    co_await ControlPlayListFavorite->OnClickPlayListFavorite(trackID);
    // The favourite mark is redrawn only after the favourite control has finished its work for the
    // track.
    if (self && ControlAdPlayListTrackInfo) ControlAdPlayListTrackInfo->SetUIFavorite();
}

void SceneAdPlayList::OnClickButtonBack() { LoomTaskExtension::Run(BackAsync()); }

engine::Task<void> SceneAdPlayList::BackAsync() {
    engine::Ref<SceneAdPlayList> self(*this);
    // Touch stays blocked to the end, as the scene is being left; this also makes OnBackKey ignore
    // further presses while the clips run.
    SetBlock(true);
    SceneManager::PlaySfx("sfx/sfx_button_back");
    co_await PlayUiClips(-1.0f);
    if (!self) co_return;
    if (ControlPreventTouch) co_await ControlPreventTouch->AnimationFadeOut({});
    if (!self) co_return;
    SceneManager::SceneTo<SceneLobby>();
}

// ---- The option popup's owner ----

engine::Task<void> SceneAdPlayList::AnimationBeforOpen() {
    engine::Ref<SceneAdPlayList> self(*this);
    auto start = PlayListSceneSteps::StartUiClips(UI, AdPlayListClipNames(), -1.0f, TicInterval, nullptr);
    co_await start;
    if (self) SetBlock(false);
}

engine::Task<void> SceneAdPlayList::PlayOptionCloseAction() {
    engine::Ref<SceneAdPlayList> self(*this);
    SetBlock(true);
    // The popup has its own lunatic switch, so the flag is read again from the setting, and the
    // background, icon, ready panel and list are all set from it.
    isLunatic = UserConfigs::PlayListLunaticMode.Value();
    if (ControlAdPlayListScrollView) {
        // The current row is refreshed before SetReady receives it below, so the ready panel shows
        // its state after the popup.
        ControlAdPlayListScrollView->RefreshCurrentPlayListTrack();
        ControlAdPlayListScrollView->SetVariableToUserConfigs();
        ControlAdPlayListScrollView->SetScrollToList(CurrentTrackID(), currentDifficultyMode);
    }
    if (UI) {
        if (UI->ControlPlayListBG) UI->ControlPlayListBG->InitBG(isLunatic);
        if (UI->ControlLunaticIcon) UI->ControlLunaticIcon->InitLunaticIcon(isLunatic);
    }
    if (ControlAdPlayListReady) {
        ControlAdPlayListReady->SetLunatic(isLunatic);
        if (ControlAdPlayListScrollView) ControlAdPlayListReady->SetReady(ControlAdPlayListScrollView->CurrentPlayListTrack);
    }
    // The particles run fast only while the clips bring the list back, then return to normal speed
    // just before touch is released.
    SetParticlesFast();
    co_await PlayUiClips(1.0f);
    if (!self) co_return;
    SetParticlesNormalSpeed();
    SetBlock(false);
}

// ---- Scroll bar ----

void SceneAdPlayList::ActionPointDown() {
    // Remembers where the list stood when the drag began. ActionDrag passes this start with every
    // value, so ActionPointDown has to come first.
    if (ControlAdPlayListScrollView) startNormalized = ControlAdPlayListScrollView->BeginBarDrag();
}

void SceneAdPlayList::ActionDrag(float value) {
    if (ControlAdPlayListScrollView) ControlAdPlayListScrollView->BarDrag(startNormalized, value);
}

void SceneAdPlayList::ActionPointUp() {
    if (ControlAdPlayListScrollView) ControlAdPlayListScrollView->EndBarDrag();
}

void SceneAdPlayList::OnBackKey() {
    if (IsBlocked() || !UI) return;
    // Goes through the back button itself, so the key takes the same path as a click and ends in
    // BackAsync.
    CButton::ClickIfShown(UI->ButtonBack.Get());
}

}  // namespace Tonvale::UI
