/*
 * Runs the song-select screen: it restores the last track and filters, builds the list, and turns
 * clicks and scroll callbacks into mode changes, category changes, unlocks and the start of play.
 * OnInit does the immediate part and then starts SetupAsync, which blocks touch until the list is
 * built and the clips are in. A new mode or category is written to UserConfigs before the scroll
 * view filters again, and ActionScrollEnd then updates the panels around the selected row. Longer
 * steps are coroutines that hold a reference to the scene and test it after a wait before using
 * members. In a friend room several steps branch to their room versions.
 */
#include "features/songs/ScenePlayList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/EventBannerHelper.h"
#include "features/lobby/EventPopupHelper.h"
#include "features/songs/PlayListRules.h"
#include "features/songs/widgets/ControlLobbyPerformerLevel.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ProductHelper.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListSceneSteps.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/filter/ControlPlayListFilter.h"
#include "features/songs/panels/ControlPlayListFavorite.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "features/songs/panels/ControlPlayListTrackInfo.h"
#include "features/songs/popups/PopupPlayListFingerMode.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "features/songs/widgets/ControlScrollHandler.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/items/Item.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// A missing user counts as a guest, so callers that turn guests away need no separate null test.
bool PlayListSceneIsGuest() {
    const std::shared_ptr<User> user = Global::User();
    return !user || user->IsGuest;
}

// The order matters: a clip's index is matched with both AnimationUiType and the layout's
// AnimationControllers, so reordering this table plays clips on the wrong controllers.
constexpr std::array<std::string_view, 3> kPlayListUiClips = {"SCENE_PLAYLIST_LEFT", "SCENE_PLAYLIST_RIGHT", "CTR_BACKBUTTON"};

std::vector<std::string> PlayListSceneClipNames() { return {kPlayListUiClips.begin(), kPlayListUiClips.end()}; }

// Starts the scene's UI clips at that speed, one every tick; `clips`, when given, receives them.
engine::Task<void> StartPlayListUiClips(engine::Ref<ScenePlayList> scene, float speed, std::vector<engine::TaskHandle>* clips) {
    // Without a scene the reference stays empty, and StartUiClips then ends without starting
    // anything.
    const engine::Ref<ControlScenePlayListUI> ui = scene ? scene->ControlScenePlayListUI : engine::Ref<ControlScenePlayListUI>();
    return PlayListSceneSteps::StartUiClips(ui, PlayListSceneClipNames(), speed, ScenePlayList::TicInterval, clips);
}

}  // namespace

std::string ScenePlayList::AnimationUiName(AnimationUiType type) {
    const auto index = static_cast<std::size_t>(type);
    // Index 2 gives CTR_BACKBUTTON and index 3 an empty name, which OnInit meets when the layout
    // has more controllers than there are clips.
    return index < kPlayListUiClips.size() ? std::string(kPlayListUiClips[index]) : std::string();
}

IndicatorFlags ScenePlayList::IndicatorFlags() const {
    if (Util::IsFestival()) return IndicatorFlags::NONE;
    return IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR | IndicatorFlags::VISIBLE_MISSION_ALL_INDICATOR;
}

void ScenePlayList::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    // Read before anything else, because the scene parameters, the button setup and the play
    // options all branch on it.
    isFestival = Util::IsFestival();
    if (TextCountDown) TextCountDown->GetGameObject().SetActive(isFestival);

    SceneManager::PlayBGM("");
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator());

    sceneParameters.GetData("isPlayWithFirend", isPlayWithFriend);
    if (isFestival) {
        sceneParameters.GetData("stepDoRhythmGameValue", stepDoRhythmGameValue);
        sceneParameters.GetData("stepWhatRhythmGameValue", stepWhatRhythmGameValue);
        sceneParameters.GetData("stepDetailGameValue", stepDetailGameValue);
    }

    int64_t trackID = 0;
    // A track handed over by the previous scene wins over the remembered one. Its pack also moves
    // the saved category and filter, since the filter used last could leave that track out of the
    // list.
    if (sceneParameters.GetData("trackID", trackID)) {
        targetTrackID = static_cast<int32_t>(trackID);
        const std::shared_ptr<User> user = Global::User();
        const Models::Track* track =
            user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == targetTrackID; }) : nullptr;
        const Models::Pack* pack =
            track ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track->PackID; }) : nullptr;
        // If the user, the track or its pack is not found, the saved category and filter stay as
        // they were.
        if (pack) {
            UserConfigs::PlayListMainCategoryType.SetValue(
                static_cast<int32_t>(PlayListHelper::GetPlayListMainCategoryTypeFromPack(pack->PackID)));
            UserConfigs::PlayListFilterKey.SetValue(PlayListHelper::GetFilterTypeFromPack(pack->PackID));
        }
    } else {
        targetTrackID = UserConfigs::PlayListLastTrackID.Value();
    }

    bool showInterstitial = false;
    if (sceneParameters.GetData("showInterstitial", showInterstitial) && showInterstitial && AdManager::Instance)
        AdManager::Instance->ShowInterstitialAd(InterstitialAdType::GUEST_PLAY_RESULT);

    // The icon shines only outside a friend room, and only while the current hurdle mission asks
    // for a lunatic clear.
    if (!isPlayWithFriend && PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC") && ControlScenePlayListUI &&
        ControlScenePlayListUI->ControlLunaticIcon)
        ControlScenePlayListUI->ControlLunaticIcon->SetShine(true);

    const bool guest = PlayListSceneIsGuest();
    // A guest starts in mode 0 whatever was saved. The write has to come before the read below, or
    // currentDifficultyMode would still take the old value.
    if (guest) UserConfigs::PlayListDifficultyMode.SetValue(0);
    isLunatic = UserConfigs::PlayListLunaticMode.Value();
    currentDifficultyMode = UserConfigs::PlayListDifficultyMode.Value();

    BindControls();
    // These looks are drawn from isLunatic, so they have to follow the read of the saved setting.
    // The category shine starts off and is decided by RefreshCategoryShine once there is a list to
    // ask.
    if (ControlScenePlayListUI) {
        if (ControlScenePlayListUI->ObjectCategoryShine) ControlScenePlayListUI->ObjectCategoryShine->SetActive(false);
        if (ControlScenePlayListUI->ControlPlayListBG) ControlScenePlayListUI->ControlPlayListBG->InitBG(isLunatic);
        if (ControlScenePlayListUI->ControlLunaticIcon) ControlScenePlayListUI->ControlLunaticIcon->InitLunaticIcon(isLunatic);
    }
    if (ControlPlayListScrollView) ControlPlayListScrollView->SetIsPlayWithFriend(isPlayWithFriend);
    if (ControlPlayListTrackInfo) ControlPlayListTrackInfo->SetIsPlayWithFriend(isPlayWithFriend);
    InitPlayWithFriendUI();
    // The level widget is hidden in a friend room and once all its rewards are received. For a
    // guest its state is left as the layout has it.
    if (!guest && ControlPerformerLevel)
        ControlPerformerLevel->GetGameObject().SetActive(!isPlayWithFriend && !PerformerLevelHelper::IsAllRewardRecived());

    // Prepares each controller with the clip of the same index, ahead of SetupAsync, which plays
    // those clips in later.
    if (ControlScenePlayListUI)
        for (std::size_t i = 0; i < ControlScenePlayListUI->AnimationControllers.size(); ++i)
            if (auto& clip = ControlScenePlayListUI->AnimationControllers[i])
                clip->AnimationInit(0.0f, AnimationUiName(static_cast<AnimationUiType>(i)), -1.0f);

    // Started last, because setup reads what was decided above: the friend flag, the lunatic look,
    // the target track and the difficulty mode.
    LoomTaskExtension::Run(SetupAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ScenePlayList::BindControls() {
    // The handlers capture a raw `this` and must not outlive the scene, so each connection is
    // handed to AddSubscription. A missing button is skipped, which lets a layout leave buttons
    // out.
    const auto bind = [this](engine::Button* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    if (ControlScenePlayListUI) {
        UI::ControlScenePlayListUI* ui = ControlScenePlayListUI.Get();
        bind(ui->ButtonMembership.Get(), [this] { OnClickBuyMembership(); });
        if (ui->ControlLunaticIcon) bind(ui->ControlLunaticIcon->Button.Get(), [this] { OnClickButtonLunatic(); });
        for (const auto& category : ui->CategoryButtons) bind(category.Button.Get(), [this] { OnClickShowCategory(); });
        bind(ui->ButtonRanking.Get(), [this] { OnClickRanking(); });
        bind(ui->ButtonFavorite.Get(), [this] { OnClickPlayListFavorite(); });
        bind(ui->ButtonTutorial.Get(), [this] { OnClickTutorial(); });
        bind(ui->ButtonBack.Get(), [this] { OnClickButtonBack(); });
        // The catalogue refresh belongs to staging and QA builds only.
        for (auto* refresh : {ui->ButtonRefreshTracks.Get(), ui->ButtonRefreshMaps.Get()})
            if (refresh) refresh->GetGameObject().SetActive(false);
        // With the back button hidden the back key should find nothing to press either, as
        // OnBackKey goes through ClickIfShown on the same button.
        if (isFestival) {
            if (ui->ButtonBack) ui->ButtonBack->GetGameObject().SetActive(false);
            if (ui->ButtonFavorite) ui->ButtonFavorite->GetGameObject().SetActive(false);
        }
    }
    if (ControlPlayListTrackInfo) {
        // The three lock buttons share one handler; UnlockCurrentPlayListTrack works out from the
        // track and chart what has to be unlocked.
        for (auto* unlock : {ControlPlayListTrackInfo->ButtonPerformer.Get(), ControlPlayListTrackInfo->ButtonLockPurchase.Get(),
                             ControlPlayListTrackInfo->ButtonLockObtain.Get()})
            bind(unlock, [this] { OnClickUnlockTrack(); });
        bind(ControlPlayListTrackInfo->ButtonLockMembership.Get(), [this] { OnClickBuyMembership(); });
    }
    if (ControlPlayListDifficultyMode) {
        const auto& items = ControlPlayListDifficultyMode->ControlPlayListDifficultyModeItemList;
        // An item's position is the mode it stands for, captured by value for its handler. An
        // empty entry is skipped without shifting the modes of those after it.
        for (std::size_t mode = 0; mode < items.size(); ++mode)
            if (items[mode])
                bind(items[mode]->Button.Get(), [this, mode] { OnClickChangeDifficultyMode(static_cast<int32_t>(mode)); });
        bind(ControlPlayListDifficultyMode->ButtonChangeMode.Get(), [this] { OnClickChangeFingerMode(); });
    }
    // The handler only stores the wheel movement; UpdateListScrollVelocity applies it to the list
    // and lets it run out.
    if (ControlScrollHandler)
        ControlScrollHandler->SetScrollAction([this](engine::PointerEventData& data) { listScrollVelocity = data.scrollDelta.y; });
}

engine::Task<void> ScenePlayList::SetupAsync() {
    // The coroutine goes on after this call has returned, so the reference is kept to find out
    // after each wait whether the scene still exists. Once it tests false, members must not be
    // touched.
    engine::Ref<ScenePlayList> self(*this);
    SetBlock(true);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await engine::NextFrame();
    if (!self) co_return;
    // A friend room sets itself up through its own connection.
    auto setup = isPlayWithFriend ? InitPlayWithFriendAsync() : InitPlayListModule();
    co_await setup;
    if (!self) co_return;
    // The clips slide in only after the loading display is gone, and touch stays blocked until
    // they have ended, so no click reaches a screen that is still moving.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    co_await PlayUiClips(1.0f);
    if (!self) co_return;
    SetBlock(false);
    // A friend room needs the setup and the clips but skips the finger mode question and the
    // reward popup below.
    if (isPlayWithFriend) co_return;
    if (UserConfigs::PlayListFirstPlay.Value()) {
        // The anchor stays empty when the layout has no finger mode button, and the popup is shown
        // all the same.
        engine::Ref<engine::Transform> anchor;
        if (ControlPlayListDifficultyMode && ControlPlayListDifficultyMode->ButtonChangeMode)
            anchor = &ControlPlayListDifficultyMode->ButtonChangeMode->GetGameObject().GetTransform();
        auto popup = PopupManager::ShowPopupAsync<PopupPlayListFingerMode>(
            PopupPlayListFingerModeArgs(anchor, [self](bool isThumb) {
                if (self) self->SetFingerModeToTutorial(isThumb);
            }),
            false, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await popup;
        if (!self) co_return;
    }
    // Comes after the wait for the finger mode popup, so the two popups do not open on top of each
    // other.
    if (PerformerLevelHelper::IsFreeSongRewardRemaining())
        PopupManager::ShowPopup<PopupPerformerLevel>(PopupPerformerLevelArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> ScenePlayList::InitPlayListModule() {
    engine::Ref<ScenePlayList> self(*this);
    if (ControlPlayListRanking) ControlPlayListRanking->SetLunatic(isLunatic);
    if (ControlPlayListReady) {
        // The look is set before Init and InitEvent, so the ready control starts in the saved
        // look. Its click handler receives the row and lets OnClickReady choose between the room
        // and free play.
        ControlPlayListReady->SetLunatic(isLunatic);
        ControlPlayListReady->Init([this](std::shared_ptr<PlayListTrack> row) { OnClickReady(std::move(row)); });
        ControlPlayListReady->InitEvent();
    }
    if (ControlPlayListSort) ControlPlayListSort->SetActionRefresh([this] { RefreshPlayListSort(); });
    if (ControlPlayListScrollView) {
        // The callbacks are handed over before the list is built, so a scroll end during the first
        // build already reaches the scene.
        ControlPlayListScrollView->SetupAction([this](std::shared_ptr<PlayListTrack> row) { ActionScrollEnd(std::move(row)); },
                                               [this](ControlPlayListItem& item) { ActionOnClickPlayListItem(item); },
                                               [this] { ActionScrollTic(); });
        if (ControlPlayListScrollView->ControlInfinitieScrollView) ControlPlayListScrollView->ControlInfinitieScrollView->InitScrollbar(this);
        co_await ControlPlayListScrollView->InitPlayListAsync(targetTrackID, currentDifficultyMode);
        // Building the list takes a wait, so both the scene and the scroll view have to be tested
        // again before either is used.
        if (!self || !ControlPlayListScrollView) co_return;
        // The title and the shine read the view's own state, which is filled by the build above,
        // so they cannot be set earlier.
        SetCategoryTitle(ControlPlayListScrollView->PlayListMainCategoryType, ControlPlayListScrollView->FilterKey);
        RefreshCategoryShine();
    }
    // The banner is part of the awaited setup, so the loading display stays up until it is done.
    // Nothing of the scene is used afterwards, hence no further test of the reference.
    if (ControlEventBannerViewer) co_await EventBannerHelper::SetupBanner(ControlEventBannerViewer.Get());
}

engine::Task<void> ScenePlayList::PlayUiClips(float speed) {
    return PlayListSceneSteps::PlayUiClips(ControlScenePlayListUI, PlayListSceneClipNames(), speed, TicInterval);
}

// Adds up the time since the last tick sound; ActionScrollTic compares it with TicInterval and
// sets it back to zero.
void ScenePlayList::OnEnterFrame(float elapsedTime) { time += elapsedTime; }

void ScenePlayList::SetBlock(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

bool ScenePlayList::IsBlocked() const { return ControlPreventTouch && ControlPreventTouch->IsPreventActive(); }

// The value -1 means that no row is selected. FavoriteAsync stops on it, while the refilter steps
// pass it on as a scroll without a target track.
int64_t ScenePlayList::CurrentTrackID() const {
    if (!ControlPlayListScrollView || !ControlPlayListScrollView->CurrentPlayListTrack) return -1;
    return ControlPlayListScrollView->CurrentPlayListTrack->Track->TrackID;
}

// The order is fixed: the saved choices go into the view, the list is filtered and sorted by them,
// and only then is there a finished list to scroll in. Scrolling first would aim at a position in
// the old list.
void ScenePlayList::RefilterAndScroll(int64_t trackID, int32_t mode) {
    if (!ControlPlayListScrollView) return;
    ControlPlayListScrollView->SetVariableToUserConfigs();
    ControlPlayListScrollView->SetFilterAndSort();
    ControlPlayListScrollView->SetScrollToList(trackID, mode);
}

void ScenePlayList::SetCategoryTitle(Tonvale::PlayListMainCategoryType category, std::string_view filterKey) {
    if (ControlScenePlayListUI && ControlScenePlayListUI->TextCategoryTitle)
        ControlScenePlayListUI->TextCategoryTitle->SetText(PlayListHelper::GetCategoryTitle(category, filterKey));
}

// The answer depends on the rows in the list and on what the account can play, so this is called
// again after a filter change and from RefreshUI.
void ScenePlayList::RefreshCategoryShine() {
    if (ControlScenePlayListUI && ControlScenePlayListUI->ObjectCategoryShine && ControlPlayListScrollView)
        ControlScenePlayListUI->ObjectCategoryShine->SetActive(ControlPlayListScrollView->IsNotHaveCanPlayTrack());
}

// ---- The list's callbacks ----

void ScenePlayList::ActionScrollEnd(std::shared_ptr<PlayListTrack> row) {
    // A room's row goes through the room; without a row the list falls back as in free mode.
    if (isPlayWithFriend && row) {
        ActionScrollEndPlayWithFriend(row);
        return;
    }
    if (ControlPlayListScrollView && ControlPlayListScrollView->MainControlPlayListItem)
        ControlPlayListScrollView->MainControlPlayListItem->GetGameObject().SetActive(true);
    if (row) {
        if (ControlPlayListTrackInfo)
            LoomTaskExtension::Run(ControlPlayListTrackInfo->SetupAsync(row, row->CurrentMode, isLunatic), VodiVoza::LoomTaskLevel::LEVEL_0);
        // The row's mode becomes the scene's mode, so later refilters and unlocks work on the
        // chart the row shows.
        currentDifficultyMode = row->CurrentMode;
        if (ControlPlayListFavoriteCharacters) ControlPlayListFavoriteCharacters->Setup(*row->Track);
        // An open ranking follows the selection. A closed one is not loaded here; OnClickRanking
        // opens it for the row current at that time.
        if (ControlPlayListRanking && ControlPlayListRanking->IsRankingActive())
            LoomTaskExtension::Run(ControlPlayListRanking->OpenRanking(row), VodiVoza::LoomTaskLevel::LEVEL_0);
    } else {
        int32_t mode = 0;
        // The list may be empty only because of the chosen mode. If the finger set has another
        // mode with charts, that mode comes back in `mode`, and switching to it filters again, so
        // the empty state and the alert are skipped.
        if (ControlPlayListScrollView && ControlPlayListScrollView->IsCurrentFingermodeHasMap(mode)) {
            ChangeDifficultyMode(mode);
            return;
        }
        if (ControlPlayListFavoriteCharacters) ControlPlayListFavoriteCharacters->HideAllItems();
        if (ControlPlayListRanking) ControlPlayListRanking->SetRankingActive(false);
        LoomTaskExtension::Run(EmptyListAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // Both controls are also called with a null row when the list is empty, so they have to accept
    // one.
    if (ControlPlayListReady) ControlPlayListReady->SetReady(row);
    if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIFromPlayList(row);
}

void ScenePlayList::ActionOnClickPlayListItem(ControlPlayListItem& item) {
    if (!ControlPlayListScrollView || !ControlPlayListScrollView->ControlInfinitieScrollView) return;
    // A click on the centred item means play, and a click on any other item scrolls there first.
    // In a friend room the centred item does nothing, because play starts through the ready
    // control.
    if (item.Index == ControlPlayListScrollView->ControlInfinitieScrollView->GetTicIndex()) {
        if (!isPlayWithFriend) LoomTaskExtension::Run(ReadyAsync(ControlPlayListScrollView->CurrentPlayListTrack));
        return;
    }
    LoomTaskExtension::Run(ScrollToItemAsync(item.Index));
}

engine::Task<void> ScenePlayList::ScrollToItemAsync(int32_t index) {
    engine::Ref<ScenePlayList> self(*this);
    // The block keeps clicks out while the list moves, and it also silences the tick sound, since
    // ActionScrollTic returns while the scene is blocked.
    SetBlock(true);
    // The view is used without a test because ActionOnClickPlayListItem has just tested it.
    co_await ControlPlayListScrollView->SetScrollToIndex(index);
    if (self) SetBlock(false);
}

void ScenePlayList::ActionScrollTic() {
    // Ticks that come within TicInterval of the last sound are dropped, not queued, so a fast
    // scroll does not pile up sounds.
    if (time <= TicInterval || IsBlocked()) return;
    SceneManager::PlaySfx("sfx/sfx_tick");
    time = 0.0f;
}

engine::Task<void> ScenePlayList::EmptyListAsync() {
    engine::Ref<ScenePlayList> self(*this);
    if (ControlPlayListFilter && ControlPlayListFilter->IsCategoryOpen) ControlPlayListFilter->ShowEmptyFavoriteTrack();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.playlist.trackempty")), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    // The fallback waits until the alert is closed, so the list does not change behind the
    // message.
    co_await alert;
    if (self) SetCategoryAllFallBack();
}

void ScenePlayList::SetCategoryAllFallBack() {
    // While the category panel is open the player can pick another category there, so the empty
    // one is left in place.
    if (ControlPlayListFilter && ControlPlayListFilter->IsCategoryOpen) return;
    // Read before the two writes below. Taken after them it would hold every time, and the list
    // would never be filtered again.
    const bool alreadyAll = UserConfigs::PlayListMainCategoryType.Value() == static_cast<int32_t>(PlayListMainCategoryType::ALL) &&
                            UserConfigs::PlayListFilterKey.Value() == PlayListHelper::CATEGORY_ALL;
    UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListMainCategoryType::ALL));
    UserConfigs::PlayListFilterKey.SetValue(std::string(PlayListHelper::CATEGORY_ALL));
    SetCategoryTitle(PlayListMainCategoryType::ALL, PlayListHelper::CATEGORY_ALL);
    // All tracks empty as well: filtering again would only bring the same alert back.
    if (!alreadyAll) RefilterAndScroll(-1, currentDifficultyMode);
    RefreshCategoryShine();
}

// ---- Difficulty, finger set, lunatic ----

void ScenePlayList::OnClickChangeDifficultyMode(int32_t mode) {
    SceneManager::PlaySfx("sfx/sfx_difficulty");
    // The slot test protects the array access in ChangeDifficultyModeAsync. It follows the sound,
    // so a click on the current mode is still heard although nothing changes.
    if (mode == currentDifficultyMode || !PlayListTrack::IsSlot(mode)) return;
    LoomTaskExtension::Run(ChangeDifficultyModeAsync(mode));
}

engine::Task<void> ScenePlayList::ChangeDifficultyModeAsync(int32_t mode) {
    engine::Ref<ScenePlayList> self(*this);
    const auto row = ControlPlayListScrollView ? ControlPlayListScrollView->CurrentPlayListTrack : nullptr;
    // A slot without a released chart holds -1, so it falls below 1 and the player is asked first.
    // Without a selected row there is nothing to ask about, and the mode changes at once.
    if (row && row->Difficultys[static_cast<std::size_t>(mode)] < 1) {
        auto question = PlayListSceneSteps::AskNotReleasedMode(mode);
        const bool yes = co_await question;
        // A no ends here, before the field, the setting or the list has been touched.
        if (!self || !yes) co_return;
    }
    ChangeDifficultyMode(mode);
}

void ScenePlayList::ChangeDifficultyMode(int32_t mode) {
    if (!ControlPlayListScrollView) return;
    ControlPlayListScrollView->SetPreventTicOneCount();
    currentDifficultyMode = mode;
    UserConfigs::PlayListDifficultyMode.SetValue(mode);
    // The current track is read before the filter runs, so the list tries to stay on the same
    // track in the new mode. The mode is saved above because the refilter starts from the saved
    // values.
    RefilterAndScroll(CurrentTrackID(), mode);
}

void ScenePlayList::OnClickChangeFingerMode() { ChangeFingerMode(); }

void ScenePlayList::SetFingerModeToTutorial(bool isThumb) {
    // ChangeFingerMode only flips the setting, so it may run only when the answer differs. With
    // thumb saved and thumb chosen, calling it would switch to the wrong set.
    if (isThumb != UserConfigs::PlayListThumb.Value()) ChangeFingerMode();
}

void ScenePlayList::ChangeFingerMode() {
    if (ControlPlayListScrollView) ControlPlayListScrollView->SetPreventTicOneCount();
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    const bool thumb = !UserConfigs::PlayListThumb.Value();
    UserConfigs::PlayListThumb.SetValue(thumb);
    // A mode number is not carried over from one finger set to the other; the new set starts at
    // its own default mode, saved before the list is filtered.
    const int32_t mode = thumb ? PlayListHelper::ThumbDefaultDifficultyMode : PlayListHelper::MultiDefaultDifficultyMode;
    UserConfigs::PlayListDifficultyMode.SetValue(mode);
    currentDifficultyMode = mode;
    RefilterAndScroll(CurrentTrackID(), mode);
    UI::ControlPlayListDifficultyMode::ShowToastMessageFingerMode(thumb);
}

void ScenePlayList::OnClickButtonLunatic() { LoomTaskExtension::Run(LunaticAsync()); }

engine::Task<void> ScenePlayList::LunaticAsync() {
    engine::Ref<ScenePlayList> self(*this);
    // The look is flipped and saved before the first wait, so the setting is right even if the
    // scene is gone before the animations end.
    isLunatic = !isLunatic;
    UserConfigs::PlayListLunaticMode.SetValue(isLunatic);
    if (ControlPlayListRanking) ControlPlayListRanking->SetLunatic(isLunatic);
    SetBlock(true);
    // The ready control and the layout change their look at the same time, and the scene waits for
    // both. A missing control adds no animation, so the wait covers only those that exist.
    std::vector<engine::Task<void>> both;
    if (ControlPlayListReady) {
        ControlPlayListReady->SetLunatic(isLunatic);
        both.push_back(isLunatic ? ControlPlayListReady->AnimationLunaticOn() : ControlPlayListReady->AnimationLunaticOff());
    }
    if (ControlScenePlayListUI)
        both.push_back(isLunatic ? ControlScenePlayListUI->AnimationLunaticOn() : ControlScenePlayListUI->AnimationLunaticOff());
    engine::WhenAll all(std::move(both));
    co_await all;
    if (!self) co_return;
    // The list takes the new look only once the animations have ended, and it stays on the same
    // track and mode.
    if (ControlPlayListScrollView) {
        ControlPlayListScrollView->IsLunaticMode = isLunatic;
        ControlPlayListScrollView->SetScrollToList(CurrentTrackID(), currentDifficultyMode);
    }
    SetBlock(false);
}

// ---- Categories ----

void ScenePlayList::OnClickShowCategory() {
    // Guests have no categories to choose from; the click is dropped without a login prompt.
    if (PlayListSceneIsGuest()) return;
    LoomTaskExtension::Run(OpenCategoryAsync());
}

engine::Task<void> ScenePlayList::OpenCategoryAsync() {
    engine::Ref<ScenePlayList> self(*this);
    if (!ControlPlayListFilter || !ControlPlayListScrollView) co_return;
    SetBlock(true);
    // The panel opens on the category the view is showing. A pick goes to SetScrollFromCategory,
    // which filters the list without closing the panel; closing has a callback of its own.
    ControlPlayListFilter->Init(
        ControlPlayListScrollView->PlayListMainCategoryType, ControlPlayListScrollView->FilterKey,
        [this](Tonvale::PlayListMainCategoryType category, std::string key) { SetScrollFromCategory(category, std::move(key)); },
        [this] { CloseCategory(); });
    SceneManager::PlaySfx("sfx/sfx_category_open");
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeOutAllIndicator());
    // This lock covers the indicator bar, which the scene's own block does not stand for. It stays
    // on after the scene block is lifted below and is released by CloseCategoryAsync.
    Indicator::SetPreventTouchIndiciatorAll(true);
    co_await ControlPlayListFilter->DoOpenCategory();
    if (!self) co_return;
    // The bar is held empty while the panel is open. CloseCategoryAsync has to lift the forced
    // state and reset the flags, or the bar would stay empty in the list.
    SceneManager::SetForceSceneIndicator(true, IndicatorFlags::NONE);
    SceneManager::SetIndicatorFlags(IndicatorFlags::NONE);
    CurrentViewState = ViewState::CATEGROY;
    SetBlock(false);
}

void ScenePlayList::SetScrollFromCategory(Tonvale::PlayListMainCategoryType category, std::string filterKey) {
    // The category must be saved first: RefilterAndScroll is not given it and works from the
    // settings. Its target is -1, because the track selected so far may not belong to the new
    // category.
    UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(category));
    UserConfigs::PlayListFilterKey.SetValue(filterKey);
    RefilterAndScroll(-1, currentDifficultyMode);
    // Follows the refilter, since the answer comes from the rows now in the list.
    RefreshCategoryShine();
    SetCategoryTitle(category, filterKey);
}

void ScenePlayList::CloseCategory() { LoomTaskExtension::Run(CloseCategoryAsync()); }

engine::Task<void> ScenePlayList::CloseCategoryAsync() {
    engine::Ref<ScenePlayList> self(*this);
    // Takes back what OpenCategoryAsync did to the bar: the forced state ends, the flags are reset
    // and the bar fades in. The bar's touch lock goes last, after the panel has closed, so its
    // buttons cannot be pressed halfway through.
    SceneManager::SetForceSceneIndicator(false, IndicatorFlags::NONE);
    SceneManager::ResetIndicatorFlags();
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator());
    SetBlock(true);
    if (ControlPlayListFilter) co_await ControlPlayListFilter->DoCloseCategory();
    if (!self) co_return;
    SetBlock(false);
    Indicator::SetPreventTouchIndiciatorAll(false);
}

// ---- Refreshes ----

void ScenePlayList::RefreshPlayListSort() {
    if (!ControlPlayListScrollView) return;
    ControlPlayListScrollView->SetVariableToUserConfigs();
    // Only the order changes. A new sort key leaves the same rows in the list, so the filter is
    // not run again, and the current track stays the target.
    ControlPlayListScrollView->SetSortPlayListItem();
    ControlPlayListScrollView->SetScrollToList(CurrentTrackID(), currentDifficultyMode);
}

void ScenePlayList::RefreshPlayListToTarget(int64_t trackID) { RefilterAndScroll(trackID, currentDifficultyMode); }

void ScenePlayList::RefreshPlaylistToFavoriteTrack(int64_t trackID) {
    if (ControlPlayListScrollView) {
        const bool thumb = ControlPlayListScrollView->PlayListFingerModeType == Tonvale::PlayListFingerModeType::THUMB;
        // The jump starts from the default mode of the finger set in use, saved before the
        // refilter so that the list and the scene agree on it.
        currentDifficultyMode = thumb ? PlayListHelper::ThumbDefaultDifficultyMode : PlayListHelper::MultiDefaultDifficultyMode;
        UserConfigs::PlayListDifficultyMode.SetValue(currentDifficultyMode);
    }
    const std::shared_ptr<User> user = Global::User();
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    // A track the account does not know leaves the title as it is; the scroll below is still
    // tried.
    if (track)
        SetCategoryTitle(PlayListHelper::GetPlayListMainCategoryTypeFromPack(track->PackID),
                         PlayListHelper::GetFilterTypeFromPack(track->PackID));
    RefreshPlayListToTarget(trackID);
}

void ScenePlayList::RefreshUI() {
    // The saved setting replaces the field, so a change made while a popup was open is picked up
    // here.
    isLunatic = UserConfigs::PlayListLunaticMode.Value();
    if (ControlPlayListRanking) ControlPlayListRanking->SetLunatic(isLunatic);
    if (ControlPlayListScrollView) {
        // A row stores its playability from its last refresh. The row refreshes therefore come
        // before the scroll, or a track just unlocked or bought would still be shown as locked.
        ControlPlayListScrollView->RefreshCurrentPlayListTrack();
        ControlPlayListScrollView->RefreshSubscriptionPlayListTrack();
        ControlPlayListScrollView->SetVariableToUserConfigs();
        ControlPlayListScrollView->SetScrollToList(CurrentTrackID(), currentDifficultyMode);
    }
    if (ControlPerformerLevel) ControlPerformerLevel->RefreshUI();
    RefreshCategoryShine();
}

// ---- Ranking, favourites, preview ----

void ScenePlayList::OnClickRanking() {
    if (!ControlPlayListRanking || !ControlPlayListScrollView) return;
    LoomTaskExtension::Run(ControlPlayListRanking->OpenRanking(ControlPlayListScrollView->CurrentPlayListTrack));
}

void ScenePlayList::OnClickPlayListFavorite() { LoomTaskExtension::Run(FavoriteAsync()); }

engine::Task<void> ScenePlayList::FavoriteAsync() {
    engine::Ref<ScenePlayList> self(*this);
    // Taken before the wait, so the favourite applies to the track selected at the click even if
    // the selection moves meanwhile.
    const int64_t trackID = CurrentTrackID();
    if (!ControlPlayListFavorite || trackID < 0) co_return;
    co_await ControlPlayListFavorite->OnClickPlayListFavorite(trackID);
    // The favourite mark is redrawn only after the change has finished, and only if the scene
    // still exists.
    if (self && ControlPlayListTrackInfo) ControlPlayListTrackInfo->SetUIFavorite();
}

void ScenePlayList::OnClickFavoriteSongCancel() {
    if (!ControlPlayListScrollView || !ControlPlayListScrollView->CurrentPlayListTrack) return;
    LoomTaskExtension::Run(PlayPoolingHelper::LoadAudioPreview(*ControlPlayListScrollView->CurrentPlayListTrack->Track));
}

// ---- Play, unlocks, memberships ----

void ScenePlayList::OnClickReady(std::shared_ptr<PlayListTrack> row) {
    // In a room the row is not used; readiness goes through the room's own step.
    if (isPlayWithFriend) {
        ReadyPlayWithFriend();
        return;
    }
    LoomTaskExtension::Run(ReadyAsync(std::move(row)));
}

engine::Task<void> ScenePlayList::ReadyAsync(std::shared_ptr<PlayListTrack> row) {
    if (!row || !row->Track) co_return;
    const PlayListMapLockType lockType = row->GetPlayListMapLockTypeFromMode(row->CurrentMode);
    // An ad row never reaches the switch below. Unlocked it plays normally, locked it gets the ad
    // options if AdPlayListHelper allows the chart, and otherwise the click does nothing, so no
    // shop or unlock popup opens for it.
    if (row->IsAdTrack) {
        if (lockType == PlayListMapLockType::NONE)
            co_await PopupGlobalOption(Models::PlayType::FREE_PLAY);
        else if (AdPlayListHelper::IsCanPlay(*row->Track, row->CurrentMode))
        {
            auto options = PopupADPlayOption(row);
            co_await options;
        }
        co_return;
    }
    switch (lockType) {
        case PlayListMapLockType::LOCK_SUBSCRIPTION_BASIC:
        case PlayListMapLockType::LOCK_SUBSCRIPTION_VOVIRE:
            // The shop and the unlock run as tasks of their own, so this step ends while their
            // popups are still open. The play options, by contrast, are awaited.
            LoomTaskExtension::Run(ShowPopupSusbscriptionShop(), VodiVoza::LoomTaskLevel::LEVEL_1);
            break;
        case PlayListMapLockType::LOCK_PACK:
        case PlayListMapLockType::LOCK_TRACK:
            LoomTaskExtension::Run(UnlockCurrentPlayListTrack(), VodiVoza::LoomTaskLevel::LEVEL_1);
            break;
        case PlayListMapLockType::NONE:
            co_await PopupGlobalOption(Models::PlayType::FREE_PLAY);
            break;
        // Locks on a high chart, dark moon charts and unreleased charts end here, and the click
        // has no effect.
        default:
            break;
    }
}

void ScenePlayList::SetParticlesFast(bool isLoop) { PlayListSceneSteps::SetParticlesFast(ControlScenePlayListUI.Get(), isLunatic, isLoop); }

void ScenePlayList::SetParticlesNormalSpeed() { PlayListSceneSteps::SetParticlesNormalSpeed(ControlScenePlayListUI.Get(), isLunatic); }

engine::Task<void> ScenePlayList::PopupGlobalOption(Models::PlayType playType) {
    engine::Ref<ScenePlayList> self(*this);
    // The selection is read again here, so the options open for the row current now, which may
    // have changed since the click.
    const std::shared_ptr<PlayListTrack> row = ControlPlayListScrollView ? ControlPlayListScrollView->CurrentPlayListTrack : nullptr;
    if (!row || !row->Track) co_return;
    SceneManager::PlaySfx("sfx/sfx_playoption_in");
    SetParticlesFast(false);
    // The block is not lifted in this method. AnimationBeforOpen lifts it after the layout has
    // begun to slide out, and PlayOptionCloseAction lifts it after the return to the list.
    SetBlock(true);
    // Only the exhibition build leaves the list state while the options are open; the state is set
    // back to PLAY_LIST once they have closed.
    if (isFestival) CurrentViewState = ViewState::NONE;
    auto options = isFestival ? PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(
                                    PopupGlobalPlayOption2Args(self, row->Track, row->CurrentMode, playType, this,
                                                               SceneRoot::SCENE_PLAYLIST, std::nullopt, nullptr),
                                    false, IndicatorFlags::DO_NOT_OVERRIDE)
                              : PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(
                                    PopupGlobalPlayOption2Args(row->Track, row->CurrentMode, playType, this,
                                                               SceneRoot::SCENE_PLAYLIST, std::nullopt, nullptr),
                                    false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
    if (!self) co_return;
    CurrentViewState = ViewState::PLAY_LIST;
}

engine::Task<void> ScenePlayList::PopupADPlayOption(std::shared_ptr<PlayListTrack> row) {
    engine::Ref<ScenePlayList> self(*this);
    if (!row || !row->Track) co_return;
    SceneManager::PlaySfx("sfx/sfx_playoption_in");
    // The particles speed up once without looping, as in PopupGlobalOption; ReturnToList uses the
    // looping form while the layout slides back in.
    SetParticlesFast(false);
    SetBlock(true);
    auto options = PopupManager::ShowPopupAsync<PopupAdPlayOption>(PopupAdPlayOptionArgs(row->Track, row->CurrentMode, this),
                                                                   false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
}

engine::Task<void> ScenePlayList::AnimationBeforOpen() {
    engine::Ref<ScenePlayList> self(*this);
    // Speed -1 is the reverse of the slide in. The clips are only started, not awaited: with three
    // controllers they start at 0, 1 and 2 intervals, and after the extra delay below the block is
    // lifted at 3.
    auto start = StartPlayListUiClips(self, -1.0f, nullptr);
    co_await start;
    if (!self) co_return;
    co_await engine::Delay(TicInterval);
    if (!self) co_return;
    SetBlock(false);
}

engine::Task<void> ScenePlayList::PlayOptionCloseAction() {
    engine::Ref<ScenePlayList> self(*this);
    // The block is set again for the whole way back, because AnimationBeforOpen may have lifted
    // it, and it ends only after the room or list version has finished.
    SetBlock(true);
    auto back = isPlayWithFriend ? PlayOptionCloseActionPlayWithFriend() : ReturnToList();
    co_await back;
    if (!self) co_return;
    SetBlock(false);
}

engine::Task<void> ScenePlayList::ReturnToList() {
    engine::Ref<ScenePlayList> self(*this);
    // This has to come first: RefreshUI reads the saved lunatic setting into isLunatic, and the
    // backdrop, the icon and the ready control below are set from it.
    RefreshUI();
    if (ControlScenePlayListUI) {
        if (ControlScenePlayListUI->ControlPlayListBG) ControlScenePlayListUI->ControlPlayListBG->InitBG(isLunatic);
        if (ControlScenePlayListUI->ControlLunaticIcon) ControlScenePlayListUI->ControlLunaticIcon->InitLunaticIcon(isLunatic);
    }
    if (ControlPlayListReady) {
        ControlPlayListReady->SetLunatic(isLunatic);
        // The ready control is given the current row again, since RefreshUI may have changed
        // whether it can be played.
        if (ControlPlayListScrollView) ControlPlayListReady->SetReady(ControlPlayListScrollView->CurrentPlayListTrack);
    }
    // The fast particles loop for as long as the clips take to slide in, and the normal speed
    // returns when the last clip has ended.
    SetParticlesFast(true);
    co_await PlayUiClips(1.0f);
    if (!self) co_return;
    SetParticlesNormalSpeed();
}

void ScenePlayList::OnClickBuyMembership() { LoomTaskExtension::Run(ShowPopupSusbscriptionShop()); }

engine::Task<void> ScenePlayList::ShowPopupSusbscriptionShop() {
    engine::Ref<ScenePlayList> self(*this);
    // A guest gets the login popup in place of the shop. It is not awaited, and the list is not
    // refreshed here afterwards.
    if (PlayListSceneIsGuest()) {
        PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0), true,
                                                               IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
    // The list is refreshed whenever the shop closes, whether or not something was bought, so no
    // result has to be passed back.
    if (self) RefreshUI();
}

void ScenePlayList::OnClickUnlockTrack() { LoomTaskExtension::Run(UnlockCurrentPlayListTrack()); }

engine::Task<void> ScenePlayList::UnlockCurrentPlayListTrack() {
    engine::Ref<ScenePlayList> self(*this);
    if (PlayListSceneIsGuest()) {
        PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<PlayListTrack> row = ControlPlayListScrollView ? ControlPlayListScrollView->CurrentPlayListTrack : nullptr;
    if (!user || !row || !row->Track) co_return;
    const int64_t trackID = row->Track->TrackID;
    const int32_t mode = currentDifficultyMode;
    // The rules object is gone after this line. The chart it found belongs to the account's list,
    // so `user` is held for as long as the chart is used.
    const Models::Map* chart = PlayListRules().MapOf(trackID, mode);
    // A dark moon chart has an item of its own, so obtaining that item replaces the unlock of the
    // track. Other charts, and a mode without a chart, go on to the track unlock.
    if (chart && chart->IsDarkMoonChart()) {
        auto unlock = UnlockDarkMoon(chart->MapItemKey());
        co_await unlock;
        co_return;
    }
    // The callback may run after the scene has closed, so it holds its own reference and tests it
    // before the refresh.
    auto unlock = Helper::ProductHelper::UnlockTrack(*row->Track, [self] {
        if (self) self->RefreshUI();
    });
    co_await unlock;
}

// The key is taken by value, so the coroutine owns its text and does not depend on the chart it
// came from.
engine::Task<void> ScenePlayList::UnlockDarkMoon(std::string mapItemKey) {
    if (PlayListSceneIsGuest()) {
        PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    const std::shared_ptr<User> user = Global::User();
    const Models::Item* item = user ? user->ItemOfKey(mapItemKey) : nullptr;
    // A key that matches no item of the user ends the step without a message.
    if (!item) co_return;
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, nullptr);
    co_await obtain;
}

// ---- Tutorial and back ----

void ScenePlayList::OnClickTutorial() { LoomTaskExtension::Run(TutorialAsync()); }

engine::Task<void> ScenePlayList::TutorialAsync() {
    engine::Ref<ScenePlayList> self(*this);
    // The event popup is opened around the tutorial and closed when it ends. Without a tutorial
    // player it is closed again at once.
    EventPopupHelper::Open(true, true);
    if (TutorialPlayer) co_await TutorialPlayer->PlayTutorial(true, true);
    if (!self) co_return;
    EventPopupHelper::Close();
}

void ScenePlayList::OnBackKey() {
    // While the scene is blocked the back key is ignored, so it cannot interrupt an animation. An
    // open category panel takes the key first, so one press closes the panel and only a later one
    // leaves the scene.
    if (IsBlocked()) return;
    if (ControlPlayListFilter && ControlPlayListFilter->IsCategoryOpen) {
        CButton::ClickIfShown(ControlPlayListFilter->ButtonClose.Get());
        return;
    }
    if (ControlScenePlayListUI) CButton::ClickIfShown(ControlScenePlayListUI->ButtonBack.Get());
}

void ScenePlayList::OnClickButtonBack() {
    if (isPlayWithFriend) {
        OnClickBackPlayWithFriend();
        return;
    }
    LoomTaskExtension::Run(BackAsync());
}

engine::Task<void> ScenePlayList::BackAsync() {
    engine::Ref<ScenePlayList> self(*this);
    // The block is not lifted on this path, because the scene is being left. The clips slide out
    // first, then the screen fades, and the lobby is loaded only after both have ended.
    SetBlock(true);
    SceneManager::PlaySfx("sfx/sfx_button_back");
    co_await PlayUiClips(-1.0f);
    if (!self) co_return;
    if (ControlPreventTouch) co_await ControlPreventTouch->AnimationFadeOut({});
    if (!self) co_return;
    SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::BACKGROUND);
}

// ---- Scroll bar and wheel ----

void ScenePlayList::ActionPointDown() {
    // The position at the moment of the grab is kept, because ActionDrag passes it on as the start
    // of the movement until the bar is let go.
    if (ControlPlayListScrollView) startNormalized = ControlPlayListScrollView->BeginBarDrag();
}

void ScenePlayList::ActionDrag(float value) {
    if (ControlPlayListScrollView) ControlPlayListScrollView->BarDrag(startNormalized, value);
}

void ScenePlayList::ActionPointUp() {
    if (ControlPlayListScrollView) ControlPlayListScrollView->EndBarDrag();
}

void ScenePlayList::UpdateListScrollVelocity(float deltaTime) {
    if (!ControlPlayListScrollView || !ControlPlayListScrollView->ControlInfinitieScrollView) return;
    auto* view = ControlPlayListScrollView->ControlInfinitieScrollView->infiniteScrollView.Get();
    if (!view) return;
    // The smallest normal float serves as the limit, so this is in effect a test for not zero that
    // also treats tiny remainders as rest.
    if (std::fabs(listScrollVelocity) >= std::numeric_limits<float>::min()) {
        isListScrollMove = true;
        view->Scroll(listScrollVelocity);
        // The speed falls by 10 per unit of time and stops at zero. From -1.0 with a deltaTime of
        // 0.02 the size becomes 0.8 and the sign is put back, giving -0.8; from 0.1 the result is
        // 0 and not a turn the other way.
        const float slowed = std::max(0.0f, std::fabs(listScrollVelocity) - 10.0f * deltaTime);
        listScrollVelocity = std::copysign(slowed, listScrollVelocity);
        return;
    }
    // The first call at rest ends the movement as if a drag had been let go. The flag limits this
    // to once for each scroll; without it every idle call would end a drag again.
    if (isListScrollMove) {
        isListScrollMove = false;
        view->DragControlUp();
    }
}

}  // namespace Tonvale::UI
