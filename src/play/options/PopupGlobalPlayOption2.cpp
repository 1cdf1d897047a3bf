/*
 * Runs the popup in which the player sets a play up before it starts. SetupAsync copies the
 * arguments, and SetupOptionAsync fills the widgets, slides them in and then releases input. The
 * same popup serves single tracks, courses, dark moon stages and friend rooms, so many handlers
 * branch on playType first. The chosen mode is held both in currentDifficultiMode and in the
 * track's CurrentMode, and handlers that have a track write both. Coroutines hold a Ref to the
 * popup and test it after waiting, because it can close meanwhile. CloseAction reverses the
 * opening; a started play instead switches scene, sets IsEnd and closes.
 */
#include "play/options/PopupGlobalPlayOption2.h"

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "features/course/AstralBonusHelper.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/course/DarkMoonHelper.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListRules.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"
#include "play/options/IGlobalPlayOption.h"
#include "play/options/PlayOptionSteps.h"
#include "play/options/PopupSuggestionOption.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/UiEventListening.h"
#include <string>
#include <utility>
#include "engine/render/Texture.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/social/SocketHelper.h"
#include "frame/popups/Indicator.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "models/items/UserItem.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "play/options/PlayOptionTemplates.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/LoadingType.h"
#include <memory>
#include "features/characters/SceneDarkAreaSkillHelper.h"
#include "features/course/PopupSlotMachine.h"
#include "features/course/SceneDarkMoon.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/routes/Routes.h"
#include "models/characters/Skills.h"
#include "net/MetaData.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkAreaDrawMaps.h"
#include "net/course/ApiDarkAreaStart.h"
#include "net/downloads/ApiDownloadImageV2.h"

namespace Tonvale::UI {

namespace {
using Views = Story::CharacterViewHelper;
}  // namespace

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(int32_t fixRestrictionMode, std::shared_ptr<const Models::Track> track,
                                                       int32_t mode, Models::PlayType playType,
                                                       IGlobalPlayOption* globalPlayOption, Tonvale::SceneRoot sceneRoot,
                                                       std::optional<Models::RewardItem> price, AddParamBag addParam)
    : PopupGlobalPlayOption2Args(std::move(track), mode, playType, globalPlayOption, sceneRoot, std::move(price),
                                 std::move(addParam)) {
    // Set in the body because a delegating constructor may not initialise members of its own; the
    // assignment therefore replaces whatever the target constructor left there.
    FixRestrictionMode = fixRestrictionMode;
}

// The constructor the other track and course overloads delegate to. It leaves ScenePlaylist,
// SendList and FixRestrictionMode at their defaults, and the delegating overloads fill in the one
// they need.
PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::Track> track, int32_t mode,
                                                       Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                                                       Tonvale::SceneRoot sceneRoot, std::optional<Models::RewardItem> price,
                                                       AddParamBag addParam)
    : Track(std::move(track)),
      mode(mode),
      PlayType(playType),
      GlobalPlayOption(globalPlayOption),
      PriceItem(std::move(price)),
      AddParam(std::move(addParam)),
      SceneRoot(sceneRoot) {}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(engine::Ref<Tonvale::UI::ScenePlayList> scenePlayList,
                                                       std::shared_ptr<const Models::Track> track, int32_t mode,
                                                       Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                                                       Tonvale::SceneRoot sceneRoot, std::optional<Models::RewardItem> price,
                                                       AddParamBag addParam)
    : PopupGlobalPlayOption2Args(std::move(track), mode, playType, globalPlayOption, sceneRoot, std::move(price),
                                 std::move(addParam)) {
    ScenePlaylist = std::move(scenePlayList);
}

// Arguments of a course play: there is no single track, so null goes to the common constructor and
// the list of packs to draw from takes its place. The restriction is pinned to DARK_AREA whatever
// the user has saved.
PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::vector<std::string> sendList, int32_t mode,
                                                       Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                                                       Tonvale::SceneRoot sceneRoot, std::optional<Models::RewardItem> price,
                                                       AddParamBag addParam)
    : PopupGlobalPlayOption2Args(nullptr, mode, playType, globalPlayOption, sceneRoot, std::move(price), std::move(addParam)) {
    SendList = std::move(sendList);
    FixRestrictionMode = static_cast<int32_t>(RestrictionMode::DARK_AREA);
}

namespace {

// The user's chart with that ID and its track.
void PlayOptionChartOf(int64_t mapID, std::shared_ptr<Models::Map>& map, std::shared_ptr<const Models::Track>& track) {
    // Both outputs stay untouched without a user or a matching chart, and track also stays
    // untouched if only the chart is found. Callers can therefore test map for null and keep their
    // default mode. The results are copies, so they do not change with the user's lists later.
    const auto user = Global::User();
    if (!user) return;
    if (const Models::Map* found = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; })) {
        map = std::make_shared<Models::Map>(*found);
        if (const Models::Track* owner = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == found->TrackID(); }))
            track = std::make_shared<const Models::Track>(*owner);
    }
}

}  // namespace

// Arguments of a dark moon stage picked by number. The chart, its track and its mode are looked up
// from the stage, so the caller passes none of them.
PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t stageNum,
                                                       IGlobalPlayOption* globalPlayOption,
                                                       std::optional<Models::RewardItem> price)
    : PlayType(Models::PlayType::DARKMOON),
      GlobalPlayOption(globalPlayOption),
      PriceItem(std::move(price)),
      FixRestrictionMode(static_cast<int32_t>(RestrictionMode::DARK_AREA)),
      SceneRoot(Tonvale::SceneRoot::SCENE_DARK_MOON),
      DarkMoon(std::move(darkMoon)) {
    // Tests the member DarkMoon, not the parameter darkMoon that differs only in case: the
    // parameter has already been moved from and is empty here.
    if (!DarkMoon) return;
    // Numbers below 4 are default stages and everything from 4 up is the special one: stageNum 3
    // asks for the map of default stage 3, while stageNum 4 takes the special stage's map.
    const int64_t mapID = stageNum < 4 ? Helper::DarkMoonHelper::GetDefaultStageMapID(*DarkMoon, stageNum)
                                       : Helper::DarkMoonHelper::GetSpecialStageMapID(*DarkMoon);
    std::shared_ptr<Models::Map> map;
    PlayOptionChartOf(mapID, map, Track);
    if (map) mode = map->Mode();
}

// Arguments of a dark moon random play, where the caller already knows the map. The price is not
// passed in but read from the dark moon, and IsDarkMoonRandomPlay later goes into the boost set-up
// and the stage price.
PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int64_t mapID,
                                                       IGlobalPlayOption* globalPlayOption)
    : PlayType(Models::PlayType::DARKMOON),
      GlobalPlayOption(globalPlayOption),
      SceneRoot(Tonvale::SceneRoot::SCENE_DARK_MOON),
      DarkMoon(std::move(darkMoon)),
      IsDarkMoonRandomPlay(true) {
    // Without a dark moon the price, track and mode keep their defaults. The member is tested
    // because the parameter was moved from above.
    if (!DarkMoon) return;
    PriceItem = Helper::DarkMoonHelper::GetDefaultStagePrice(*DarkMoon);
    std::shared_ptr<Models::Map> map;
    PlayOptionChartOf(mapID, map, Track);
    if (map) mode = map->Mode();
}

// The returned text is the clip name handed to the animation controllers, so it must match the
// clips' names exactly. The enum value doubles as the index into AnimationUiContorller.
std::string PopupGlobalPlayOption2::AnimationUIName(AnimationUIType type) {
    switch (type) {
        case AnimationUIType::SCENE_PLAYLIST_RIGHT: return "SCENE_PLAYLIST_RIGHT";
        case AnimationUIType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
        case AnimationUIType::END: break;
    }
    return "END";
}

namespace {

using VodiVoza::UI::SceneManager;

constexpr engine::Color kPlayOptionCharacterHidden{1.0f, 1.0f, 1.0f, 0.0f};
// The opening plays the same clips at 1.0; the negative speed plays them backwards, so closing
// needs no clips of its own.
constexpr float kPlayOptionCloseUiSpeed = -1.0f;

// Shows or hides a component's whole object and skips a null one, since parts of the layout may be
// absent.
void PlayOptionActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// ---- Creation ----

void PopupGlobalPlayOption2::Awake() {
    IndicatorFlags(Util::IsFestival() ? VodiVoza::UI::IndicatorFlags::NONE : VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    if (UI && UI->ControlLunaticIcon) PlayOptionSteps::ListenClick(*this, UI->ControlLunaticIcon->Button, [this] { OnClickChangeLunatic(); });
    if (ControlPlayListDifficultyMode) {
        // A button's place in the list is the mode it selects: the button at index 2 calls
        // OnClickChangeDifficultyMode(2). Reordering the list would change what the buttons
        // choose. The mode is captured by value, so each handler keeps its own number.
        const auto& items = ControlPlayListDifficultyMode->ControlPlayListDifficultyModeItemList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto mode = static_cast<int32_t>(i);
            if (items[i]) PlayOptionSteps::ListenClick(*this, items[i]->Button, [this, mode] { OnClickChangeDifficultyMode(mode); });
        }
        PlayOptionSteps::ListenClick(*this, ControlPlayListDifficultyMode->ButtonChangeMode, [this] { OnClickChangeFingerMode(); });
    }
    if (UI) PlayOptionSteps::ListenClick(*this, UI->ButtonSuggestionOption, [this] { OnClickSuggestionOption(); });
    // The ready panel hands over its track, but the handler ignores it, because the popup keeps
    // the selection itself in currentPlayListTrack and currentDifficultiMode.
    if (ControlPlayListReady) ControlPlayListReady->Init([this](std::shared_ptr<PlayListTrack>) { ClickGameStart(); });
    if (UI) PlayOptionSteps::ListenClick(*this, UI->ButtonBack, [this] { OnClickBack(); });
    // Both shortcuts and the skin panel can change options that other widgets show, so they all
    // call back into RefreshUserPlayOption to have those widgets read the values again.
    for (auto* shortcut : {ControlPlayCustomizationShortCutSticker.Get(), ControlPlayCustomizationShortCutDetail.Get()})
        if (shortcut) shortcut->SetAction([this] { RefreshUserPlayOption(); });
    if (ControlUserPlaySkin) ControlUserPlaySkin->SetActionRefresh([this] { RefreshUserPlayOption(); });
    // Readies the slide clips before the popup is set up. The list index is cast to
    // AnimationUIType to find the clip name; an index beyond the named parts gets "END".
    if (UI)
        for (std::size_t i = 0; i < UI->AnimationUiContorller.size(); ++i)
            if (auto* controller = UI->AnimationUiContorller[i].Get())
                controller->AnimationInit(0.0f, AnimationUIName(static_cast<AnimationUIType>(i)), -1.0f);
}

// ---- Opening ----

engine::Task<void> PopupGlobalPlayOption2::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupGlobalPlayOption2>> popupArgs) {
    // Arguments of another type end the set-up before any state is touched.
    const auto* args = dynamic_cast<const PopupGlobalPlayOption2Args*>(popupArgs.get());
    if (!args) co_return;
    // Makes ClosePopup ignore close requests until SetupOptionAsync has finished the opening;
    // otherwise a close could run against half-built widgets.
    EscControl = true;
    playType = args->PlayType;
    isPlayWithFriend = playType == Models::PlayType::PLAY_WITH_FIREND;
    fixRestrictionMode = args->FixRestrictionMode;
    sendList = args->SendList;
    currentDifficultiMode = args->mode;
    sceneRoot = args->SceneRoot;
    playCost = args->PriceItem;
    darkMoon = args->DarkMoon;
    isDarkMoonRandomPlay = args->IsDarkMoonRandomPlay;
    if (args->ScenePlaylist) scenePlayList = args->ScenePlaylist;
    // The condition reads as (DARK_AREA or friend play) ? false : saved value. Courses and friend
    // rooms thus open with lunatic off even if the user left it on, and the saved setting is not
    // overwritten by that.
    lunaticMode = playType == Models::PlayType::DARK_AREA || isPlayWithFriend ? false : UserConfigs::PlayListLunaticMode.Value();
    if (UI && UI->ControlLunaticIcon) UI->ControlLunaticIcon->InitLunaticIcon(lunaticMode);
    if (UI && UI->ControlPlayListBG) UI->ControlPlayListBG->InitBG(lunaticMode);
    // Started, not awaited: SetupAsync finishes at once while the longer set-up and the opening
    // animation go on by themselves.
    StartTask(SetupOptionAsync(args->Track, playType, args->GlobalPlayOption, args->PriceItem, args->AddParam));
}

// Builds the popup's contents and opens it. It first records the opener and the audio state, then
// runs the synchronous Init methods, then three loading tasks side by side, and only when those
// are done plays the opening. Touch and escape are released at the very end.
engine::Task<void> PopupGlobalPlayOption2::SetupOptionAsync(std::shared_ptr<const Models::Track> track, Models::PlayType,
                                                            IGlobalPlayOption* ibasicplay,
                                                            std::optional<Models::RewardItem> price,
                                                            std::shared_ptr<const VodiVoza::UI::SceneParameters> extraParam) {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    SetPreventTouch(true);
    GlobalPlayOption = ibasicplay;
    // The opener is a bare interface pointer, which cannot tell whether its object still exists.
    // If it is an engine object, a Ref to it is kept as well, and openerIsObject remembers that,
    // so IsOpenerAlive can tell a destroyed opener from one that never was an engine object.
    openerObject = dynamic_cast<engine::Object*>(ibasicplay);
    openerIsObject = openerObject.Get() != nullptr;
    playCost = std::move(price);
    // A chart already set as targetMap wins over the mode from the arguments. This has to come
    // before CurrentMode is copied from currentDifficultiMode below.
    if (targetMap) currentDifficultiMode = targetMap->Mode();
    param = VodiVoza::UI::SceneParameters::Create();
    if (extraParam) addParam = std::move(extraParam);
    // Both states must be read before the music is paused below. PauseTrack puts them back on
    // closing, and a later reading would record the popup's own pause as the state to restore.
    isBgmPlaying = SceneManager::GetBGMState();
    isPreviewPlaying = SceneManager::IsPreviewPlaying();
    if (track) {
        currentPlayListTrack = std::make_shared<PlayListTrack>(track);
        currentPlayListTrack->CurrentMode = currentDifficultiMode;
        SceneManager::SetBgmPause(true);
        // A preview that is already playing is left running. Starting it anew would restart the
        // song, and audioSource is not taken here, so PauseTrack has no clip of the popup's to
        // clear.
        if (!isPreviewPlaying) {
            co_await PlayPreviewAudio(track->AudioPreviewFileName);
            if (!self) co_return;
        }
    }
    // The order matters: InitDarkMoonUI changes fixRestrictionMode and InitPlayWithFriend fetches
    // the socket, and the tasks started below rely on both.
    InitPlayList();
    InitPerformerTutorial();
    InitDarkareaUI();
    InitDarkMoonUI();
    InitPlayWithFriend();

    // Counts finished loading tasks. The loop below waits for exactly 3, so adding or removing a
    // counted task means changing that number too: with a fourth task and the old number the popup
    // would open early, and with only two it would wait for ever.
    auto completed = std::make_shared<int32_t>(0);
    auto count = [completed](engine::Task<void> task) -> engine::Task<void> {
        co_await std::move(task);
        ++*completed;
    };
    // The three loads overlap, so the wait lasts about as long as the slowest one and not as long
    // as their sum.
    StartTask(count(SetCharacter()));
    StartTask(count(InitOptionUIAsync()));
    StartTask(count(InitPlayWithFriendUIAsync()));
    if (!IsDarkareaMode() && UI && UI->ControlPlayListBG) UI->ControlPlayListBG->InitOpenBG(lunaticMode);
    while (self && *completed < 3) co_await engine::NextFrame{};
    if (!self) co_return;
    // The opener gets to play its own animation to the end before the popup's parts come in. It
    // may have been destroyed during loading, hence the check.
    if (IsOpenerAlive()) {
        co_await GlobalPlayOption->AnimationBeforOpen();
        if (!self) co_return;
    }

    // A delay stands before each part, so with a waitForSeconds of 0.1 the right half would start
    // at 0.1 s and the back button at 0.2 s. The clips are started without waiting for them and
    // may overlap.
    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        co_await engine::Delay(waitForSeconds);
        if (!self) co_return;
        const auto index = static_cast<std::size_t>(type);
        if (UI && index < UI->AnimationUiContorller.size())
            if (auto* controller = UI->AnimationUiContorller[index].Get())
                StartTask(controller->ForcePlay(1.0f, AnimationUIName(type), true, {}));
    }
    // The character fades in last. When loading gave no view, this step is skipped and the popup
    // still opens.
    if (Views::ObjectOf(ControlCharacter)) {
        co_await Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), engine::Color::White(), CharacterFadeDuration, false);
        if (!self) co_return;
    }
    // Only now may the popup be closed or tapped. An earlier return above happens only when the
    // popup is gone, so there is nothing to release on those paths.
    EscControl = false;
    SetPreventTouch(false);
}

engine::Task<void> PopupGlobalPlayOption2::PlayPreviewAudio(std::string fileName) {
    // Borrows the scene manager's preview source and keeps a reference, so PauseTrack can take the
    // clip off it again. Without a manager the reference is empty.
    SceneManager* manager = SceneManager::singleton.Get();
    audioSource = manager ? manager->AudioSourcePreview : engine::Ref<engine::AudioSource>();
    co_await PlayOptionSteps::PlayPreview(audioSource, std::move(fileName));
}

void PopupGlobalPlayOption2::InitPlayList() {
    // Three cases: a dark moon default stage gets the boost with its stage number, free play gets
    // it without a dark moon, and everything else, including the special stage, hides it. A
    // changed boost calls RefreshReadyCost, because the step alters the price. The stage number
    // falls back to 0 when the chart is not found.
    if (ControlAstralBoost) {
        const Models::Map* chart = CurrentChart();
        if (IsDarkMoon() && darkMoon && !IsSpecialStageChart())
            ControlAstralBoost->InitAstralBoost([this] { RefreshReadyCost(); }, darkMoon,
                                                chart ? Helper::DarkMoonHelper::GetDefaultStageNumFromMapID(*darkMoon, chart->MapID()) : 0,
                                                isDarkMoonRandomPlay);
        else if (playType == Models::PlayType::FREE_PLAY)
            ControlAstralBoost->InitAstralBoost([this] { RefreshReadyCost(); }, nullptr, 0, false);
        else
            ControlAstralBoost->HideAstralBoost();
    }
    // The event toggle belongs to plays opened from the song list; a friend room does not offer it
    // even when it was entered from there.
    if (ControlPlayListReady) {
        if (sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST && !isPlayWithFriend)
            ControlPlayListReady->InitEvent();
        else
            ControlPlayListReady->HideEvent();
    }
    RefreshReadyCost();
    // A course has no single track to show, so the ready panel only gets a plain play title and
    // the track widgets are left alone.
    if (IsDarkareaMode()) {
        if (ControlPlayListReady) ControlPlayListReady->SetTitlePlay();
    } else if (currentPlayListTrack) {
        if (UI && UI->ControlPlayListItem) UI->ControlPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
        if (ControlPlayListDifficultyMode) {
            if (sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST)
                ControlPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
            else
                ControlPlayListDifficultyMode->SetUIFromNotPlayList(currentPlayListTrack);
        }
        if (ControlPlayListReady) ControlPlayListReady->SetPlay(currentPlayListTrack);
    }
    if (ControlPlayListReady) ControlPlayListReady->SetLunatic(lunaticMode);
}

// Rebuilds the ready panel's costs from nothing, so it can be called after any change without
// doubling entries. In free play with boost step 2 the panel shows playCost and the astral melody
// cost of step 2; at step 0 it shows playCost alone.
void PopupGlobalPlayOption2::RefreshReadyCost() {
    if (!ControlPlayListReady) return;
    ControlPlayListReady->RemoveAllCost();
    if (playCost) ControlPlayListReady->AddReadyCost(*playCost);
    if (IsCanUseAstralBoost()) {
        // In a dark moon the boost is part of the stage price and not an extra cost, so the list
        // is emptied again and one combined price goes in. That price also replaces playCost,
        // which keeps the stored cost equal to the one displayed.
        if (IsDarkMoon()) {
            ControlPlayListReady->RemoveAllCost();
            if (darkMoon) {
                const Models::Map* chart = CurrentChart();
                const int32_t stage = chart ? Helper::DarkMoonHelper::GetDefaultStageNumFromMapID(*darkMoon, chart->MapID()) : 0;
                playCost = Helper::DarkMoonHelper::GetStagePrice(*darkMoon, stage, Helper::AstralBoostHelper::GetUserDarkMoonAstrakBoostStep(),
                                                                 isDarkMoonRandomPlay);
                ControlPlayListReady->AddReadyCost(*playCost);
            }
        } else if (const int32_t step = Helper::AstralBoostHelper::GetUserAstralBoostStepMaxResult(); step > 0) {
            ControlPlayListReady->AddReadyCost(
                Models::RewardItem(std::string(Helper::AstralBoostHelper::AstralMelodyKey), Helper::AstralBoostHelper::GetAstralBoostCost(step)));
        }
    }
    ControlPlayListReady->RefreshUICost();
}

// Tells RefreshReadyCost whether a boost may count towards the cost. In a dark moon that holds for
// default stages but not for the special one.
bool PopupGlobalPlayOption2::IsCanUseAstralBoost() const {
    switch (playType) {
        case Models::PlayType::FREE_PLAY:
        case Models::PlayType::AD_PLAY: return true;
        case Models::PlayType::DARKMOON: return !IsSpecialStageChart();
        default: return false;
    }
}

// Points a player on certain hurdle missions to the option they need: the restriction chooser for
// the risk mission, the lunatic icon for the lunatic one. Only free play does this.
void PopupGlobalPlayOption2::InitPerformerTutorial() {
    if (playType != Models::PlayType::FREE_PLAY) return;
    if (PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK") && ControlOptionGameRestictionMode)
        ControlOptionGameRestictionMode->SetShine(true);
    if (PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC") && UI && UI->ControlLunaticIcon)
        UI->ControlLunaticIcon->SetShine(true);
}

// Switches between course and single-track parts. DarkAreaStart calls it again after a cancelled
// draw, so it must stay harmless when repeated.
void PopupGlobalPlayOption2::InitDarkareaUI() {
    const bool course = IsDarkareaMode();
    if (UI) {
        PlayOptionActive(UI->ControlAstralBonusUI.Get(), course);
        PlayOptionActive(UI->ControlPlayListItem.Get(), !course);
    }
    if (!course) return;
    ForceOverrideIndicator(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    // Sets the course price, which RefreshReadyCost reads from playCost; a caller that wants the
    // new price on display has to refresh after this method, as DarkAreaStart does.
    playCost = Helper::AstralBonusHelper::GetPlayCostRewardItem();
    if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIDarkArea(currentDifficultiMode);
    if (UI) {
        PlayOptionActive(UI->ControlLunaticIcon.Get(), false);
        PlayOptionActive(UI->ControlPlayListBG.Get(), false);
    }
}

// The special stage is paid with its own item, so that item's balance is added to the popup. The
// mode selector is hidden because the stage already determines the chart.
void PopupGlobalPlayOption2::InitDarkMoonUI() {
    if (!IsDarkMoon()) return;
    if (IsSpecialStageChart() && darkMoon) AddMultiPurposeItem(darkMoon->SpecialCostKey, false, engine::DateTime::MaxValue);
    // Replaces the restriction the arguments brought, such as DARK_AREA from the stage
    // constructor. It has to happen before InitOptionUIAsync reads fixRestrictionMode to set up
    // the chooser.
    fixRestrictionMode = static_cast<int32_t>(RestrictionMode::RISK);
    PlayOptionActive(ControlPlayListDifficultyMode.Get(), false);
    if (ControlPlayListReady) ControlPlayListReady->SetForceUnlock();
}

// Fills the option widgets from the saved settings. The quick ones come first; the charming, skin
// and course bonus widgets are then awaited one after another, with the popup checked after each.
engine::Task<void> PopupGlobalPlayOption2::InitOptionUIAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    if (ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
    if (ControlOptionPatternMode) ControlOptionPatternMode->SetUI(static_cast<GameMode>(UserConfigs::GameMode.Value()));
    if (ControlOptionGameRestictionMode) {
        // In a friend room the restriction is locked to PLAY_WITH_FRIEND. Otherwise a fixed mode
        // beats the saved one and locks the chooser, and only without a fixed mode can the user
        // change it.
        if (isPlayWithFriend) {
            ControlOptionGameRestictionMode->SetUI(RestrictionMode::PLAY_WITH_FRIEND, playType);
            ControlOptionGameRestictionMode->SetFixed(true);
        } else {
            const int32_t mode = IsFixRestrictionMode() ? fixRestrictionMode : UserConfigs::RestrictionMode.Value();
            ControlOptionGameRestictionMode->SetUI(static_cast<RestrictionMode>(mode), playType);
            ControlOptionGameRestictionMode->SetFixed(IsFixRestrictionMode());
        }
    }
    if (ControlOptionCharming) {
        ControlOptionCharming->SetFix(isPlayWithFriend);
        co_await ControlOptionCharming->SetupAsync();
        if (!self) co_return;
    }
    if (ControlUserPlaySkin) {
        co_await ControlUserPlaySkin->SetUIAsync();
        if (!self) co_return;
    }
    if (IsDarkareaMode() && UI && UI->ControlAstralBonusUI) {
        co_await UI->ControlAstralBonusUI->InitAstralBonus();
        if (!self) co_return;
    }
}

engine::Task<void> PopupGlobalPlayOption2::SetCharacter() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    auto load = PlayOptionSteps::LoadCharacter(engine::Ref<engine::Component>(this), UI ? UI->RectCharacter : engine::Ref<engine::GameObject>());
    engine::Ref<ControlCharacterBase> view = co_await load;
    // The view is stored only if the popup still exists and the load produced an object. The fades
    // elsewhere test ControlCharacter, so a failed load simply means no character.
    if (self && Views::ObjectOf(view)) ControlCharacter = view;
}

// ---- Selectors ----

void PopupGlobalPlayOption2::OnClickChangeDifficultyMode(int32_t mode) {
    // Everything below uses the mode as an index into the track's slots, so a number outside them
    // is dropped first.
    if (!PlayListTrack::IsSlot(mode)) return;
    // A course is drawn later, so there is no track whose slots could be locked: the mode is
    // merely remembered and shown.
    if (IsDarkareaMode()) {
        SceneManager::PlaySfx("sfx/sfx_difficulty");
        currentDifficultiMode = mode;
        if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIDarkArea(mode);
        return;
    }
    if (isPlayWithFriend) {
        // Without a socket the guest's path is taken, which sends nothing in that case.
        if (socketPlayWithFriend && socketPlayWithFriend->IsHost)
            ChangeDifficultyModePlayWithFriendHost(mode);
        else
            ChangeDifficultyModePlayWithFriendGuest(mode);
        return;
    }
    if (!currentPlayListTrack) return;
    const bool fromPlayList = sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST;
    // Which modes count as locked depends on where the popup was opened: the song list uses the
    // track's own IsCanPlay flags, other scenes ask PlayListHelper. A locked mode gives neither
    // sound nor change.
    if (fromPlayList ? !currentPlayListTrack->IsCanPlay[static_cast<std::size_t>(mode)]
                     : PlayListHelper::IsLockFromNotPlayList(*currentPlayListTrack, mode))
        return;
    SceneManager::PlaySfx("sfx/sfx_difficulty");
    // The two must stay equal: CurrentChart finds the chart by the track's CurrentMode, while the
    // start requests and scene data use currentDifficultiMode.
    currentPlayListTrack->CurrentMode = mode;
    currentDifficultiMode = mode;
    if (UI && UI->ControlPlayListItem) UI->ControlPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
    if (ControlPlayListDifficultyMode) {
        if (fromPlayList)
            ControlPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
        else
            ControlPlayListDifficultyMode->SetUIFromNotPlayList(currentPlayListTrack);
    }
}

void PopupGlobalPlayOption2::OnClickChangeFingerMode() {
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    if (isPlayWithFriend) {
        ChangeFingerModePlayWithFriend();
        return;
    }
    // The selector's own mode is preferred, with the stored one as the fallback when there is no
    // selector.
    const int32_t current = ControlPlayListDifficultyMode ? ControlPlayListDifficultyMode->CurrentMode() : currentDifficultiMode;
    // Modes 0 and 3 are the first slots of the thumb and multi-finger groups, so switching aims at
    // the first slot of the other group: from a thumb mode to 3, from a multi-finger mode to 0.
    const int32_t first = PlayListHelper::IsThumbByMode(current) ? 3 : 0;
    int32_t next = first;
    if (IsDarkareaMode()) {
        currentDifficultiMode = next;
        if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIDarkArea(next);
    } else {
        if (isPlayWithFriend || !currentPlayListTrack) return;
        const bool fromPlayList = sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST;
        // From the song list the first slot from there on with a difficulty of at least 1 is
        // taken. From thumb mode 1 the scan starts at 3; if slot 3 holds 0 and slot 4 holds 12,
        // mode 4 is chosen. If no slot qualifies the current mode stays. Elsewhere the group's
        // first slot is used without a scan.
        if (fromPlayList) {
            next = current;
            for (int32_t mode = first; mode <= 6; ++mode)
                if (currentPlayListTrack->Difficultys[static_cast<std::size_t>(mode)] >= 1) {
                    next = mode;
                    break;
                }
        }
        currentPlayListTrack->CurrentMode = next;
        currentDifficultiMode = next;
        if (ControlPlayListDifficultyMode) {
            if (fromPlayList)
                ControlPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
            else
                ControlPlayListDifficultyMode->SetUIFromNotPlayList(currentPlayListTrack);
        }
    }
    // The message names the group of the mode actually reached, which need not be the one aimed at
    // if the scan went elsewhere.
    ControlPlayListDifficultyMode::ShowToastMessageFingerMode(PlayListHelper::IsThumbByMode(next));
}

void PopupGlobalPlayOption2::OnClickChangeLunatic() { StartTask(LunaticAsync()); }

// Flips the mode and saves it at once, then runs the ready panel's animation together with the
// background and icon switch. Touch is blocked meanwhile, so a second tap cannot flip the mode
// halfway through.
engine::Task<void> PopupGlobalPlayOption2::LunaticAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    lunaticMode = !lunaticMode;
    UserConfigs::PlayListLunaticMode.SetValue(lunaticMode);
    SetPreventTouch(true);
    std::vector<engine::Task<void>> ready;
    if (ControlPlayListReady) {
        ControlPlayListReady->SetLunatic(lunaticMode);
        ready.push_back(lunaticMode ? ControlPlayListReady->AnimationLunaticOn() : ControlPlayListReady->AnimationLunaticOff());
    }
    co_await PlayOptionSteps::SwitchLunaticLook(UI, lunaticMode, std::move(ready));
    if (!self) co_return;
    SetPreventTouch(false);
    // The item shows lunatic and normal play differently, so it is set up again with the new mode
    // once the switch has finished.
    if (UI && UI->ControlPlayListItem && currentPlayListTrack) UI->ControlPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
}

void PopupGlobalPlayOption2::OnClickSuggestionOption() { StartTask(SuggestionOptionAsync()); }

engine::Task<void> PopupGlobalPlayOption2::SuggestionOptionAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    auto presets = PopupManager::ShowPopupAsync<PopupSuggestionOption>(PopupSuggestionOptionArgs(), true,
                                                                       VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await presets;
    // The preset chosen in the other popup may have changed the saved note speed, so the widget
    // reads it again after that popup closes.
    if (self && ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
}

void PopupGlobalPlayOption2::RefreshUserPlayOption() {
    if (ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
    if (ControlUserPlaySkin) ControlUserPlaySkin->RefreshUI();
}

// ---- Queries ----

const Models::Map* PopupGlobalPlayOption2::CurrentChart() const {
    // Finds the user's chart for the current track and mode, or null without a track, a user or
    // such a chart. The result points at the user's own entry and is not a copy, so use it at once
    // and do not keep it across a wait in which the user's data may change.
    if (!currentPlayListTrack || !currentPlayListTrack->Track) return nullptr;
    const auto user = Global::User();
    if (!user) return nullptr;
    const int64_t trackID = currentPlayListTrack->Track->TrackID;
    const int32_t mode = currentPlayListTrack->CurrentMode;
    return FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; });
}

// False also when the dark moon or the chart is missing, so callers treat an unknown chart like a
// default stage.
bool PopupGlobalPlayOption2::IsSpecialStageChart() const {
    const Models::Map* chart = CurrentChart();
    return darkMoon && chart && chart->MapID() == Helper::DarkMoonHelper::GetSpecialStageMapID(*darkMoon);
}

bool PopupGlobalPlayOption2::IsFestival() const { return Util::IsFestival(); }

bool PopupGlobalPlayOption2::IsVovirePlay() const {
    // True for a chart the user has not unlocked that is playable either through its pack or
    // through the cosmic rotation. An unlocked chart counts as the user's own and gives false
    // before pack or rotation is looked at. IsBasicPlay follows the same steps with the basic pack
    // and rotation.
    if (!currentPlayListTrack || !currentPlayListTrack->Track) return false;
    const PlayListRules rules;
    const Models::Track& track = *currentPlayListTrack->Track;
    if (rules.MapUnlocked(CurrentChart())) return false;
    return PlayListRules::PackKey(rules.PackOf(track.PackID)) == "pack.vovire" || rules.InCosmicRotation(track.TrackID);
}

bool PopupGlobalPlayOption2::IsBasicPlay() const {
    if (!currentPlayListTrack || !currentPlayListTrack->Track) return false;
    const PlayListRules rules;
    const Models::Track& track = *currentPlayListTrack->Track;
    if (rules.MapUnlocked(CurrentChart())) return false;
    return PlayListRules::PackKey(rules.PackOf(track.PackID)) == "pack.basic" || rules.InBasicRotation(track.TrackID);
}

bool PopupGlobalPlayOption2::IsOpenerAlive() const {
    // An opener that is no engine object is trusted as long as its pointer is set; one that is
    // must still be alive. Check this before each call through GlobalPlayOption, since it may go
    // away during any wait.
    return GlobalPlayOption && (!openerIsObject || openerObject.Get() != nullptr);
}

void PopupGlobalPlayOption2::SetPreventTouch(bool on) {
    if (UI && UI->ControlPreventTouch) UI->ControlPreventTouch->SetPreventTouch(on);
}

// ---- Closing ----

void PopupGlobalPlayOption2::ClosePopup() {
    // Handles a close request from outside the back button. With IsEnd set the closing work is
    // already done and the popup goes directly. Otherwise the request is dropped during an
    // opening, closing or start, in a friend room and in a festival.
    if (IsEnd) {
        Popup::Close();
        return;
    }
    if (EscControl || isPlayWithFriend || IsFestival()) return;
    StartTask(CloseAction());
}

void PopupGlobalPlayOption2::OnClickBack() {
    // The back button works in rooms and festivals too, where ClosePopup refuses. It does not look
    // at EscControl; the touch blocker covers the popup while animations run.
    if (isPlayWithFriend) {
        ClosePopupPlayWithFriend();
        return;
    }
    StartTask(CloseAction());
}

// Plays the opening backwards, lets the opener do its part, restores the sound and closes. Escape
// is locked first so that ClosePopup cannot start a second closing meanwhile.
engine::Task<void> PopupGlobalPlayOption2::CloseAction() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    SetPreventTouch(true);
    EscControl = true;
    SceneManager::PlaySfx("sfx/sfx_playoption_out");
    if (Views::ObjectOf(ControlCharacter)) StartTask(Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), kPlayOptionCharacterHidden, CharacterFadeDuration, false));
    if (!IsDarkareaMode() && UI && UI->ControlPlayListBG)
        StartTask(lunaticMode ? UI->ControlPlayListBG->AnimationCloseBGLunatic() : UI->ControlPlayListBG->AnimationCloseBGDefault());
    std::vector<engine::TaskHandle> closing;
    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        // Only the second part waits: the right half leaves at once and the back button follows
        // after waitForSeconds, so closing reacts to the tap without delay.
        if (type != AnimationUIType::SCENE_PLAYLIST_RIGHT) {
            co_await engine::Delay(waitForSeconds);
            if (!self) co_return;
        }
        const auto index = static_cast<std::size_t>(type);
        if (UI && index < UI->AnimationUiContorller.size())
            if (auto* controller = UI->AnimationUiContorller[index].Get())
                closing.push_back(StartTask(controller->ForcePlay(kPlayOptionCloseUiSpeed, AnimationUIName(type), true, {})));
    }
    // The opener's closing runs while the clips are still playing. The clips' handles are awaited
    // only afterwards, so the popup stays until both are finished.
    if (IsOpenerAlive()) {
        co_await GlobalPlayOption->PlayOptionCloseAction();
        if (!self) co_return;
    }
    for (auto& handle : closing) {
        co_await handle;
        if (!self) co_return;
    }
    PauseTrack();
    // Must come before the close: ClosePopup then closes directly and does not begin this action
    // again.
    IsEnd = true;
    Popup::Close();
}

// Hands the sound back as it was before the popup opened. The setters take a pause flag while the
// stored values say whether something was playing, hence the negation: music that was playing
// (true) gives SetBgmPause(false).
void PopupGlobalPlayOption2::PauseTrack() {
    if (audioSource) {
        audioSource->SetClip(nullptr);
        audioSource.Reset();
    }
    SceneManager::SetBgmPause(!isBgmPlaying);
    SceneManager::SetPreviewPause(!isPreviewPlaying);
}

namespace {

using FriendState = PlayWithFriendProgressState;

void ShowAllOf(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

}  // namespace

// ---- Set-up ----

void PopupGlobalPlayOption2::InitPlayWithFriend() {
    // Shows or hides the room's parts and, in a room, connects the popup to the socket. Outside a
    // room the friend's markers on the mode selector are hidden as well.
    isPlayWithFriend = playType == Models::PlayType::PLAY_WITH_FIREND;
    ShowAllOf(ObjectsPlayWithFriend, isPlayWithFriend);
    if (!isPlayWithFriend) {
        if (ControlPlayListDifficultyMode) {
            if (ControlPlayListDifficultyMode->FriendDifficultyMarker)
                ControlPlayListDifficultyMode->FriendDifficultyMarker->GetGameObject().SetActive(false);
            if (ControlPlayListDifficultyMode->FriendFingerModeMarker)
                ControlPlayListDifficultyMode->FriendFingerModeMarker->GetGameObject().SetActive(false);
        }
        return;
    }
    socketPlayWithFriend = PlayWithFriendHelper::CurrentSocket();
    if (!socketPlayWithFriend) {
        Log::Error("friend room: the options opened without a room connection");
        return;
    }
    // The socket can outlive the popup, so the callback holds a Ref and checks it; a raw this
    // pointer would dangle once the popup is destroyed. The emoticon callback below does the same.
    socketPlayWithFriend->SetActionOnResponse([self = engine::Ref<PopupGlobalPlayOption2>(this)](const std::string& name, const std::string& payload) {
        if (self) self->OnResponse(name, payload);
    });
    // The room's price replaces the one from the arguments. InitPlayList has already drawn the old
    // cost by now, so the panel needs another refresh.
    if (socketPlayWithFriend->PlayCostPrice > 0) {
        playCost = Models::RewardItem(socketPlayWithFriend->PlayCostMoneyType, socketPlayWithFriend->PlayCostPrice);
        RefreshReadyCost();
    }
    PlayWithFriendHelper::SetEmoticonAction(ControlEmoticonList, [self = engine::Ref<PopupGlobalPlayOption2>(this)](const std::string& key) {
        if (self) self->ShowEmoticonSpeechBubble(key);
    });
    if (ObjectCustomizationCover) ObjectCustomizationCover->SetActive(true);
    IndicatorFlags(socketPlayWithFriend->indicatorFlagsPlayWithFriend);
    ForceOverrideIndicator(socketPlayWithFriend->indicatorFlagsPlayWithFriend);
    Indicator::SetPreventTouchIndiciatorAll(true);
    // The friend may have picked a mode before this popup opened; the socket keeps that choice and
    // the marker is set from it.
    if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetFreindSelectedMode(socketPlayWithFriend->FriendSelectedDifficultyMode);
}

engine::Task<void> PopupGlobalPlayOption2::InitPlayWithFriendUIAsync() {
    // Outside a room this ends at once, yet SetupOptionAsync still counts it as one of its three
    // tasks.
    if (!isPlayWithFriend) co_return;
    co_await PlayWithFriendHelper::SetupPlayerCardsAsync(ControlPlayWithFriendPlayListUserMe, ControlPlayWithFriendPlayListUserFriend,
                                                         FriendState::SET_OPTION);
}

// ---- Ready ----

void PopupGlobalPlayOption2::PlayWithFriendReady() {
    // The same button sets and cancels readiness; the player's own card holds the current state
    // and decides which.
    if (PlayWithFriendHelper::ProgressOf(ControlPlayWithFriendPlayListUserMe) == FriendState::READY)
        PlayWithFriendSetCancelReady();
    else
        StartTask(PlayWithFriendSetReadyAsync());
}

// Fetches what the play needs and only then reports ready, so the room cannot start while this
// player is still loading. If the song is not available the state stays unchanged and nothing is
// sent.
engine::Task<void> PopupGlobalPlayOption2::PlayWithFriendSetReadyAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    if (!socketPlayWithFriend || !currentPlayListTrack || !currentPlayListTrack->Track) co_return;
    const int32_t mode = currentDifficultiMode;
    // Only the host's mode must be playable by the player's own rights; a guest is allowed to
    // choose modes they do not own, see ChangeDifficultyModePlayWithFriendGuest.
    if (socketPlayWithFriend->IsHost && (!PlayListTrack::IsSlot(mode) || !currentPlayListTrack->IsCanPlay[static_cast<std::size_t>(mode)]))
        co_return;
    auto audio = PlayOptionSteps::AudioReady(currentPlayListTrack->Track, true);
    const bool audioReady = co_await audio;
    if (!self || !audioReady) co_return;
    // The cover is kept after the first load, so cancelling and getting ready again does not fetch
    // it twice.
    if (!texture2DAPIDownloadImage) {
        SceneManager::SetLoading(true, LoadingType::BASIC);
        auto cover = PlayOptionSteps::DownloadCover(currentPlayListTrack->Track);
        std::shared_ptr<engine::Texture> texture = co_await cover;
        // The loading display is global, so it is switched off before the popup is checked;
        // returning first would leave it on.
        SceneManager::SetLoading(false, LoadingType::BASIC);
        if (!self) co_return;
        texture2DAPIDownloadImage = std::move(texture);
    }
    // The connection is tested again because it may have gone during the waits above. No wait
    // follows, so the steps below take effect together.
    if (!socketPlayWithFriend) co_return;
    ShowAllOf(ObjectsReadyCover, true);
    socketPlayWithFriend->Emit("ready", "", true);
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, FriendState::READY);
    if (ObjectCustomizationCover) ObjectCustomizationCover->SetActive(false);
    if (ControlPlayListReady) ControlPlayListReady->SetCancel(true);
    // Has to come after the own card is set to READY, because EmitPlayReady reads that state.
    EmitPlayReady();
}

// Undoes the steps of PlayWithFriendSetReadyAsync one by one and tells the friend. The loaded
// cover is kept for the next time.
void PopupGlobalPlayOption2::PlayWithFriendSetCancelReady() {
    ShowAllOf(ObjectsReadyCover, false);
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("cancelReady", "", true);
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, FriendState::SET_OPTION);
    if (ObjectCustomizationCover) ObjectCustomizationCover->SetActive(true);
    if (ControlPlayListReady) ControlPlayListReady->SetCancel(false);
}

void PopupGlobalPlayOption2::EmitPlayReady() {
    // Called whenever either player becomes ready, and acts only for the host once both are. If
    // the friend is ready first, the call from SetFriendReady stops at the host's own state; the
    // host's own readiness then calls again and starts the play. The guest sends nothing, so the
    // start is requested once.
    if (!socketPlayWithFriend || !socketPlayWithFriend->IsHost) return;
    if (PlayWithFriendHelper::ProgressOf(ControlPlayWithFriendPlayListUserMe) != FriendState::READY ||
        PlayWithFriendHelper::ProgressOf(ControlPlayWithFriendPlayListUserFriend) != FriendState::READY)
        return;
    StartTask(PlayWithFriendEmitPlay());
}

engine::Task<void> PopupGlobalPlayOption2::PlayWithFriendEmitPlay() {
    // The local pointer keeps the socket alive during the wait, and nothing after it touches the
    // popup, so no check of the popup is needed. EmitPlayStart is built the same way.
    const std::shared_ptr<SocketPlayWithFriend> socket = socketPlayWithFriend;
    if (!socket) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await socket->EmitAsync("playReady", "", true);
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
}

engine::Task<void> PopupGlobalPlayOption2::EmitPlayStart() {
    const std::shared_ptr<SocketPlayWithFriend> socket = socketPlayWithFriend;
    if (!socket) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await socket->EmitAsync("playStart", "", true);
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
}

void PopupGlobalPlayOption2::SetFriendReady() {
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserFriend, FriendState::READY);
    EmitPlayReady();
}

void PopupGlobalPlayOption2::SetFriendCancelReady() {
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserFriend, FriendState::SET_OPTION);
}

void PopupGlobalPlayOption2::SetFriendSelectedDifficultyMode(int32_t mode) {
    // The socket stores the friend's mode besides the marker being set, because later redraws of
    // the selector take it from there.
    if (socketPlayWithFriend) socketPlayWithFriend->SetFriendSelectedDifficultyMode(mode);
    if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetFreindSelectedMode(mode);
}

void PopupGlobalPlayOption2::ShowEmoticonSpeechBubble(const std::string& emoticonKey) {
    PlayWithFriendHelper::ShowEmoticon(ControlPlayWithFriendPlayListUserMe, emoticonKey);
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("emoticon", emoticonKey, true);
}

// ---- Difficulty in a room ----

void PopupGlobalPlayOption2::ChangeDifficultyModePlayWithFriendHost(int32_t mode) {
    if (!currentPlayListTrack || !PlayListTrack::IsSlot(mode)) return;
    const auto slot = static_cast<std::size_t>(mode);
    // A slot with a negative difficulty or one the host cannot play is refused without sound or
    // message. After a redraw the friend's marker is set again, and the mode goes out as decimal
    // text, which the other side parses in OnResponse.
    if (currentPlayListTrack->Difficultys[slot] < 0 || !currentPlayListTrack->IsCanPlay[slot]) return;
    SceneManager::PlaySfx("sfx/sfx_difficulty");
    currentPlayListTrack->CurrentMode = mode;
    currentDifficultiMode = mode;
    if (UI && UI->ControlPlayListItem) UI->ControlPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
    if (ControlPlayListDifficultyMode) {
        ControlPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
        if (socketPlayWithFriend) ControlPlayListDifficultyMode->SetFreindSelectedMode(socketPlayWithFriend->FriendSelectedDifficultyMode);
    }
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("selectMode", std::to_string(mode), true);
}

void PopupGlobalPlayOption2::ChangeDifficultyModePlayWithFriendGuest(int32_t mode) {
    if (!currentPlayListTrack || !PlayListTrack::IsSlot(mode)) return;
    const auto slot = static_cast<std::size_t>(mode);
    // The guest may pick the lower modes of the host's track without owning them.
    if (currentPlayListTrack->Difficultys[slot] < 0 || (mode >= 5 && !currentPlayListTrack->IsCanPlay[slot])) return;
    SceneManager::PlaySfx("sfx/sfx_difficulty");
    currentPlayListTrack->CurrentMode = mode;
    currentDifficultiMode = mode;
    if (UI && UI->ControlPlayListItem) UI->ControlPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
    if (ControlPlayListDifficultyMode) {
        ControlPlayListDifficultyMode->SetUIGuest(currentPlayListTrack);
        if (socketPlayWithFriend) ControlPlayListDifficultyMode->SetFreindSelectedMode(socketPlayWithFriend->FriendSelectedDifficultyMode);
    }
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("selectMode", std::to_string(mode), true);
}

// Switches finger groups in a room. Unlike OnClickChangeFingerMode, only the other group's first
// slot is tried; after that the scan covers all modes from 0. From mode 1 with slot 3 at 0 and
// slot 0 at 5, the result is 0, so the group can stay the same. IsCanPlay is not consulted here;
// for the host PlayWithFriendSetReadyAsync checks it.
void PopupGlobalPlayOption2::ChangeFingerModePlayWithFriend() {
    if (!currentPlayListTrack) return;
    const int32_t current = currentDifficultiMode;
    const int32_t other = PlayListHelper::IsThumbByMode(current) ? 3 : 0;
    int32_t next = current;
    if (currentPlayListTrack->Difficultys[static_cast<std::size_t>(other)] >= 1) {
        next = other;
    } else {
        for (int32_t mode = 0; mode <= 6; ++mode)
            if (currentPlayListTrack->Difficultys[static_cast<std::size_t>(mode)] >= 1) {
                next = mode;
                break;
            }
    }
    currentPlayListTrack->CurrentMode = next;
    currentDifficultiMode = next;
    const bool host = socketPlayWithFriend && socketPlayWithFriend->IsHost;
    if (ControlPlayListDifficultyMode) {
        if (host)
            ControlPlayListDifficultyMode->SetUIFromPlayList(currentPlayListTrack);
        else
            ControlPlayListDifficultyMode->SetUIGuest(currentPlayListTrack);
        if (socketPlayWithFriend) ControlPlayListDifficultyMode->SetFreindSelectedMode(socketPlayWithFriend->FriendSelectedDifficultyMode);
    }
    ControlPlayListDifficultyMode::ShowToastMessageFingerMode(PlayListHelper::IsThumbByMode(next));
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("selectMode", std::to_string(next), true);
}

// ---- The room's events ----

void PopupGlobalPlayOption2::OnResponse(const std::string& name, const std::string& payload) {
    if (name == "startInfo") {
        StartTask(StartPlayWithFrined(payload));
    } else if (name == "duplicatedConnect") {
        StartTask(DuplicatedConnectedAsync());
    } else if (name == "ready") {
        SetFriendReady();
    } else if (name == "cancelReady") {
        SetFriendCancelReady();
    } else if (name == "selectMode") {
        // The number comes from the other player and later serves as a slot, so it is checked
        // before use. A number outside the slots is logged and dropped, and a text that gives no
        // number changes nothing here.
        const auto mode = SocketHelper::ParseNumber(name, payload);
        if (mode && PlayListTrack::IsSlot(static_cast<int32_t>(*mode)))
            SetFriendSelectedDifficultyMode(static_cast<int32_t>(*mode));
        else if (mode)
            Log::Warning("friend room: \"selectMode\" {0} ignored, no such mode", *mode);
    } else if (name == "emoticon") {
        PlayWithFriendHelper::ShowEmoticon(ControlPlayWithFriendPlayListUserFriend, payload);
    } else if (name == "playStart") {
        StartTask(EmitPlayStart());
    } else if (name == "enterMain") {
        // The friend has left the room screen. This closes the popup without sending "enterMain"
        // back, which ClosePopupPlayWithFriend does, so the two sides do not keep answering each
        // other.
        StartTask(CloseActionPlayWithFriend());
    } else if (name == "outFriend") {
        if (socketPlayWithFriend) VodiVoza::LoomTaskExtension::Run(socketPlayWithFriend->OutFriendAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

// Turns the server's start message into the game scene's parameters and enters the scene. The
// message is taken by value because the caller's payload is only borrowed, while this task runs on
// after OnResponse returns.
engine::Task<void> PopupGlobalPlayOption2::StartPlayWithFrined(std::string startInfo) {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    const auto document = Models::JsonDocument::Parse(startInfo);
    if (!document || !document->Root().IsObject()) {
        Log::Error("friend room: \"startInfo\" is no object; the play does not start");
        co_return;
    }
    const Models::JsonReader info = document->Root();
    // Picks the chart for the mode selected last. The track may have no chart in that mode, so
    // targetMap is checked before anything is built on it.
    SetTargetMap(currentDifficultiMode);
    if (!currentPlayListTrack || !currentPlayListTrack->Track || !targetMap) {
        Log::Error("friend room: no chart of mode {0} to start", currentDifficultiMode);
        co_return;
    }
    param = VodiVoza::UI::SceneParameters::Create();
    const std::shared_ptr<User> user = Global::User();
    // A refund that cannot be read is only logged: by now the room is starting, and the missing
    // update must not keep this player out of the play.
    try {
        // The room's cost given back; null when nothing was charged.
        if (info.HasObject("returnMoney") && user) user->UpdateUserItem(info.Record<Models::UserItem>("returnMoney"));
    } catch (const std::exception& error) {
        Log::Warning("friend room: the returned play cost does not read: {0}", error.what());
    }
    const Models::Track& track = *currentPlayListTrack->Track;
    // The keys are an agreement with the game scene, which looks the values up by these exact
    // texts; changing one here means changing it there as well.
    param->AddData("pubKey", info.TextOr("publicKey"));
    param->AddData("playType", Models::PlayType::PLAY_WITH_FIREND);
    param->AddData("track", track);
    param->AddData("map", targetMap);
    param->AddData("restrictionMode", ControlOptionGameRestictionMode ? ControlOptionGameRestictionMode->RestrictionMode : RestrictionMode::PLAY_WITH_FRIEND);
    param->AddData("gameMode", ControlOptionPatternMode ? ControlOptionPatternMode->GameMode : GameMode::NONE);
    param->AddData("lunaticMode", lunaticMode);
    param->AddData("coverTexture", texture2DAPIDownloadImage);
    param->AddData("sceneRoot", sceneRoot);
    param->AddData("eventType", ControlPlayListReady ? ControlPlayListReady->GetEventType() : EventType::NONE);
    param->AddData("mode", targetMap->Mode());
    param->AddData("retry", false);
    AmplitudeManager::SendLazy(AmplitudeEventPlayStart(Models::PlayTypeName(Models::PlayType::PLAY_WITH_FIREND), track.PackID, track.TrackID,
                                                       targetMap->Mode(), targetMap->Difficulty()));
    auto loading = SceneManager::GamePlayLoading(track);
    co_await loading;
    if (!self) co_return;
    SceneManager::SceneTo<SceneGamePlay>(param);
    // In a room ClosePopup ignores requests unless IsEnd is set, so the flag goes before the
    // close.
    IsEnd = true;
    Close();
}

engine::Task<void> PopupGlobalPlayOption2::DuplicatedConnectedAsync() {
    // The connection is cut before the alert, so no further room events arrive while the message
    // is open. Nothing after the wait uses the popup, which may be gone by then.
    SocketHelper::DisConnectSocket();
    co_await PlayWithFriendHelper::ShowAlertAsync("socket.duplicatedconnected");
    PlayWithFriendHelper::GoLobby();
}

// ---- Leaving ----

void PopupGlobalPlayOption2::ClosePopupPlayWithFriend() {
    // Tells the friend first, whose popup then closes through the "enterMain" event, and closes
    // this one.
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("enterMain", "", true);
    StartTask(CloseActionPlayWithFriend());
}

engine::Task<void> PopupGlobalPlayOption2::CloseActionPlayWithFriend() {
    // Puts the ready look back to the option state before the common closing, so a ready player
    // does not leave with the covers still on.
    SetPreventTouch(true);
    ShowAllOf(ObjectsReadyCover, false);
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, FriendState::SET_OPTION);
    if (ObjectCustomizationCover) ObjectCustomizationCover->SetActive(true);
    if (ControlPlayListReady) ControlPlayListReady->SetCancel(false);
    co_await CloseAction();
}




namespace {

constexpr engine::Color kCourseCharacterHidden{1.0f, 1.0f, 1.0f, 0.0f};

// The alert of a failed request: the server's message, or the network error without a reply.
engine::Task<void> AlertCourseFailure(const VodiVoza::WebRequestPost& request) {
    // Without a response, or when the network itself failed, there is no server text to show, so
    // the localised network message is used.
    const std::string message =
        request.Response && request.Response->IsNetworkSucceed ? request.Response->Message : L::Get("scene.message.networkerror");
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(message), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

}  // namespace

// Wraps the course start in two touch locks. The popup's lock is lifted only if the popup still
// exists, while the indicator's lock is global and is lifted in any case; otherwise it would stay
// locked after a scene change. The tutorial runs before the locks because it needs the player's
// taps.
engine::Task<void> PopupGlobalPlayOption2::DarkAreaStartAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    co_await Helper::TutorialHelper::ShowFirstGamePlayTutorial();
    if (!self) co_return;
    Indicator::SetPreventTouchIndiciatorAll(true);
    SetPreventTouch(true);
    co_await DarkAreaStart();
    if (self) SetPreventTouch(false);
    Indicator::SetPreventTouchIndiciatorAll(false);
}

// Decides whether the draw can be paid for and explains a refusal itself, so the caller only has
// to stop on false. It deducts nothing.
engine::Task<bool> PopupGlobalPlayOption2::CanDrawCourse(bool injectorOn) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return false;
    // With the injector on the player must first agree, and then one inject item must be in stock.
    // The normal currency is not checked on this path.
    if (injectorOn) {
        const std::string word = L::Get(std::string("word.") + std::string(Helper::AstralBonusHelper::ItemAstralInjectKey));
        auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.treeoflife.stageplay", word, 1)), true,
                                                                 VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await question;
        if (!question.Popup() || !question.Popup()->Result) co_return false;
        if (user->GetItemAmount(Helper::AstralBonusHelper::ItemAstralInjectKey) < 1) {
            co_await PopupManager::ShowItemLessPopup(std::string(Helper::AstralBonusHelper::ItemAstralInjectKey));
            co_return false;
        }
        co_return true;
    }
    const auto metaData = Global::MetaData();
    const std::string moneyType = metaData ? metaData->DarkAreaDrawMoneyType : std::string();
    // Without the injector the balance must reach the course price: with a price of 100, a balance
    // of 100 passes and 99 opens the popup for missing items.
    if (user->GetItemAmount(moneyType) >= Helper::AstralBonusHelper::GetPlayCostRewardItem().Value) co_return true;
    co_await PopupManager::ShowItemLessPopup(moneyType);
    co_return false;
}

// Runs a course from the button to the game scene: time check, payment check, draw request, slot
// machine and start request. EscControl stays set during the run and is cleared wherever the popup
// remains open for another attempt.
engine::Task<void> PopupGlobalPlayOption2::DarkAreaStart() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    // Shared ending for an expired course period: after the alert the player returns to the dark
    // moon scene. It is used both for the local clock check and for the server's refresh answer.
    const auto timeOver = [self]() -> engine::Task<void> {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.astralbonus.timeover")), true,
                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        if (!self) co_return;
        SceneManager::SceneTo<SceneDarkMoon>();
        self->IsEnd = true;
        self->Close();
    };
    ControlAstralBonusUI* bonus = UI ? UI->ControlAstralBonusUI.Get() : nullptr;
    if (bonus && bonus->GetRemainTimeIsEnd()) {
        co_await timeOver();
        co_return;
    }
    EscControl = true;
    SceneManager::PlaySfx("sfx/sfx_playstart");
    const bool injectorOn = bonus && bonus->IsInjectUse();
    auto canDraw = CanDrawCourse(injectorOn);
    const bool drawing = co_await canDraw;
    if (!self) co_return;
    // A declined question or a missing item leaves the popup as it was, with escape working again.
    if (!drawing) {
        EscControl = false;
        co_return;
    }

    const std::shared_ptr<User> user = Global::User();
    const std::string token = user ? user->Token : std::string();
    const int32_t playCount = user && user->Profile() ? user->Profile()->DarkAreaPlayCount : 0;
    auto draw = std::make_shared<Api::ApiDarkAreaDrawMaps>(sendList, currentDifficultiMode, playCount, injectorOn ? 1 : 0, token);
    co_await draw->Send();
    if (!self) co_return;
    if (!draw->Response || !draw->Response->IsSucceed) {
        co_await AlertCourseFailure(*draw);
        if (self) EscControl = false;
        co_return;
    }
    // The server found the player's data out of date, which is handled like an expired period even
    // though the local time check passed.
    if (draw->ShouldRefresh) {
        co_await timeOver();
        co_return;
    }

    SceneDarkAreaSkillHelper::Setup();
    if (Routes::IsSkillActive("darkarea.dark_extension_percentage")) {
        co_await Routes::ShowEffectiveSkillToasts("darkarea.dark_extension_percentage");
        if (!self) co_return;
    }

    // A reply may lack these lists; empty ones then stand in, so the slot machine gets valid
    // objects.
    std::vector<Models::CourseTrack> courseTracks = draw->CourseTracks.value_or(std::vector<Models::CourseTrack>{});
    std::vector<int64_t> mapIDList = draw->MapIDs.value_or(std::vector<int64_t>{});
    int32_t astralBonusIndex = draw->AstralBonusIndex;
    int32_t redrawCount = 0;
    // Besides loading the covers, this slides the popup's parts out and fades the character, which
    // is why the cancel branch below plays them back in.
    co_await LoadSlotMachineCoverResourcePool(courseTracks);
    if (!self) co_return;

    // A separate copy of the popup's covers, which the slot machine can extend without touching
    // the popup's own map. What its pool holds at the end is merged back below, so a later draw
    // need not load those covers again.
    auto pool = std::make_shared<SlotTexturePool>(TexturePoolDarkArea.begin(), TexturePoolDarkArea.end());
    auto slot = PopupManager::ShowPopupAsync<PopupSlotMachine>(
        PopupSlotMachinArgs(courseTracks, mapIDList, pool, sendList, currentDifficultiMode, astralBonusIndex), false,
        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await slot;
    if (!self) co_return;
    PopupSlotMachine* machine = slot.Popup();
    // A slot machine that has already gone counts as cancelled, so no course is started without a
    // clear result.
    const PopupSlotMachine::Result result = machine ? machine->SlotMachineResult : PopupSlotMachine::Result::CANCEL;
    // After a redraw the machine's lists are the valid ones. They replace the first draw's values,
    // so the start request and the scene get the courses the player last saw.
    if (machine && machine->isRedraw) {
        mapIDList = machine->mapIDList;
        sendList = machine->sendList;
        courseTracks = machine->CourseTracks;
        redrawCount = machine->RedrawCount;
        astralBonusIndex = machine->astralBonusIndex;
    }
    if (machine && machine->TexturePool)
        for (const auto& [name, texture] : *machine->TexturePool) TexturePoolDarkArea[name] = texture;

    // Back to the options: the bonus display, price and widgets are refreshed since the draw may
    // have changed them, then the parts return as in the opening. InitDarkareaUI sets playCost, so
    // it must run before RefreshReadyCost.
    if (result == PopupSlotMachine::Result::CANCEL) {
        if (bonus) co_await bonus->InitAstralBonus();
        if (!self) co_return;
        InitDarkareaUI();
        RefreshReadyCost();
        if (Views::ObjectOf(ControlCharacter)) StartTask(Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), engine::Color::White(), CharacterFadeDuration, false));
        std::vector<engine::TaskHandle> clips;
        for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
            if (type != AnimationUIType::SCENE_PLAYLIST_RIGHT) {
                co_await engine::Delay(waitForSeconds);
                if (!self) co_return;
            }
            const auto index = static_cast<std::size_t>(type);
            if (UI && index < UI->AnimationUiContorller.size())
                if (auto* controller = UI->AnimationUiContorller[index].Get())
                    clips.push_back(StartTask(controller->ForcePlay(1.0f, AnimationUIName(type), true, {})));
        }
        for (auto& clip : clips) {
            co_await clip;
            if (!self) co_return;
        }
        EscControl = false;
        co_return;
    }
    if (result != PopupSlotMachine::Result::START) {
        EscControl = false;
        co_return;
    }

    // Confirms the packs and maps with the server under the token read before the draw. The play
    // ID and key for the scene come from this reply.
    auto start = std::make_shared<Api::ApiDarkAreaStart>(sendList, mapIDList, token);
    co_await start->Send();
    if (!self) co_return;
    if (!start->Response || !start->Response->IsSucceed) {
        co_await AlertCourseFailure(*start);
        if (self) EscControl = false;
        co_return;
    }
    const std::string playID = start->PlayId.value_or("");
    AmplitudeManager::SendLazy(AmplitudeEventDarkAreaPlayStart(playID, sendList, mapIDList, currentDifficultiMode, redrawCount));
    param = VodiVoza::UI::SceneParameters::Create();
    param->AddData("PlayId", playID);
    param->AddData("pubKey", start->PublicKey.value_or(""));
    param->AddData("mode", currentDifficultiMode);
    param->AddData("sendPackList", sendList);
    param->AddData("playType", playType);
    param->AddData("gameMode", ControlOptionPatternMode ? ControlOptionPatternMode->GameMode : GameMode::NONE);
    param->AddData("courseTracks", courseTracks);
    param->AddData("restrictionMode", RestrictionMode::DARK_AREA);
    // Added only when a skill fired, so the scene can tell by the missing key that none did.
    if (start->TriggeredSkill) param->AddData("skillTriggered", *start->TriggeredSkill);
    param->AddData("astralBonusIndex", astralBonusIndex);
    param->AddData("astralInjected", injectorOn);
    SceneManager::SceneTo<SceneGamePlay>(param);
    IsEnd = true;
    Close();
}

// Loads the covers the slot machine may show and hides the popup's parts meanwhile; it returns
// when both are done. Covers are taken for every track of the drawn packs, not just the drawn
// ones, so the reels have other pictures to show.
engine::Task<void> PopupGlobalPlayOption2::LoadSlotMachineCoverResourcePool(std::vector<Models::CourseTrack> courseTracks) {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    const std::shared_ptr<User> user = Global::User();
    auto pending = std::make_shared<int32_t>(0);
    // Only the first three stages count: five course tracks give 3, two give 2, and an empty list
    // loads nothing.
    const std::size_t stages = std::min<std::size_t>(courseTracks.size(), 3);
    if (user)
        for (std::size_t i = 0; i < stages; ++i) {
            const int64_t packID = courseTracks[i].PackID;
            for (const Models::Track& track : *user->Tracks) {
                if (track.PackID != packID) continue;
                // Counted before the task starts, so a cover that finishes at once cannot lower
                // the number before it was raised. The number may touch 0 between two tracks, but
                // it is read only after the loop.
                ++*pending;
                // The lambda captures nothing and takes its values as parameters, so they live in
                // the task itself. Captures would belong to the lambda object, which ends with the
                // loop pass while the download goes on.
                auto cover = [](engine::Ref<PopupGlobalPlayOption2> popup, std::string name, std::shared_ptr<int32_t> left) -> engine::Task<void> {
                    if (popup) co_await popup->LoadCover(std::move(name));
                    --*left;
                };
                StartTask(cover(self, track.CoverFileName, pending));
            }
        }
    if (Views::ObjectOf(ControlCharacter)) StartTask(Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), kCourseCharacterHidden, CharacterFadeDuration, false));
    std::vector<engine::TaskHandle> clips;
    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        if (type != AnimationUIType::SCENE_PLAYLIST_RIGHT) {
            co_await engine::Delay(waitForSeconds);
            if (!self) co_return;
        }
        const auto index = static_cast<std::size_t>(type);
        if (UI && index < UI->AnimationUiContorller.size())
            if (auto* controller = UI->AnimationUiContorller[index].Get())
                clips.push_back(StartTask(controller->ForcePlay(-1.0f, AnimationUIName(type), true, {})));
    }
    while (self && *pending > 0) co_await engine::NextFrame{};
    // The downloads may finish before the clips do, so the clips are awaited too; otherwise the
    // slot machine could open over parts still sliding out.
    for (auto& clip : clips) {
        if (!self) co_return;
        co_await clip;
    }
}

engine::Task<void> PopupGlobalPlayOption2::LoadCover(std::string fileName) {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    // The name is entered with a null texture before the download, which marks it as taken. If two
    // stages share a pack, the second request for a cover returns here at once, and the first is
    // still counted in pending, so the caller waits for it.
    if (TexturePoolDarkArea.count(fileName) > 0) co_return;
    TexturePoolDarkArea.emplace(fileName, nullptr);
    const std::shared_ptr<User> user = Global::User();
    auto download = std::make_shared<Api::ApiDownloadImageV2>(fileName, user ? user->Token : std::string());
    co_await download->Send();
    // The entry stays null if the download brought no texture, so users of the pool must expect
    // null values as well as missing names.
    if (self && download->Texture) TexturePoolDarkArea[fileName] = download->Texture;
}

}  // namespace Tonvale::UI
