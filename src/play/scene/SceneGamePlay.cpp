/*
 * Sets up one play from the scene's parameter bag and releases its effects afterwards. OnInit
 * drives the sequence: the bag is read into the scene's fields, the album or default rule set is
 * bound from them, skills, user settings and widgets are prepared, and then Load is started and
 * the widget events are subscribed. Two readers fill the same fields, one for album plays and one
 * for the other play types, and a missing required key throws before anything is loaded. The small
 * queries at the end serve the rest of the scene from those shared fields.
 */
#include "play/scene/SceneGamePlay.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/IAlbumPlayConstraintPanel.h"
#include "features/characters/SceneGamePlaySkillHelper.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "net/User.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/screen/ControlGamePlayOpening.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/screen/ControlSuperAnim.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "ui/kit/widgets/TouchManager.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

namespace {

// Reads `key` into `field` when the bag holds it; the field keeps its value otherwise.
template <class T>
bool ReadPlayParameter(const VodiVoza::UI::ISceneParameters& bag, std::string_view key, T& field) {
    // Reading into a temporary keeps the field's earlier value intact when the key is absent, so
    // member defaults act as the fallback for optional keys.
    T value{};
    if (!bag.GetData(key, value)) return false;
    field = std::move(value);
    return true;
}

}  // namespace

SceneGamePlay::SceneGamePlay() = default;

SceneGamePlay::~SceneGamePlay() = default;

// The order matters: the bag has to be read before the logic actions are bound and before
// SetupSkill, which throws otherwise. A missing required parameter leaves by exception, so neither
// Load nor a subscription is started.
void SceneGamePlay::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    VodiVoza::UI::SceneManager::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags::NONE);
    gameState = GameState::PAUSE;
    PauseGlobalSound(true);
    GetSceneParameters(sceneParameters);
    // Chooses by isReziAlbumPlay, which GetSceneParameters has just settled.
    SetIngameLogicAction();
    InitPlayWithFriend();
    ReadPlayParameter(sceneParameters, "coverTexture", TextureCover);
    SetupSkill();
    if (ControlSuperAnim) ControlSuperAnim->GetGameObject().SetActive(false);
    if (ControlGamePlayOpening) ControlGamePlayOpening->InitOpening();
    if (IngameGameOver) IngameGameOver->GetGameObject().SetActive(false);
    if (IngamePause) IngamePause->GetGameObject().SetActive(false);
    TouchManager::SetTouchEffect(false);
    InitUserConfig();
    frameMilliSecond = FrameMilliSecondFor(engine::Time::EffectiveFrameRate());
    SetupPanelSize();
    if (IngamePause) IngamePause->Init();
    if (IngameNotePanel) {
        IngameNotePanel->SetNotePanelSpeed(EffectSpeed);
        IngameNotePanel->SetBackPanelScroll(0.0f, 0.1f);
        IngameNotePanel->SetIsCanSkill(IsCanSkill());
    }
    // The mode falls back to 0 when no chart was found, so the pair is valid even without
    // currentMap.
    mapInfo = {track.TrackID, currentMap ? currentMap->Mode() : uint8_t{0}};
    Log::Trace("게임 준비 (trackID:{0}, mode:{1})", mapInfo.first, static_cast<int32_t>(mapInfo.second));
    if (IngameNotePanel) IngameNotePanel->GetGameObject().SetActive(false);
    VodiVoza::LoomTaskExtension::Run(Load(track), VodiVoza::LoomTaskLevel::LEVEL_1);

    // Pausing goes through this property: whoever sets isPaused ends up in Pause with the new
    // value.
    AddSubscription(isPaused.Subscribe([this](bool paused) { Pause(paused); }));
    // The subscriptions below take this lambda by copy, because the local one is gone once OnInit
    // returns. Exit runs as a task of its own, so the widget's callback doesn't wait for the end
    // of the play.
    const auto exitLater = [this](IngameEndState state, bool isDead) {
        VodiVoza::LoomTaskExtension::Run(Exit(state, isDead), VodiVoza::LoomTaskLevel::LEVEL_1);
    };
    if (IngamePause) {
        AddSubscription(IngamePause->OnRequestAsObservable().Subscribe([this, exitLater](ControlIngamePause::Message message) {
            // Resuming only changes the property; the subscription above then calls Pause(false).
            if (message == ControlIngamePause::Message::RESUME) isPaused.SetValue(false);
            if (message == ControlIngamePause::Message::ABANDON) exitLater(IngameEndState::ABANDON, false);
            if (message == ControlIngamePause::Message::RETRY) exitLater(IngameEndState::RETRY, false);
        }));
    }
    if (IngameGameOver) {
        // The same requests as in the pause menu, but with isDead true, since here the play was
        // already lost.
        AddSubscription(IngameGameOver->OnRequestAsObservable().Subscribe([exitLater](ControlGameOver::Message message) {
            if (message == ControlGameOver::Message::RETRY) exitLater(IngameEndState::RETRY, true);
            if (message == ControlGameOver::Message::ABANDON) exitLater(IngameEndState::ABANDON, true);
        }));
    }
    if (IngameNotePanel) {
        AddSubscription(IngameNotePanel->OnNoteHitAsObservable().Subscribe([this](const NoteHitEventArgs& e) { OnNoteHit(e); }));
        AddSubscription(IngameNotePanel->OnNoteMissAsObservable().Subscribe([this](const NoteMissEventArgs& e) { OnNoteMiss(e); }));
    }
}

void SceneGamePlay::OnClose() {
    if (ControlIngameBackground) ControlIngameBackground->DestroyBackground();
    if (ControlIngameCircleEffect) ControlIngameCircleEffect->DestroyCircleEffect();
}

// The effect objects are destroyed explicitly because the list holds only references to them.
// Empty entries are skipped, and clearing the list leaves no reference to a destroyed object.
void SceneGamePlay::OnDestroy() {
    for (const auto& effect : ControlPlayEffectAssetList) {
        if (effect) engine::Destroy(&effect->GetGameObject());
    }
    ControlPlayEffectAssetList.clear();
}

void SceneGamePlay::PauseGlobalSound(bool pause) {
    VodiVoza::UI::SceneManager::SetBgmPause(pause);
    VodiVoza::UI::SceneManager::SetPreviewPause(pause);
}

// The key is only text for the message. Callers that check several parameters at once pass the
// names joined together, so the message names the group and not the single missing one.
void SceneGamePlay::CheckParameterData(bool paramExist, std::string_view key) {
    if (!paramExist) throw std::invalid_argument(std::string(MissingParameterMessage) + std::string(key));
}

void SceneGamePlay::GetSceneParameters(const VodiVoza::UI::ISceneParameters& bag) {
    // Both reads are finished before the check, so the && below can't skip one of them.
    const bool hasPlayType = ReadPlayParameter(bag, "playType", playType);
    const bool hasGameMode = ReadPlayParameter(bag, "gameMode", gameMode);
    CheckParameterData(hasPlayType && hasGameMode, "playTypegameMode");
    if (playType == Models::PlayType::REZI_ALBUM)
        GetReziAlbumParmeters(bag);
    else
        GetDefaultParameters(bag);
    // Set last, so a throw in either reader leaves the flag untouched and SetupSkill still refuses
    // to run.
    isSceneParameterInitiated = true;
}

// No key is required here: whatever the bag lacks keeps its earlier value. The track and chart are
// looked up in the user's catalogue by the first map ID instead of being taken from the bag.
void SceneGamePlay::GetReziAlbumParmeters(const VodiVoza::UI::ISceneParameters& bag) {
    isReziAlbumPlay = true;
    ReadPlayParameter(bag, "pubKey", pubKey);
    ReadPlayParameter(bag, "albumMapIDs", albumMapIDs);
    ReadPlayParameter(bag, "lunaticMode", lunaticMode);
    ReadPlayParameter(bag, "restrictionMode", restrictionMode);
    ReadPlayParameter(bag, "albumID", AlbumID);
    sceneRoot = SceneRoot::SCENE_STAGEMODE;
    retry = false;
    courseTracks.clear();
    // One course entry per chart, in album order, so the first entry belongs to the stage that is
    // played first.
    for (int32_t mapID : albumMapIDs) courseTracks.emplace_back(mapID);
    const auto user = Global::User();
    // Without a user there is no catalogue to search, so track, currentMap and the constraints
    // stay as they were.
    if (!user) return;
    if (!albumMapIDs.empty()) {
        const int64_t firstMapID = albumMapIDs.front();
        if (const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == firstMapID; })) {
            currentMap = *map;
            if (const Models::Track* found =
                    FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == map->TrackID(); }))
                track = *found;
        }
    }
    if (const Models::Album* album = FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == AlbumID; }))
        albumPlayConstraintList = Helper::ReziAlbumHelper::GetAlbumPlayConstraintList(*album);
    isReziVersus = Helper::ReziAlbumHelper::IsReziAlbumChallengeVersus(AlbumID);
    // Has to follow the lookup that fills albumPlayConstraintList.
    SetAlbumPlayConstraint();
}

void SceneGamePlay::GetDefaultParameters(const VodiVoza::UI::ISceneParameters& bag) {
    ReadPlayParameter(bag, "astralBonusIndex", astralBonusIndex);
    ReadPlayParameter(bag, "astralInjected", astralInjected);
    ReadPlayParameter(bag, "astralBoostStep", astralBoostStep);
    ReadPlayParameter(bag, "sceneRoot", sceneRoot);
    Models::Skills skills;
    if (ReadPlayParameter(bag, "skillTriggered", skills)) {
        TriggeredSkills = std::move(skills);
        Log::Trace("스킬이 발동됩니다.");
    } else {
        Log::Trace("발동된 스킬이 없습니다");
    }
    if (!ReadPlayParameter(bag, "eventType", currentEventType)) currentEventType = EventType::NONE;
    ReadPlayParameter(bag, "eventID", currentEventID);
    // The speed value is looked up only when the bag holds the switch; without it, fixed speed is
    // turned off explicitly.
    if (ReadPlayParameter(bag, "isFixedSpeed", isFixedSpeed))
        ReadPlayParameter(bag, "fixedSpeedValue", fixedSpeedValue);
    else
        isFixedSpeed = false;

    const auto user = Global::User();
    if (playType == Models::PlayType::DARK_AREA) {
        // All five values are read first and checked together, so each one present is stored even
        // if another is missing.
        const bool hasMode = ReadPlayParameter(bag, "mode", mode);
        const bool hasSendList = ReadPlayParameter(bag, "sendPackList", sendList);
        const bool hasCourseTracks = ReadPlayParameter(bag, "courseTracks", courseTracks);
        const bool hasPlayId = ReadPlayParameter(bag, "PlayId", PlayID);
        const bool hasPubKey = ReadPlayParameter(bag, "pubKey", pubKey);
        CheckParameterData(hasMode && hasSendList && hasCourseTracks && hasPlayId && hasPubKey,
                           "modesendPackListcourseTracksPlayId");
        // The rule set is fixed by the play type here; the other branch requires it from the bag.
        restrictionMode = RestrictionMode::DARK_AREA;
        if (user && !courseTracks.empty()) {
            const Models::CourseTrack& first = courseTracks.front();
            if (const Models::Track* found = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == first.TrackID; }))
                track = *found;
            if (const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == first.MapID; }))
                currentMap = *map;
        }
    } else {
        const bool hasTrack = ReadPlayParameter(bag, "track", track);
        std::shared_ptr<Models::Map> map;
        // A null pointer under the key counts as missing. The chart is copied into currentMap, so
        // the play doesn't depend on the shared object afterwards.
        const bool hasMap = ReadPlayParameter(bag, "map", map) && map;
        if (hasMap) currentMap = *map;
        CheckParameterData(hasTrack && hasMap, "trackmap");
        // Guests get no token or key. For other users both are optional, as the results of the
        // reads aren't checked.
        if (user && !user->IsGuest) {
            ReadPlayParameter(bag, "playToken", playToken);
            ReadPlayParameter(bag, "pubKey", pubKey);
        }
        CheckParameterData(ReadPlayParameter(bag, "lunaticMode", lunaticMode), "lunaticMode");
        CheckParameterData(ReadPlayParameter(bag, "restrictionMode", restrictionMode), "restrictionMode");
        if (playType == Models::PlayType::ZOVE_CURATION) {
            const bool hasZoveTrack = ReadPlayParameter(bag, "zoveTrackID", zoveTrackID);
            const bool hasZovePack = ReadPlayParameter(bag, "zovePackID", zovePackID);
            CheckParameterData(hasZoveTrack && hasZovePack, "zoveTrackIDnoahPackID");
        } else if (playType == Models::PlayType::ZOVE_FREE_PLAY) {
            CheckParameterData(ReadPlayParameter(bag, "zovePackID", zovePackID), "zovePackID");
        }
    }
    // An absent key leaves retry at its member default, true, whereas album plays set it to false.
    ReadPlayParameter(bag, "retry", retry);
    ReadPlayParameter(bag, "isAprilFoolsDay", isAprilFoolsDay);
    if (Util::IsFestival()) {
        ReadPlayParameter(bag, "stepDoRhythmGameValue", Step_DoRhythmGameValue);
        ReadPlayParameter(bag, "stepWhatRhythmGameValue", Step_WhatRhythmGameValue);
        ReadPlayParameter(bag, "stepDetailGameValue", Step_DetailGameValue);
    }
}

void SceneGamePlay::SetIngameLogicAction() {
    if (isReziAlbumPlay) {
        actionNoteHit = [this](const NoteHitEventArgs& e) { OnNoteHitReziAlbum(e); };
        actionNoteMiss = [this](const NoteMissEventArgs& e) { OnNoteMissReziAlbum(e); };
        actionFixedUpdateGameLogic = [this] { FixedUpdateReziAlbumGameLogic(); };
    } else {
        actionNoteHit = [this](const NoteHitEventArgs& e) { OnNoteHitDefault(e); };
        actionNoteMiss = [this](const NoteMissEventArgs& e) { OnNoteMissDefault(e); };
        actionFixedUpdateGameLogic = [this] { FixedUpdateDefaultGameLogic(); };
    }
}

// TriggeredSkills may be empty, which is passed on as it is.
void SceneGamePlay::SetupSkill() {
    if (!isSceneParameterInitiated) throw std::logic_error(std::string(ParametersFirstMessage));
    SceneGamePlaySkillHelper::Setup(TriggeredSkills);
}

void SceneGamePlay::InitUserConfig() {
    sync = UserConfigs::Sync.Value();
    backgroundEffect = UserConfigs::BackgroundEffect.Value();
    // Scaled to whole hundredths and rounded down: 0.5 becomes 50, while 0.004 becomes 0 and turns
    // the hit sounds off.
    PlaySeValue = static_cast<int32_t>(std::floor(UserConfigs::PlaySe.Value() * 100.0f));
    PlaySE = PlaySeValue > 0;
    SetupVibrate();
}

void SceneGamePlay::SetupVibrate() {
    vibrate = UserConfigs::Vibrate.Value() > 0.0f;
    vibrateLong = UserConfigs::VibrateLong.Value() > 0.0f;
    // One initialisation serves both kinds, and it is skipped when both are off.
    if (vibrate || vibrateLong) Vibrator::Init();
}

// Integer division drops the fraction and the added 1 makes up for it: 60 gives 16 + 1 = 17, 120
// gives 8 + 1 = 9. A rate of zero or below counts as 60, which also avoids dividing by zero.
int32_t SceneGamePlay::FrameMilliSecondFor(int32_t frameRate) { return 1000 / (frameRate > 0 ? frameRate : 60) + 1; }

void SceneGamePlay::SetupPanelSize() {
    if (ControlIngamePanelBase) ControlIngamePanelBase->SetPanelUserConfigs(UserConfigs::PanelVertical.Value());
}

bool SceneGamePlay::IsCanSkill() const { return !isReziAlbumPlay && !isPlayWithFriend; }

// Adds up the grade counts of the stages in ingameLogics and computes one score from the sums, not
// a sum of stage scores. The entries are dereferenced unchecked, so the list must not hold null.
int32_t SceneGamePlay::GetTotalScore() const {
    int32_t perfect = 0, great = 0, good = 0;
    for (const auto& logic : ingameLogics) {
        perfect += logic->GetGradeCount(0);
        great += logic->GetGradeCount(1);
        good += logic->GetGradeCount(2);
    }
    return Util::GetScore(perfect, great, good);
}

// The pointer refers to data held through TriggeredSkills, so don't keep it after that field is
// replaced. Null means no skill, no character skill, or one not meant for the popup.
const Models::SkillTriggered* SceneGamePlay::ShownCharacterSkill() const {
    if (!TriggeredSkills || !TriggeredSkills->character || !TriggeredSkills->character->showSkillOnPopup) return nullptr;
    return &*TriggeredSkills->character;
}

// The static empty pointer outlives the call, giving the returned reference something to bind to
// when there is no note panel. Callers therefore have to test the result for null.
const std::shared_ptr<IngameLogic>& SceneGamePlay::Logic() const {
    static const std::shared_ptr<IngameLogic> none;
    return IngameNotePanel ? IngameNotePanel->IngameLogic() : none;
}

}  // namespace Tonvale::UI
