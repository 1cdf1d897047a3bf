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
#include "features/story/ControlCharacterBase.h"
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

namespace Tonvale::UI {

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(int32_t fixRestrictionMode, std::shared_ptr<const Models::Track> track,
                                                       int32_t mode, Models::PlayType playType,
                                                       IGlobalPlayOption* globalPlayOption, Tonvale::SceneRoot sceneRoot,
                                                       std::optional<Models::RewardItem> price, AddParamBag addParam)
    : PopupGlobalPlayOption2Args(std::move(track), mode, playType, globalPlayOption, sceneRoot, std::move(price),
                                 std::move(addParam)) {
    FixRestrictionMode = fixRestrictionMode;
}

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
    const auto user = Global::User();
    if (!user) return;
    if (const Models::Map* found = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; })) {
        map = std::make_shared<Models::Map>(*found);
        if (const Models::Track* owner = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == found->TrackID(); }))
            track = std::make_shared<const Models::Track>(*owner);
    }
}

}  // namespace

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t stageNum,
                                                       IGlobalPlayOption* globalPlayOption,
                                                       std::optional<Models::RewardItem> price)
    : PlayType(Models::PlayType::DARKMOON),
      GlobalPlayOption(globalPlayOption),
      PriceItem(std::move(price)),
      FixRestrictionMode(static_cast<int32_t>(RestrictionMode::DARK_AREA)),
      SceneRoot(Tonvale::SceneRoot::SCENE_DARK_MOON),
      DarkMoon(std::move(darkMoon)) {
    if (!DarkMoon) return;
    const int64_t mapID = stageNum < 4 ? Helper::DarkMoonHelper::GetDefaultStageMapID(*DarkMoon, stageNum)
                                       : Helper::DarkMoonHelper::GetSpecialStageMapID(*DarkMoon);
    std::shared_ptr<Models::Map> map;
    PlayOptionChartOf(mapID, map, Track);
    if (map) mode = map->Mode();
}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int64_t mapID,
                                                       IGlobalPlayOption* globalPlayOption)
    : PlayType(Models::PlayType::DARKMOON),
      GlobalPlayOption(globalPlayOption),
      SceneRoot(Tonvale::SceneRoot::SCENE_DARK_MOON),
      DarkMoon(std::move(darkMoon)),
      IsDarkMoonRandomPlay(true) {
    if (!DarkMoon) return;
    PriceItem = Helper::DarkMoonHelper::GetDefaultStagePrice(*DarkMoon);
    std::shared_ptr<Models::Map> map;
    PlayOptionChartOf(mapID, map, Track);
    if (map) mode = map->Mode();
}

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
constexpr float kPlayOptionCloseUiSpeed = -1.0f;

void PlayOptionActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// ---- Creation ----

void PopupGlobalPlayOption2::Awake() {
    IndicatorFlags(Util::IsFestival() ? VodiVoza::UI::IndicatorFlags::NONE : VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    if (UI && UI->ControlLunaticIcon) PlayOptionSteps::ListenClick(*this, UI->ControlLunaticIcon->Button, [this] { OnClickChangeLunatic(); });
    if (ControlPlayListDifficultyMode) {
        const auto& items = ControlPlayListDifficultyMode->ControlPlayListDifficultyModeItemList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto mode = static_cast<int32_t>(i);
            if (items[i]) PlayOptionSteps::ListenClick(*this, items[i]->Button, [this, mode] { OnClickChangeDifficultyMode(mode); });
        }
        PlayOptionSteps::ListenClick(*this, ControlPlayListDifficultyMode->ButtonChangeMode, [this] { OnClickChangeFingerMode(); });
    }
    if (UI) PlayOptionSteps::ListenClick(*this, UI->ButtonSuggestionOption, [this] { OnClickSuggestionOption(); });
    if (ControlPlayListReady) ControlPlayListReady->Init([this](std::shared_ptr<PlayListTrack>) { ClickGameStart(); });
    if (UI) PlayOptionSteps::ListenClick(*this, UI->ButtonBack, [this] { OnClickBack(); });
    for (auto* shortcut : {ControlPlayCustomizationShortCutSticker.Get(), ControlPlayCustomizationShortCutDetail.Get()})
        if (shortcut) shortcut->SetAction([this] { RefreshUserPlayOption(); });
    if (ControlUserPlaySkin) ControlUserPlaySkin->SetActionRefresh([this] { RefreshUserPlayOption(); });
    if (UI)
        for (std::size_t i = 0; i < UI->AnimationUiContorller.size(); ++i)
            if (auto* controller = UI->AnimationUiContorller[i].Get())
                controller->AnimationInit(0.0f, AnimationUIName(static_cast<AnimationUIType>(i)), -1.0f);
}

// ---- Opening ----

engine::Task<void> PopupGlobalPlayOption2::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupGlobalPlayOption2>> popupArgs) {
    const auto* args = dynamic_cast<const PopupGlobalPlayOption2Args*>(popupArgs.get());
    if (!args) co_return;
    EscControl = true;
    playType = args->PlayType;
    fixRestrictionMode = args->FixRestrictionMode;
    sendList = args->SendList;
    currentDifficultiMode = args->mode;
    sceneRoot = args->SceneRoot;
    playCost = args->PriceItem;
    darkMoon = args->DarkMoon;
    isDarkMoonRandomPlay = args->IsDarkMoonRandomPlay;
    if (args->ScenePlaylist) scenePlayList = args->ScenePlaylist;
    lunaticMode = playType == Models::PlayType::DARK_AREA || isPlayWithFriend ? false : UserConfigs::PlayListLunaticMode.Value();
    if (UI && UI->ControlLunaticIcon) UI->ControlLunaticIcon->InitLunaticIcon(lunaticMode);
    if (UI && UI->ControlPlayListBG) UI->ControlPlayListBG->InitBG(lunaticMode);
    StartTask(SetupOptionAsync(args->Track, playType, args->GlobalPlayOption, args->PriceItem, args->AddParam));
}

engine::Task<void> PopupGlobalPlayOption2::SetupOptionAsync(std::shared_ptr<const Models::Track> track, Models::PlayType,
                                                            IGlobalPlayOption* ibasicplay,
                                                            std::optional<Models::RewardItem> price,
                                                            std::shared_ptr<const VodiVoza::UI::SceneParameters> extraParam) {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    SetPreventTouch(true);
    GlobalPlayOption = ibasicplay;
    openerObject = dynamic_cast<engine::Object*>(ibasicplay);
    openerIsObject = openerObject.Get() != nullptr;
    playCost = std::move(price);
    if (targetMap) currentDifficultiMode = targetMap->Mode();
    param = VodiVoza::UI::SceneParameters::Create();
    if (extraParam) addParam = std::move(extraParam);
    isBgmPlaying = SceneManager::GetBGMState();
    isPreviewPlaying = SceneManager::IsPreviewPlaying();
    if (track) {
        currentPlayListTrack = std::make_shared<PlayListTrack>(track);
        currentPlayListTrack->CurrentMode = currentDifficultiMode;
        SceneManager::SetBgmPause(true);
        if (!isPreviewPlaying) {
            co_await PlayPreviewAudio(track->AudioPreviewFileName);
            if (!self) co_return;
        }
    }
    InitPlayList();
    InitPerformerTutorial();
    InitDarkareaUI();
    InitDarkMoonUI();

    auto completed = std::make_shared<int32_t>(0);
    auto count = [completed](engine::Task<void> task) -> engine::Task<void> {
        co_await std::move(task);
        ++*completed;
    };
    StartTask(count(SetCharacter()));
    StartTask(count(InitOptionUIAsync()));
    ++*completed;  // the friend room's cards
    if (!IsDarkareaMode() && UI && UI->ControlPlayListBG) UI->ControlPlayListBG->InitOpenBG(lunaticMode);
    while (self && *completed < 3) co_await engine::NextFrame{};
    if (!self) co_return;
    if (IsOpenerAlive()) {
        co_await GlobalPlayOption->AnimationBeforOpen();
        if (!self) co_return;
    }

    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        co_await engine::Delay(waitForSeconds);
        if (!self) co_return;
        const auto index = static_cast<std::size_t>(type);
        if (UI && index < UI->AnimationUiContorller.size())
            if (auto* controller = UI->AnimationUiContorller[index].Get())
                StartTask(controller->ForcePlay(1.0f, AnimationUIName(type), true, {}));
    }
    if (ControlCharacter) {
        co_await ControlCharacter->FadeShowCharacterAndDecoration(engine::Color::White(), CharacterFadeDuration, false);
        if (!self) co_return;
    }
    EscControl = false;
    SetPreventTouch(false);
}

engine::Task<void> PopupGlobalPlayOption2::PlayPreviewAudio(std::string fileName) {
    SceneManager* manager = SceneManager::singleton.Get();
    audioSource = manager ? manager->AudioSourcePreview : engine::Ref<engine::AudioSource>();
    co_await PlayOptionSteps::PlayPreview(audioSource, std::move(fileName));
}

void PopupGlobalPlayOption2::InitPlayList() {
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
    if (ControlPlayListReady) {
        if (sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST && !isPlayWithFriend)
            ControlPlayListReady->InitEvent();
        else
            ControlPlayListReady->HideEvent();
    }
    RefreshReadyCost();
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

void PopupGlobalPlayOption2::RefreshReadyCost() {
    if (!ControlPlayListReady) return;
    ControlPlayListReady->RemoveAllCost();
    if (playCost) ControlPlayListReady->AddReadyCost(*playCost);
    if (IsCanUseAstralBoost()) {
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

bool PopupGlobalPlayOption2::IsCanUseAstralBoost() const {
    switch (playType) {
        case Models::PlayType::FREE_PLAY:
        case Models::PlayType::AD_PLAY: return true;
        case Models::PlayType::DARKMOON: return !IsSpecialStageChart();
        default: return false;
    }
}

void PopupGlobalPlayOption2::InitPerformerTutorial() {
    if (playType != Models::PlayType::FREE_PLAY) return;
    if (PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK") && ControlOptionGameRestictionMode)
        ControlOptionGameRestictionMode->SetShine(true);
    if (PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC") && UI && UI->ControlLunaticIcon)
        UI->ControlLunaticIcon->SetShine(true);
}

void PopupGlobalPlayOption2::InitDarkareaUI() {
    const bool course = IsDarkareaMode();
    if (UI) {
        PlayOptionActive(UI->ControlAstralBonusUI.Get(), course);
        PlayOptionActive(UI->ControlPlayListItem.Get(), !course);
    }
    if (!course) return;
    ForceOverrideIndicator(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    playCost = Helper::AstralBonusHelper::GetPlayCostRewardItem();
    if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIDarkArea(currentDifficultiMode);
    if (UI) {
        PlayOptionActive(UI->ControlLunaticIcon.Get(), false);
        PlayOptionActive(UI->ControlPlayListBG.Get(), false);
    }
}

void PopupGlobalPlayOption2::InitDarkMoonUI() {
    if (!IsDarkMoon()) return;
    if (IsSpecialStageChart() && darkMoon) AddMultiPurposeItem(darkMoon->SpecialCostKey, false, engine::DateTime::MaxValue);
    fixRestrictionMode = static_cast<int32_t>(RestrictionMode::RISK);
    PlayOptionActive(ControlPlayListDifficultyMode.Get(), false);
    if (ControlPlayListReady) ControlPlayListReady->SetForceUnlock();
}

engine::Task<void> PopupGlobalPlayOption2::InitOptionUIAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    if (ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
    if (ControlOptionPatternMode) ControlOptionPatternMode->SetUI(static_cast<GameMode>(UserConfigs::GameMode.Value()));
    if (ControlOptionGameRestictionMode) {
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
    if (self && view) ControlCharacter = view;
}

// ---- Selectors ----

void PopupGlobalPlayOption2::OnClickChangeDifficultyMode(int32_t mode) {
    if (!PlayListTrack::IsSlot(mode)) return;
    if (IsDarkareaMode()) {
        SceneManager::PlaySfx("sfx/sfx_difficulty");
        currentDifficultiMode = mode;
        if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIDarkArea(mode);
        return;
    }
    if (isPlayWithFriend || !currentPlayListTrack) return;
    const bool fromPlayList = sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST;
    if (fromPlayList ? !currentPlayListTrack->IsCanPlay[static_cast<std::size_t>(mode)]
                     : PlayListHelper::IsLockFromNotPlayList(*currentPlayListTrack, mode))
        return;
    SceneManager::PlaySfx("sfx/sfx_difficulty");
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
    const int32_t current = ControlPlayListDifficultyMode ? ControlPlayListDifficultyMode->CurrentMode() : currentDifficultiMode;
    const int32_t first = PlayListHelper::IsThumbByMode(current) ? 3 : 0;
    int32_t next = first;
    if (IsDarkareaMode()) {
        currentDifficultiMode = next;
        if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIDarkArea(next);
    } else {
        if (isPlayWithFriend || !currentPlayListTrack) return;
        const bool fromPlayList = sceneRoot == Tonvale::SceneRoot::SCENE_PLAYLIST;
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
    ControlPlayListDifficultyMode::ShowToastMessageFingerMode(PlayListHelper::IsThumbByMode(next));
}

void PopupGlobalPlayOption2::OnClickChangeLunatic() { StartTask(LunaticAsync()); }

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
    if (UI && UI->ControlPlayListItem && currentPlayListTrack) UI->ControlPlayListItem->Setup(currentPlayListTrack, 0, lunaticMode);
}

void PopupGlobalPlayOption2::OnClickSuggestionOption() { StartTask(SuggestionOptionAsync()); }

engine::Task<void> PopupGlobalPlayOption2::SuggestionOptionAsync() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    auto presets = PopupManager::ShowPopupAsync<PopupSuggestionOption>(PopupSuggestionOptionArgs(), true,
                                                                       VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await presets;
    if (self && ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
}

void PopupGlobalPlayOption2::RefreshUserPlayOption() {
    if (ControlOptionNoteSpeed) ControlOptionNoteSpeed->SetUI();
    if (ControlUserPlaySkin) ControlUserPlaySkin->RefreshUI();
}

// ---- Queries ----

const Models::Map* PopupGlobalPlayOption2::CurrentChart() const {
    if (!currentPlayListTrack || !currentPlayListTrack->Track) return nullptr;
    const auto user = Global::User();
    if (!user) return nullptr;
    const int64_t trackID = currentPlayListTrack->Track->TrackID;
    const int32_t mode = currentPlayListTrack->CurrentMode;
    return FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; });
}

bool PopupGlobalPlayOption2::IsSpecialStageChart() const {
    const Models::Map* chart = CurrentChart();
    return darkMoon && chart && chart->MapID() == Helper::DarkMoonHelper::GetSpecialStageMapID(*darkMoon);
}

bool PopupGlobalPlayOption2::IsFestival() const { return Util::IsFestival(); }

bool PopupGlobalPlayOption2::IsVovirePlay() const {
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
    return GlobalPlayOption && (!openerIsObject || openerObject.Get() != nullptr);
}

void PopupGlobalPlayOption2::SetPreventTouch(bool on) {
    if (UI && UI->ControlPreventTouch) UI->ControlPreventTouch->SetPreventTouch(on);
}

// ---- Closing ----

void PopupGlobalPlayOption2::ClosePopup() {
    if (IsEnd) {
        Popup::Close();
        return;
    }
    if (EscControl || isPlayWithFriend || IsFestival()) return;
    StartTask(CloseAction());
}

void PopupGlobalPlayOption2::OnClickBack() {
    if (isPlayWithFriend) return;
    StartTask(CloseAction());
}

engine::Task<void> PopupGlobalPlayOption2::CloseAction() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    SetPreventTouch(true);
    EscControl = true;
    SceneManager::PlaySfx("sfx/sfx_playoption_out");
    if (ControlCharacter) StartTask(ControlCharacter->FadeShowCharacterAndDecoration(kPlayOptionCharacterHidden, CharacterFadeDuration, false));
    if (!IsDarkareaMode() && UI && UI->ControlPlayListBG)
        StartTask(lunaticMode ? UI->ControlPlayListBG->AnimationCloseBGLunatic() : UI->ControlPlayListBG->AnimationCloseBGDefault());
    std::vector<engine::TaskHandle> closing;
    for (const AnimationUIType type : {AnimationUIType::SCENE_PLAYLIST_RIGHT, AnimationUIType::CTR_BACKBUTTON}) {
        if (type != AnimationUIType::SCENE_PLAYLIST_RIGHT) {
            co_await engine::Delay(waitForSeconds);
            if (!self) co_return;
        }
        const auto index = static_cast<std::size_t>(type);
        if (UI && index < UI->AnimationUiContorller.size())
            if (auto* controller = UI->AnimationUiContorller[index].Get())
                closing.push_back(StartTask(controller->ForcePlay(kPlayOptionCloseUiSpeed, AnimationUIName(type), true, {})));
    }
    if (IsOpenerAlive()) {
        co_await GlobalPlayOption->PlayOptionCloseAction();
        if (!self) co_return;
    }
    for (auto& handle : closing) {
        co_await handle;
        if (!self) co_return;
    }
    PauseTrack();
    IsEnd = true;
    Popup::Close();
}

void PopupGlobalPlayOption2::PauseTrack() {
    if (audioSource) {
        audioSource->SetClip(nullptr);
        audioSource.Reset();
    }
    SceneManager::SetBgmPause(!isBgmPlaying);
    SceneManager::SetPreviewPause(!isPreviewPlaying);
}

}  // namespace Tonvale::UI
