// The play scene's loading and start, and the dressing of the play field: play skin parts, hit-sound set
// and the presentation of the triggered skill.
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/album/constraint/IAlbumPlayConstraintPanel.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/characters/SceneGamePlaySkillHelper.h"
#include "features/characters/SkillToastHelper.h"
#include "models/events/SpecialEventType.h"
#include "features/settings/KeyboardHelper.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/IngameHpHelper.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationBase.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationManager.h"
#include "play/field/PatternMap.h"
#include "play/field/screen/ControlGamePlayLoading.h"
#include "play/field/screen/ControlGamePlayOpening.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/PlaySEManager.h"
#include "play/field/view/stickers/ControlIngameStickerManager.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

namespace {

using Models::ItemCategoryType;

// The three themed skills: the hit-sound set and the skin parts each one brings.
struct ThemedSkill {
    // The views point at string literals, so the table owns no text and a key built at run time
    // must not be stored here. This key is matched whole: one that differs only in its last number
    // finds no theme.
    std::string_view skillKey;
    std::string_view charmingKey;
    // Each key names its own part by the word before the dot, so the order is free. A part with no
    // key here keeps the skin it already had: the brinefall row lists no playcombojudge, the
    // vantor row does.
    std::vector<std::string_view> skinKeys;
};

// The table is built on the first call and lives until the program ends, so pointers into it, such
// as those ThemedSkillOf returns, never dangle.
const std::array<ThemedSkill, 3>& ThemedSkills() {
    static const std::array<ThemedSkill, 3> skills = {{
        {"skill.rootcharacter.pemri.reverse.3", "sfx.brinefall",
         {"playnote.brinefall", "playbackground.brinefall", "playgear.brinefall", "playpulseeffect.brinefall",
          "playhiteffect.brinefall"}},
        {"skill.rootcharacter.ossivane.reverse.3", "sfx.zephran",
         {"playnote.zephran", "playbackground.zephran", "playgear.zephran", "playpulseeffect.zephran",
          "playhiteffect.zephran"}},
        {"skill.rootcharacter.tamrel.reverse.3", "sfx.vantor",
         {"playnote.vantor", "playbackground.vantor", "playcombojudge.vantor", "playgear.vantor", "playpulseeffect.vantor",
          "playhiteffect.vantor"}},
    }};
    return skills;
}

// Returns a pointer into the static table, which the caller must not free. Null is the normal
// answer for a skill without a theme, and callers then leave the user's own choice in place.
const ThemedSkill* ThemedSkillOf(std::string_view skillItemKey) {
    for (const ThemedSkill& skill : ThemedSkills())
        if (skill.skillKey == skillItemKey) return &skill;
    return nullptr;
}

// The play-skin category of a key by its first word ("playgear.x" -> PLAY_GEAR).
std::optional<ItemCategoryType> SkinCategoryOfKey(std::string_view key) {
    // Without a dot, find gives npos and substr takes the whole key, so a bare "playgear" still
    // maps. An empty key gives an empty word and ends at nullopt.
    const std::string_view word = key.substr(0, key.find('.'));
    if (word == "playnote") return ItemCategoryType::PLAY_NOTE;
    if (word == "playbackground") return ItemCategoryType::PLAY_BACKGROUND;
    if (word == "playscouter") return ItemCategoryType::PLAY_SCOUTER;
    if (word == "playcombojudge") return ItemCategoryType::PLAY_COMBOJUDGE;
    if (word == "playgear") return ItemCategoryType::PLAY_GEAR;
    if (word == "playpulseeffect") return ItemCategoryType::PLAY_PULSEEFFECT;
    if (word == "playhiteffect") return ItemCategoryType::PLAY_HITEFFECT;
    // Callers skip a key that gets no category, so a new kind of skin part has no effect until its
    // word is added above.
    return std::nullopt;
}

// Gives null both when the panel is missing and when it has no parts, so callers need a single
// check.
ControlIngamePlaySkinParts* SkinPartsOf(const engine::Ref<ControlIngamePanel>& panel) {
    return panel ? panel->ControlIngamePlaySkinParts.Get() : nullptr;
}

}  // namespace

// The result is a copy the caller owns. An empty result means the skill brings no hit sounds, and
// SetupCharming then keeps the key from the user's settings.
std::optional<std::string> SceneGamePlay::CharmingKeyOfSkill(std::string_view skillItemKey) {
    if (const ThemedSkill* skill = ThemedSkillOf(skillItemKey)) return std::string(skill->charmingKey);
    return std::nullopt;
}

// Clearing loaded first holds back the frame step and the fixed step, which both return at once
// while it is false. StartStageAudio sets it again as its last act, so nothing is measured against
// a half-built stage.
void SceneGamePlay::InitIngameLogicValue() {
    loaded = false;
    apiProgressing = false;
    isAllNoteEnd = false;
    currentNoteCount = 0;
}

// Chooses how many seconds the music may stray from the play clock before OnEnterFrame moves it.
// It reads lunaticMode, so that flag has to be settled before Load begins.
void SceneGamePlay::SetModifyConstant() { SyncModifyConstant = lunaticMode ? SyncModifyConstantLunatic : SyncModifyConstantNormal; }

// The scene can be destroyed during any co_await, so self is tested after each one before members
// are touched; a new await needs the same test. The track is taken by value because the coroutine
// outlives the caller's argument. The steps depend on each other: skin keys, then skin parts, then
// what is shown on those parts, then media, actions, opening and sound.
engine::Task<void> SceneGamePlay::Load(Models::Track playTrack) {
    engine::Ref<SceneGamePlay> self(this);
    InitIngameLogicValue();
    SetModifyConstant();
    if (UI && controlIngameActionDecorationManager)
        controlIngameActionDecorationManager->Init(AlbumID, static_cast<int32_t>(playType), *UI);
    if (UI && controlIngameStickerManager) controlIngameStickerManager->Init(*UI);
    co_await SetupCharming();
    if (!self) co_return;

    // Only writes the skin keys. It has to come before the next step, which builds the parts from
    // them; keys set later would miss this build.
    SetupNoteSkinFromSkill();
    co_await SetupControlIngameNoteSkinParts();
    if (!self) co_return;

    // From here on the steps use the HUD and background references that
    // SetupControlIngameNoteSkinParts has just filled in. Moved above it, SetupGameInfo and
    // SetupBackground would find them null, or still pointing at earlier parts, on a first or
    // repeated load.
    SetSpecialEvent();
    SetupGameInfo(playTrack);
    SetupBackground();
    if (controlIngameStickerManager) co_await controlIngameStickerManager->LoadUserStickers();
    if (!self) co_return;
    if (currentMap && controlIngameActionDecorationManager)
        co_await controlIngameActionDecorationManager->RefreshDecorationAsync(*currentMap);
    if (!self) co_return;

    if (ControlIngamePanelBase) ControlIngamePanelBase->SetViewPanel();
    if (ControlIngameCircleEffect) ControlIngameCircleEffect->InitPulse(lunaticMode);
    InitIngameHP();
    if (ControlIngameBackground) ControlIngameBackground->InitBackground(backgroundEffect, restrictionMode);

    // An empty result needs no handling here: either the scene is gone, or LoadStageMedia has
    // already run the exit for a failed download.
    auto media = co_await LoadStageMedia(playTrack);
    if (!self || !media) co_return;
    if (IngameNotePanel) {
        IngameNotePanel->Setup(media->config, media->chart, lunaticMode);
        IngameNotePanel->ActionGameEnd = [this] { CheckGameEndByNoteCount(); };
    }
    if (TriggeredSkills && TriggeredSkills->character) co_await SkillToastHelper::LoadSkillToast(*TriggeredSkills);
    if (!self) co_return;

    // Started as a task and not awaited, so the loading screen goes away while the steps below
    // carry on.
    VodiVoza::LoomTaskExtension::Run(VodiVoza::UI::SceneManager::GamePlayLoadingOff(), VodiVoza::LoomTaskLevel::LEVEL_0);
    ChangeRateAndScoreValue();
    Log::Trace("노트패널을 초기화 했습니다.");
    // Each note's share of the whole is stored as a reciprocal: 500 notes give 0.002. The count
    // check keeps an empty chart from dividing by zero.
    if (const auto& logic = Logic(); logic && logic->NoteCount() > 0)
        IngameHpHelper::SetNoteCountReverse(1.0f / static_cast<float>(logic->NoteCount()));
    if (IngameNotePanel) {
        IngameNotePanel->GetGameObject().SetActive(true);
        co_await IngameNotePanel->InitIngameAction();
        if (!self) co_return;
    }

    co_await SetCharacterSkillAssets();
    if (!self) co_return;
    // Both sticker steps must finish before RefreshIngameAction, which collects whatever is in the
    // sticker list at that moment. A sticker loaded after it would get no actions until the next
    // refresh.
    co_await LanchObstrudctionSticker();
    if (!self) co_return;
    RefreshIngameAction();

    // False means the player has already been sent back to the album screen or the scene is gone,
    // so the play must not start.
    const bool opened = co_await PlayStageOpening(true);
    if (!self || !opened) co_return;

    // With constraints on the album, their animation runs between the opening and the first note.
    // Raising isFinished for that time makes the pause button do nothing, and it has to be lowered
    // again or the play would count as over.
    if (!albumPlayConstraintList.empty()) {
        isFinished = true;
        if (ControlReziAlbumIngamePlayConstraint) co_await ControlReziAlbumIngamePlayConstraint->AnimationPlayConstraint();
        if (!self) co_return;
        isFinished = false;
    }
    // The note panel and the music are started together, but the audio may begin a little later;
    // StartStageAudio waits for that and then lines the two up.
    if (IngameNotePanel) IngameNotePanel->Play();
    if (UI && UI->AudioPlayer) UI->AudioPlayer->Play();
    co_await StartStageAudio();
}

namespace {

// Looked up afresh on each call, since the manager or its screen may be missing. An empty Ref just
// means that no progress is drawn.
engine::Ref<ControlGamePlayLoading> PlayLoadingScreenOfScene() {
    auto* manager = VodiVoza::UI::SceneManager::singleton.Get();
    return manager ? manager->ControlGamePlayLoading : engine::Ref<ControlGamePlayLoading>();
}

}  // namespace

// Downloads the audio and the chart side by side and turns them into a clip, a panel config and a
// pattern map. A filled result has all three set. On an empty one the caller only has to stop, as
// any leaving of the scene has been done here.
engine::Task<std::optional<SceneGamePlay::StageMedia>> SceneGamePlay::LoadStageMedia(Models::Track playTrack) {
    engine::Ref<SceneGamePlay> self(this);
    const auto user = Global::User();
    // With no user signed in the token stays empty and the requests are made without one.
    const std::optional<std::string> token = user ? std::optional<std::string>(user->Token) : std::nullopt;
    auto audioRequest = std::make_shared<Api::ApiDownloadTrackMp3>(playTrack.AudioFileName, token);
    auto chartRequest = std::make_shared<Api::ApiDownloadTrackMapBinary>(mapInfo.first, mapInfo.second, token);
    // Each request lives in its own task, so that leaving the scene mid-download frees nothing in use.
    VodiVoza::LoomTaskExtension::Run([](std::shared_ptr<Api::ApiDownloadTrackMp3> request) -> engine::Task<void> {
        // The request comes in as a parameter, not a capture, on purpose. A coroutine keeps its
        // parameters in its own frame, while captures live in the lambda object, a temporary that
        // is destroyed at the end of this statement, with the download still running.
        co_await request->Send();
    }(audioRequest), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTaskExtension::Run([](std::shared_ptr<Api::ApiDownloadTrackMapBinary> request) -> engine::Task<void> {
        co_await request->Send();
    }(chartRequest), VodiVoza::LoomTaskLevel::LEVEL_0);
    // Drops hit sounds queued by an earlier run. Their times would lie behind or within the new
    // clock, and the frame step would play them without any note being hit.
    PlaySePoolList.clear();

    // Polls once a frame until both requests are done, whether they succeeded or failed. The bar
    // shows the mean of the two: audio at 0.5 and chart at 1.0 give 0.75.
    while (!audioRequest->IsDone() || !chartRequest->IsDone()) {
        if (auto screen = PlayLoadingScreenOfScene()) screen->Progress((audioRequest->Progress() + chartRequest->Progress()) / 2.0f);
        co_await engine::NextFrame();
        if (!self) co_return std::nullopt;
    }

    // A play never starts on a missing clip or chart.
    if (!audioRequest->IsSucceed() || audioRequest->Audio->Length() <= 0.0f || !chartRequest->IsSucceed()) {
        Log::Error("play not started: the {0} could not be loaded", !audioRequest->IsSucceed() ? "audio" : "chart");
        co_await LeaveAfterFailedDownload();
        co_return std::nullopt;
    }

    StageMedia media;
    media.clip = audioRequest->Audio;
    if (engine::AudioSource* audio = UI ? UI->AudioPlayer.Get() : nullptr) {
        audio->SetClip(media.clip);
        audio->SetVolume(UserConfigs::GameSound.Value());
    }
    // Kept as a reciprocal so that the frame step gets the progress with one multiplication: for a
    // 120 s clip, 30 s played gives 0.25. The check above has ruled out a length of zero.
    audioLengthDevided = 1.0f / media.clip->Length();

    // A local copy, so that the random-lane skill changes this chart only and gameMode keeps the
    // mode the scene was set to.
    GameMode laneMode = gameMode;
    if (IsCanSkill() && SceneGamePlaySkillHelper::IsSkillActive("play.mix_random")) laneMode = GameMode::SPECIAL_RANDOM;
    const auto shortcuts = KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray();
    // A fixed speed takes the place of the player's own setting for this play.
    const float noteSpeed = isFixedSpeed ? static_cast<float>(fixedSpeedValue) : Util::GetNoteSpeed();
    media.config = std::make_shared<ControlIngameNotePanelConfig>(noteSpeed, static_cast<uint8_t>(LaneCount), NoteViewCapacity,
                                                                  shortcuts);
    // PatternMap reports unreadable data by throwing. The error is caught here so that it ends in
    // the same exit as a failed download and does not escape from Load.
    try {
        media.chart = std::make_shared<PatternMap>(chartRequest->Data, laneMode);
    } catch (const std::exception& error) {
        Log::Error("play not started: the chart does not read: {0}", error.what());
    }
    // The exit stands after the try block because C++ does not allow co_await inside a catch
    // handler. If the constructor threw, the assignment never happened and chart is still null.
    if (!media.chart) {
        co_await LeaveAfterFailedDownload();
        co_return std::nullopt;
    }
    // The loop's last report was made before both requests were done, so the bar may still stand
    // below full.
    if (auto screen = PlayLoadingScreenOfScene()) screen->Progress(1.0f);
    co_return media;
}

// Returns true only if the opening ran to its end and the scene still exists. With
// tellActionManager false, the opening plays without announcing itself to the action manager.
engine::Task<bool> SceneGamePlay::PlayStageOpening(bool tellActionManager) {
    engine::Ref<SceneGamePlay> self(this);
    bool challengeAlbum = false;
    if (isReziAlbumPlay) {
        const auto user = Global::User();
        // The pointer leads into the user's album list, so it is used only before the opening is
        // awaited; just the challenge flag is carried further.
        const Models::Album* album =
            user ? FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == AlbumID; }) : nullptr;
        if (album == nullptr) {
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::string(WrongEntryMessage)), true,
                                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            co_await alert;
            Log::Error(NoAlbumError);
            // Nothing else leaves the scene: back to the albums.
            if (self) SceneToRoot(SceneRoot::SCENE_STAGEMODE);
            co_return false;
        }
        challengeAlbum = album->AlbumType == Models::AlbumType::CHALLENGE;
    }
    if (tellActionManager) controlIngameActionManager.ActionOpening();
    if (challengeAlbum)
        co_await reziAlbumOpening();
    else
        co_await astralLineLinkin();
    // The scene may have been left while the opening played, so the caller is told whether it is
    // still there.
    co_return static_cast<bool>(self);
}

// Lines the music up with the play clock once it is really running, then opens the frame loop.
// Play must have been called on the audio source beforehand, or its time would not move.
engine::Task<void> SceneGamePlay::StartStageAudio() {
    engine::Ref<SceneGamePlay> self(this);
    engine::AudioSource* audio = UI ? UI->AudioPlayer.Get() : nullptr;
    // The time stays at 0 until playback has begun, and seeking waits for that. Without an audio
    // source the wait is skipped and the play starts on the clock alone.
    while (audio && audio->Time() == 0.0f) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    const auto& logic = Logic();
    // The clock is in milliseconds and sync in seconds. A clock of 2000 with a sync of 0.05 gives
    // (2000 - 50) * 0.001 = 1.95 s, so a positive sync holds the music behind the clock.
    // OnEnterFrame aims at the same offset; change both together or it will pull the music away
    // again.
    const double startTime = ((logic ? logic->TimeMilliseconds : 0) - sync * 1000.0) * 0.001;
    if (audio) audio->SetTime(static_cast<float>(startTime));
    // Zero makes the first frame step whose clock has reached 0 take a sync sample at once; after
    // that, ReportSync moves the mark to the next full second.
    nextSyncReportMilliseconds = 0;
    controlIngameActionManager.ActionStart(startTime);
    gameState = GameState::START;
    if (vibrate || vibrateLong) Vibrator::InitTimer();
    // Has to stay last: from here on OnEnterFrame and FixedUpdate do their work, and they rely on
    // the audio position and the game state set above.
    loaded = true;
}

// The opening for plays that are not a challenge album, which is why no album is handed to
// GetOpeningType. While isFinished is up, the pause button is ignored.
engine::Task<void> SceneGamePlay::astralLineLinkin() {
    isFinished = true;
    if (IngameNotePanel) IngameNotePanel->SetNotePanelSpeed(EffectSpeed);
    const GamePlayOpeningType opening = ControlGamePlayOpening::GetOpeningType(playType, nullptr, StageNum, lunaticMode);
    if (ControlGamePlayOpening) co_await ControlGamePlayOpening->PlayOpening(static_cast<int32_t>(opening));
    isFinished = false;
}

// Looks the album up again by its id, because GetOpeningType needs the album itself here and not
// just the flag PlayStageOpening worked out.
engine::Task<void> SceneGamePlay::reziAlbumOpening() {
    isFinished = true;
    if (IngameNotePanel) IngameNotePanel->SetNotePanelSpeed(EffectSpeed);
    const auto user = Global::User();
    const Models::Album* album = user ? FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == AlbumID; }) : nullptr;
    const GamePlayOpeningType opening =
        ControlGamePlayOpening::GetOpeningType(Models::PlayType::REZI_ALBUM, album, StageNum, lunaticMode);
    if (ControlGamePlayOpening) co_await ControlGamePlayOpening->PlayOpening(static_cast<int32_t>(opening));
    isFinished = false;
}

// The key is taken by value so that the coroutine holds it itself, even when the caller passed a
// temporary.
engine::Task<void> SceneGamePlay::LoadSceneSticker(std::string key) {
    if (controlIngameStickerManager) co_await controlIngameStickerManager->LoadSticker(std::move(key));
}

// Picks the hit-sound set: the one from the user's settings, unless the shown character skill has
// a themed set, which then wins. With hit sounds off nothing is loaded.
engine::Task<void> SceneGamePlay::SetupCharming() {
    if (!PlaySE) co_return;
    ResetCharmingSoundTimer();
    std::string itemKey = UserConfigs::CharmingKey.Value();
    if (const Models::SkillTriggered* skill = ShownCharacterSkill(); skill && skill->skillItemKey) {
        if (auto themed = CharmingKeyOfSkill(*skill->skillItemKey)) itemKey = *themed;
    }
    co_await PlaySEManager::SetupPlaySEAsync(itemKey, PlaySeValue);
}

// Overwrites the skin keys of the themed parts only; the other parts stay as chosen. Nothing is
// built here.
void SceneGamePlay::SetupNoteSkinFromSkill() {
    const Models::SkillTriggered* skill = ShownCharacterSkill();
    const ThemedSkill* themed = skill && skill->skillItemKey ? ThemedSkillOf(*skill->skillItemKey) : nullptr;
    if (ControlIngamePlaySkinParts* parts = SkinPartsOf(ControlIngamePanelBase); parts && themed) {
        for (std::string_view key : themed->skinKeys)
            if (auto category = SkinCategoryOfKey(key)) parts->SetPlaySkinKey(*category, std::string(key));
    }
    if (UI && UI->RectAstraline) UI->RectAstraline->GetGameObject().SetActive(UserConfigs::PanelAstraline.Value());
}

engine::Task<void> SceneGamePlay::SetupControlIngameNoteSkinParts() {
    engine::Ref<SceneGamePlay> self(this);
    ControlIngamePlaySkinParts* parts = SkinPartsOf(ControlIngamePanelBase);
    if (parts == nullptr) co_return;
    // The parts can go away on their own while they are being built, so they get a Ref beside the
    // scene's. The raw pointer may be used after the await only because both are tested.
    engine::Ref<ControlIngamePlaySkinParts> partsRef(parts);
    // These keys are written after the ones from a themed skill, so the versus skin wins for the
    // six parts listed. For example "playgear.{0}" becomes "playgear.tessgrid_b" and lands in
    // PLAY_GEAR.
    if (isReziVersus) {
        for (std::string_view format :
             {"playbackground.{0}", "playcombojudge.{0}", "playgear.{0}", "playnote.{0}", "playpulseeffect.{0}", "playscouter.{0}"}) {
            const std::string key = engine::Format(format, "tessgrid_b");
            if (auto category = SkinCategoryOfKey(key)) parts->SetPlaySkinKey(*category, key);
        }
    }
    if (isPlayWithFriend)
        co_await parts->InstantiateSkinPartsPlayWithFriend();
    else
        co_await parts->InstantiateSkinParts();
    if (!self || !partsRef) co_return;

    // The HUD pieces belong to the scouter skin; the scene only keeps references to them. They
    // have to be fetched again after each build, or the scene would go on writing to the old ones.
    if (ControlIngameScouter* scouter = parts->ControlIngameScouter.Get()) {
        if (scouter->ButtonPause) {
            // Presses are ignored while isFinished is set, which covers the openings, the
            // constraint animation and the time after the track's end.
            AddSubscription(scouter->ButtonPause->OnClickAsObservable().Subscribe([this](engine::Unit) {
                if (!isFinished) isPaused.SetValue(true);
            }));
        }
        ControlIngameRate = scouter->ControlIngameRate;
        ControlIngameScore = scouter->ControlIngameScore;
        ControlIngameHp = scouter->ControlIngameHp;
        ControlIngameProgress = scouter->ControlIngameProgress;
        ControlIngameTrackInfo = scouter->ControlIngameTrackInfo;
        if (ControlIngameProgress) ControlIngameProgress->ResetProgress();
    }
    ControlIngameBackground = parts->ControlIngameBackground;
    SetGearVisualDecoration(parts->ControlIngameGear.Get());
    if (IngameNotePanel) IngameNotePanel->SetSkinParts(*parts);
    ControlIngameCircleEffect = parts->ControlIngamePulseEffect;
    SetPlayWithFriendScouter();
    // Must follow the block that takes the HP bar from the scouter, since it hides that bar in
    // favour of the versus one.
    SetReziVersusScouter();
}

void SceneGamePlay::SetGearVisualDecoration(ControlIngameGear* gear) {
    if (gear == nullptr) return;
    if (UI && UI->ControlIngameGearVisualDecoration) UI->ControlIngameGearVisualDecoration->SetGearVisualDecoration(*gear);
    // The gear's effect panels act as templates: each is copied, and the copy, not the original,
    // is set up with the note field.
    for (const auto& panel : gear->ControlPlayEffectPanels) {
        if (!panel) continue;
        // Copies go under the back viewport, or under the gear itself when the UI has no such
        // viewport.
        engine::GameObject* parent = UI && UI->RectViewportBack ? &UI->RectViewportBack->GetGameObject() : &gear->GetGameObject();
        engine::Ref<engine::GameObject> copy = engine::Instantiate(panel->GetGameObject(), parent);
        if (!copy) continue;
        if (auto* effect = copy->GetComponent<ControlPlayEffectAsset>(); effect && ControlIngamePanelBase)
            effect->InitPlayEffect(*ControlIngamePanelBase, lunaticMode);
    }
}

void SceneGamePlay::SetPlayWithFriendScouter() {
    if (!isPlayWithFriend) return;
    ControlIngamePlaySkinParts* parts = SkinPartsOf(ControlIngamePanelBase);
    // Only the friend scouter carries a second rate and score. With another scouter type the cast
    // gives null and the friend fields are left as they were.
    auto* scouter = parts ? dynamic_cast<ControlIngameScouterPlayWithFriend*>(parts->ControlIngameScouter.Get()) : nullptr;
    if (scouter == nullptr) return;
    ControlIngameRateFriend = scouter->ControlIngameRateFriend;
    ControlingameScoreFriend = scouter->ControlIngameScoreFriend;
}

void SceneGamePlay::SetReziVersusScouter() {
    if (!isReziVersus) return;
    ControlIngamePlaySkinParts* parts = SkinPartsOf(ControlIngamePanelBase);
    auto* scouter = parts ? dynamic_cast<ControlIngameScouterTessgridB*>(parts->ControlIngameScouter.Get()) : nullptr;
    if (scouter == nullptr) return;
    ControlReziAlbumVersusHp = scouter->ControlReziAlbumVersusHp;
    if (ControlIngameHp) ControlIngameHp->GetGameObject().SetActive(false);
    if (ControlReziAlbumVersusHp) {
        ControlReziAlbumVersusHp->GetGameObject().SetActive(true);
        ControlReziAlbumVersusHp->InitOption();
    }
}

void SceneGamePlay::SetSpecialEvent() {
    if (isAprilFoolsDay && ControlIngamePanelBase) ControlIngamePanelBase->SetSpecialEvent(static_cast<int32_t>(SpecialEventType::FOOLS_DAY));
}

// Does nothing without a track info panel, which comes from the scouter skin. The difficulty mark
// also needs currentMap; without it, only the track's own texts are set.
void SceneGamePlay::SetupGameInfo(const Models::Track& playTrack) {
    if (!ControlIngameTrackInfo) return;
    ControlIngameTrackInfo->SetUI(playTrack);
    engine::Component* mark = ControlIngameTrackInfo->ControlDifficultyMark.Get();
    if (mark && currentMap) {
        DifficultyMarkHelper::SetMark(mark, *currentMap, lunaticMode, restrictionMode);
        DifficultyMarkHelper::SetHiddenDifficulty(mark, Helper::ReziAlbumHelper::IsExtra(currentMap->Mode()));
    }
}

void SceneGamePlay::SetupBackground() {
    if (UI && UI->RectAstraline) UI->RectAstraline->GetGameObject().SetActive(UserConfigs::PanelAstraline.Value());
    if (backgroundEffect && ControlIngameBackground) ControlPlayEffectAssetList = ControlIngameBackground->ControlPlayEffectAssetList;
}

// Shows the toast first, then tries the stickers one after the other. Each launcher checks for its
// own skill.
engine::Task<void> SceneGamePlay::SetCharacterSkillAssets() {
    if (!TriggeredSkills || !TriggeredSkills->character || !IsCanSkill()) co_return;
    co_await SkillToastHelper::ShowCurrentSkillToast();
    co_await LaunchMacaroonSticker();
    co_await LaunchWrenmossSticker();
}

// Both conditions are needed: the effect must be active, and the shown skill must be this very
// item. An absent skillItemKey compares unequal to the text, so it loads nothing.
engine::Task<void> SceneGamePlay::LaunchMacaroonSticker() {
    const Models::SkillTriggered* skill = ShownCharacterSkill();
    if (SceneGamePlaySkillHelper::IsSkillActive("play.macaron_to_bonus") && skill &&
        skill->skillItemKey == "skill.rootcharacter.zove.reverse.3")
        co_await LoadSceneSticker("noahmacaroon");
}

engine::Task<void> SceneGamePlay::LaunchWrenmossSticker() {
    const Models::SkillTriggered* skill = ShownCharacterSkill();
    if (SceneGamePlaySkillHelper::IsSkillActive("play.strange_song") && skill &&
        skill->skillItemKey == "skill.rootcharacter.wrenmoss.reverse.3")
        co_await LoadSceneSticker("wrenmossattack");
}

engine::Task<void> SceneGamePlay::LanchObstrudctionSticker() {
    if (isObstructionOfVission)
        co_await LoadSceneSticker(Helper::ReziAlbumHelper::GetObstructionOfVissionStickerKey(obstructionOfVissionValue));
}

// Rebuilds the action list from scratch. Clearing first lets it be called again without
// registering a sticker or decoration twice, and empty slots in either list are skipped.
void SceneGamePlay::RefreshIngameAction() {
    controlIngameActionManager.ClearAllIngameActionList();
    if (controlIngameStickerManager)
        for (const auto& sticker : controlIngameStickerManager->ControlStickerList)
            if (sticker) controlIngameActionManager.AddIngameAction(*sticker);
    if (controlIngameActionDecorationManager)
        for (const auto& decoration : controlIngameActionDecorationManager->ControlIngameActionDecorationList)
            if (decoration) controlIngameActionManager.AddIngameAction(*decoration);
}

}  // namespace Tonvale::UI
