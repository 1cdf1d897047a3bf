#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "models/events/EventType.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneRoot.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/characters/Skills.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/CourseTrack.h"
#include "models/play/Exp.h"
#include "models/play/PlayType.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "models/play/RestrictionMode.h"
#include "play/field/actions/ClearState.h"
#include "play/field/actions/ControlIngameActionManager.h"
#include "play/field/view/ControlPlayEffectAsset.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
class Texture;
}

namespace Tonvale {
class PatternMap;
class SocketPlayWithFriend;
}

namespace Tonvale::Models {
class DarkAreaRankingInfoList;
class PlayWithFriendFriendRecord;
struct KioskPlayRecord;
}

namespace VodiVoza::UI {
class SceneParameters;
}

namespace Tonvale::UI {

class ControlGameOver;
class ControlGamePlayOpening;
class ControlGamePlayUI;
class ControlIngameActionDecorationManager;
class ControlIngameBackground;
class ControlIngameHp;
class ControlIngameNotePanelConfig;
class ControlIngamePanel;
class ControlIngamePause;
class ControlIngameProgressBase;
class ControlIngamePulseEffectBase;
class ControlIngameRate;
class ControlIngameScore;
class ControlIngameStickerManager;
class ControlIngameTrackInfo;
class ControlReziAlbumVersusHp;
class ControlSuperAnim;
class IAlbumPlayConstraintPanel;

// The play scene: one play from its parameter bag to its end. It reads the bag, dresses the play field
// with the play skin, the hit sounds and the triggered skill, fetches the track's audio and chart (from
// the download cache when present), starts the note field after its opening with the audio in step, and
// while it plays keeps the audio on the play clock, plays the queued hit sounds, turns hits and misses
// into HP, the rule set's deaths and the album constraints, pauses and resumes after a count-down, and
// ends the play at the clip's end: the end is sent by play type and the result or the next screen follows.
class SceneGamePlay : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneGamePlay";

    enum class GameState : int32_t { PAUSE = 0, START = 1 };

    using NoteHitEventArgs = ControlIngameNotePanel::NoteHitEventArgs;
    using NoteMissEventArgs = ControlIngameNotePanel::NoteMissEventArgs;

    static constexpr std::string_view MissingParameterMessage = "필수 파라메터가 없습니다. : ";
    static constexpr std::string_view ParametersFirstMessage = "씬 파라미터를 먼저 초기화 해야합니다.";
    static constexpr std::string_view WrongEntryMessage = "잘못된 진입입니다.";
    static constexpr std::string_view NoAlbumError = "앨범이 없는데 앨범에 진입하려고 합니다.";
    // Milliseconds before the clip's end at which the play ends.
    static constexpr int32_t EndMarginMilliseconds = 100;
    static constexpr float SyncModifyConstantNormal = 0.15f;
    static constexpr float SyncModifyConstantLunatic = 0.10f;
    static constexpr int32_t LaneCount = 5;
    static constexpr int32_t NoteViewCapacity = 100;
    static constexpr int64_t ShortVibrationMilliseconds = 20;
    static constexpr int64_t LongVibrationMilliseconds = 20;

    SceneGamePlay();
    ~SceneGamePlay() override;

    // ---- Scene ----
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "play"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override;
    // The back key pauses a running play, as the pause button does.
    void OnBackKey() override;

    // ---- Set-up and parameters (SceneGamePlay.cpp) ----
    void GetSceneParameters(const VodiVoza::UI::ISceneParameters& sceneParameters);
    // Raises an argument error naming `key` when `paramExist` is false.
    static void CheckParameterData(bool paramExist, std::string_view key);
    bool IsCanSkill() const;
    bool GetLunatic() const { return lunaticMode; }
    int32_t GetTotalScore() const;
    // 1000 / the frame rate (whole milliseconds) + 1: how far ahead a queued hit sound is let go.
    static int32_t FrameMilliSecondFor(int32_t frameRate);

    // ---- Loading and start (SceneGamePlayLoad.cpp) ----
    engine::Task<void> Load(Models::Track track);
    void InitIngameLogicValue();
    void SetModifyConstant();
    engine::Task<void> astralLineLinkin();
    engine::Task<void> reziAlbumOpening();

    // ---- Play skin, hit sounds and skills (SceneGamePlayLoad.cpp) ----
    engine::Task<void> SetupCharming();
    void SetupNoteSkinFromSkill();
    engine::Task<void> SetupControlIngameNoteSkinParts();
    void SetGearVisualDecoration(ControlIngameGear* gear);
    void SetPlayWithFriendScouter();
    void SetReziVersusScouter();
    engine::Task<void> SetCharacterSkillAssets();
    engine::Task<void> LaunchMacaroonSticker();
    engine::Task<void> LaunchWrenmossSticker();
    engine::Task<void> LanchObstrudctionSticker();
    // One sticker the game places itself.
    engine::Task<void> LoadSceneSticker(std::string key);
    void RefreshIngameAction();
    // The hit-sound set of a themed skill's key, or none.
    static std::optional<std::string> CharmingKeyOfSkill(std::string_view skillItemKey);

    // ---- Frame loop, audio sync and hit sounds (SceneGamePlayLoop.cpp) ----
    void FixedUpdate() override;
    void CheckEffectSpeed();
    void SetRateAndScoreUIText();
    void SfxCharming(const NoteHitEventArgs& e);
    void AddPlaySePool(int32_t timeMilliseconds);
    void ResetCharmingSoundTimer();
    void VibrateShort();
    void VibrateLong();
    engine::Task<void> PlaySeDelay(int32_t gradeIndex, float delay, int32_t timeMilliseconds);
    engine::Task<void> Corou();
    // The developer's line of the music as the device played it out against the play clock, once a second
    // of the clock and at the track's end: "play sync: music 12.345 s, clock 12.339 s, drift +6 ms (…)".
    struct SyncSample {
        double musicSeconds = 0.0;
        double clockSeconds = 0.0;
        int32_t driftMilliseconds = 0;
    };
    void ReportSync(const engine::AudioSource& audio, int32_t clockMilliseconds);
    SyncSample lastSyncSample;
    int32_t nextSyncReportMilliseconds = 0;

    // ---- Hits, misses, HP and constraints (SceneGamePlayRules.cpp) ----
    void OnNoteHit(const NoteHitEventArgs& e);
    void OnNoteMiss(const NoteMissEventArgs& e);
    void OnNoteHitDefault(const NoteHitEventArgs& e);
    void OnNoteMissDefault(const NoteMissEventArgs& e);
    void OnNoteHitReziAlbum(const NoteHitEventArgs& e);
    void OnNoteMissReziAlbum(const NoteMissEventArgs& e);
    void FixedUpdateDefaultGameLogic();
    void FixedUpdateReziAlbumGameLogic();
    void CheckGameEndByNoteCount();
    void gameOver();
    void SetBackground();
    void ClearEvent(UI::ClearState clearState);
    void ChangeRateAndScoreValue();
    void GetCurrentGameScoreAndRate(float& rate, int32_t& score) const;
    void GetTotalScoreAndRate(float& rate, int32_t& score);
    void SetAlbumPlayConstraint();
    void SetPlayConstraint(const Models::AlbumPlayConstraint& constraint);
    void InitIngameHP();
    void DotDamageReziAlbum();
    int32_t GetAllMissCount() const;
    int32_t GetAllGreatDownCount() const;
    int32_t GetAllGoodCount() const;
    // The end state at the end of the track, by the rule set.
    IngameEndState TrackEndState() const;

    // ---- Pause, resume count-down and app pause (SceneGamePlayPause.cpp) ----
    // Pauses the play, or starts the resume (once the note field has its logic).
    void Pause(bool pause);
    // Stops a running resume and starts a new one.
    void UnPause();
    // Fetches the audio again when it was lost, counts down, then continues the play.
    engine::Task<void> unPause();
    // Three seconds, one digit each, then the field's scroll again.
    engine::Task<void> countDown();
    // A new clip for the lost one; false, with the old clip kept, when the download failed.
    engine::Task<bool> ReloadPlayAudio();
    // Continues the play with the audio on the play clock less the offset.
    void SetSceneUnPause();

    // ---- The end of a play (SceneGamePlayExit.cpp) ----
    // The one way out of a play: runs once, stops the resume and the audio, and ends by play type.
    engine::Task<void> Exit(IngameEndState endState, bool isDead);
    engine::Task<void> SinglePlayEnd(IngameEndState endState, bool isDead);
    engine::Task<void> AdPlayEnd(IngameEndState endState);
    // The rate an ad play's end reports: the score rounded up to a whole number.
    static int64_t AdPlayEndRate(double score);
    // False for a guest and for administrator and event plays: their end is not sent.
    bool IsCanApiPlayEnd() const;
    // The result bag of a single play.
    std::shared_ptr<VodiVoza::UI::SceneParameters> SinglePlayResultBag(IngameEndState endState, bool newRecord) const;
    // After an abandoned single play: the screen of `sceneRoot`, with the bag where that screen takes it.
    void SceneToAbandonRoot(std::shared_ptr<VodiVoza::UI::SceneParameters> bag) const;
    // A failed audio or chart download: the alert, then back to the screen the play came from.
    engine::Task<void> LeaveAfterFailedDownload();
    // The screen of a SceneRoot; the song list for NONE and for screens without a scene of their own.
    static void SceneToRoot(SceneRoot root);

    // ---- Course and album runs (SceneGamePlayRuns.cpp) ----
    // The end of a course stage: the next stage, or the course's end with one request and its result.
    engine::Task<void> CoursePlayEnd(IngameEndState endState);
    // The end of an album stage: the next chart, or the album's end.
    engine::Task<void> ReziAlbumPlayEnd(IngameEndState endState);
    engine::Task<void> ReziAlbumEndAsync(IngameEndState endState);
    // Loads and starts the next stage in this scene; HP, gauge, skin and album allowances carry over.
    engine::Task<void> ReLoad(Models::Track track);
    void ReLoadModule();
    // What a run's end reports of its finished stages.
    struct RunTotals {
        int32_t perfect = 0;
        int32_t great = 0;
        int32_t good = 0;
        int64_t scoreSum = 0;
        int64_t averageRate = 0;
        int32_t rank = 0;
        int32_t totalScore = 0;
    };
    static RunTotals TotalsOfRun(const std::vector<std::shared_ptr<IngameLogic>>& logics);
    // The lowest end state of the run's stages; DEAD for none.
    static IngameEndState RunEndState(const std::vector<IngameEndState>& endStates);

    int32_t StageNum = 0;
    int32_t AlbumID = 0;

    // ---- Identity of the play ----
    Models::PlayType playType = Models::PlayType::FREE_PLAY;
    GameMode gameMode = GameMode::NONE;
    RestrictionMode restrictionMode = RestrictionMode::NONE;
    bool lunaticMode = false;
    SceneRoot sceneRoot = SceneRoot::NONE;
    Models::Track track;
    // The chart being played; none until the parameters name it.
    std::optional<Models::Map> currentMap;
    std::pair<int64_t, uint8_t> mapInfo{0, 0};
    int32_t mode = 0;
    std::string playToken;
    std::string pubKey;
    std::string PlayID;
    bool retry = true;
    EventType currentEventType = EventType::NONE;
    int32_t currentEventID = 0;
    int32_t astralBonusIndex = 0;
    bool astralInjected = false;
    int32_t astralBoostStep = 0;
    bool isAprilFoolsDay = false;
    // The kiosk visitor's answers (exhibition build).
    bool Step_DoRhythmGameValue = false;
    int32_t Step_WhatRhythmGameValue = 0;
    int32_t Step_DetailGameValue = 0;
    int64_t zoveTrackID = 0;
    int64_t zovePackID = 0;
    std::shared_ptr<engine::Texture> TextureCover;
    bool isFixedSpeed = false;
    int32_t fixedSpeedValue = 0;
    std::optional<Models::Skills> TriggeredSkills;
    std::optional<Models::Skills> EndTriggeredSkills;

    // ---- A run of several stages ----
    std::vector<std::string> sendList;
    std::vector<Models::CourseTrack> courseTracks;
    std::vector<std::shared_ptr<IngameLogic>> ingameLogics;
    std::vector<IngameEndState> endStates;
    int32_t currentMapMaxCombo = 0;
    int32_t allMapTotalMaxCombo = 0;
    int32_t PerfectCount = 0;
    int32_t GreatCount = 0;
    int32_t GoodCount = 0;
    int32_t noteCount = 0;
    bool isReziAlbumPlay = false;
    std::vector<int32_t> albumMapIDs;
    std::vector<Models::AlbumPlayConstraint> albumPlayConstraintList;
    bool isReziVersus = false;

    // ---- Album constraints ----
    bool isMissPenaltyIncreased = false;
    float missPenaltyValue = 0.0f;
    bool isStartGauge = false;
    int32_t startGaugeValue = 0;
    bool isMaximumLinkGaugeLimit = false;
    int32_t maximumLinkGaugeLimitValue = 0;
    bool isImpossibleToRecover = false;
    bool isMissCountLimit = false;
    int32_t missCountLimitValue = 0;
    bool isGreatCountLimit = false;
    int32_t greatCountLimitValue = 0;
    bool isGoodCountLimit = false;
    int32_t goodCountLimitValue = 0;
    bool isRateLimit = false;
    float rateLimitValue = 0.0f;
    bool isObstructionOfVission = false;
    int32_t obstructionOfVissionValue = 0;
    bool isDotDamage = false;
    float currentDotDamageTime = 0.0f;
    float dotDamageDelay = 0.0f;
    float dotDamageValue = 0.0f;
    bool isRecoveryModify = false;
    float recoveryModifyValue = 0.0f;

    // ---- Running state ----
    GameState gameState = GameState::PAUSE;
    engine::ReactiveProperty<bool> isPaused{false};
    bool loaded = false;
    bool isFinished = false;
    bool apiProgressing = false;
    bool isAllNoteEnd = false;
    bool isAudioReloading = false;
    int32_t currentNoteCount = 0;
    float sync = 0.0f;
    float SyncModifyConstant = SyncModifyConstantNormal;
    float audioLengthDevided = 0.0f;
    int32_t frameMilliSecond = 17;
    double EffectSpeed = 0.5;
    BackgroundState backgroundState = BackgroundState::NONE;
    bool backgroundEffect = false;
    bool PlaySE = false;
    int32_t PlaySeValue = 0;
    std::vector<int32_t> PlaySePoolList;
    bool vibrate = false;
    bool vibrateLong = false;
    bool isSceneParameterInitiated = false;
    std::function<void(const NoteHitEventArgs&)> actionNoteHit;
    std::function<void(const NoteMissEventArgs&)> actionNoteMiss;
    std::function<void()> actionFixedUpdateGameLogic;
    // The running resume and its count-down, held so that they can be stopped.
    engine::TaskHandle iEnumeratorUnPauseProgressing;
    engine::TaskHandle iEnumeratorCountDown;
    // ---- Data of the end flows ----
    int64_t lastBestScore = 0;
    int64_t lastBestRate = 0;
    std::vector<Models::UpdatedUserItem> playRewardItems;
    std::vector<Models::UpdatedUserItem> playRewardMapItems;
    std::shared_ptr<Models::ItemAmount> teamCompetitionPoint;
    std::vector<Models::UnlockedChart> unlockedCharts;
    std::shared_ptr<Models::Exp> Exp;
    // The end state the end flow was entered with; none until then.
    std::optional<IngameEndState> exitEndState;
    bool exitIsDead = false;

    // ---- Play with a friend (SceneGamePlayFriend.cpp) ----
    // The seconds between two rate-and-score messages of the timed emit.
    static constexpr float AutoEmitTime = 1.5f;
    // Every room event while the scene lives.
    void OnResponse(const std::string& name, const std::string& response);
    // Sends the own rate and score as the HUD last received them.
    void EmitMyRateAndScore();
    void SetFriendRateAndScore(const std::string& response);
    void SetFriendRateAndScoreUIText();
    // The end of a friend play: the encrypted result goes over the socket and the scene waits for both replies.
    void PlayWithFriendEnd(IngameEndState endState);
    void PlayWithFriendPlayEndResponse(const std::string& response);
    void PlayWithFriendPlayFriendEnd(const std::string& response);
    // The friend result, once both the own reply and the friend's result are in.
    void SceneToPlayWithFriendResult();
    // Waits for the own reply (sending the end again when the link came back without one), then for the
    // friend's result; each has a bound of the link being up, past which the player is told.
    engine::Task<void> AwaitPlayWithFriendEndsAsync(std::string playEnd);
    // The friend left the room: the host plays on to its own result; the guest's room is gone with it.
    void PlayWithFriendFriendGone();
    // The play's end cannot go to the server: the player is told and goes home.
    engine::Task<void> PlayWithFriendEndFailedAsync();
    engine::Task<void> DuplicatedConnectedAsync();
    // The timed emit; nothing calls it each step, so the values travel with hits and misses only.
    void AutoEmitPlayInfo();

    bool isPlayWithFriend = false;
    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;
    float playWithFriendRate = 0.0f;
    float playWithFriendScore = 0.0f;
    std::shared_ptr<Models::PlayWithFriendFriendRecord> playWithFriendFriendRecord;
    bool isNewRecordMy = false;
    IngameEndState ingameEndStateMy = IngameEndState::DEAD;
    bool isPlayWithFriendMyEnd = false;
    bool isPlayWithFriendFriendEnd = false;
    // The friend left the room during the play; the result shows the own side only.
    bool isPlayWithFriendFriendGone = false;
    bool isPlayWithFriendLeaving = false;
    // The friend's result may come this long (wall-clock, the link up) after the own reply.
    static constexpr float FriendEndSeconds = 30.0f;
    float currentAutoEmitTime = 0.0f;

    // ---- Widgets bound in the template ----
    engine::Ref<UI::ControlIngamePanel> ControlIngamePanelBase;
    engine::Ref<UI::ControlIngameNotePanel> IngameNotePanel;
    engine::Ref<UI::ControlIngamePause> IngamePause;
    engine::Ref<UI::ControlGameOver> IngameGameOver;
    engine::Ref<UI::ControlSuperAnim> ControlSuperAnim;
    engine::Ref<UI::ControlGamePlayOpening> ControlGamePlayOpening;
    engine::Ref<UI::ControlGamePlayUI> UI;
    engine::Ref<UI::IAlbumPlayConstraintPanel> ControlReziAlbumIngamePlayConstraint;
    // ---- Widgets taken from the play skin ----
    engine::Ref<UI::ControlIngameRate> ControlIngameRate;
    engine::Ref<UI::ControlIngameScore> ControlIngameScore;
    engine::Ref<UI::ControlIngameHp> ControlIngameHp;
    engine::Ref<UI::ControlIngameProgressBase> ControlIngameProgress;
    engine::Ref<UI::ControlIngameTrackInfo> ControlIngameTrackInfo;
    engine::Ref<UI::ControlIngameBackground> ControlIngameBackground;
    engine::Ref<UI::ControlIngamePulseEffectBase> ControlIngameCircleEffect;
    engine::Ref<UI::ControlReziAlbumVersusHp> ControlReziAlbumVersusHp;
    engine::Ref<UI::ControlIngameRate> ControlIngameRateFriend;
    engine::Ref<UI::ControlIngameScore> ControlingameScoreFriend;
    std::vector<engine::Ref<ControlPlayEffectAsset>> ControlPlayEffectAssetList;
    // The count-down digits, three first.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteCount;

    ControlIngameActionManager controlIngameActionManager;
    // The device's short buffers while the play runs: hit sounds follow the taps closely.
    engine::LowLatencyAudio lowLatency;
    // Components of the play screen, made with the scene.
    engine::Ref<UI::ControlIngameStickerManager> controlIngameStickerManager;
    engine::Ref<UI::ControlIngameActionDecorationManager> controlIngameActionDecorationManager;

protected:
    void OnEnable() override { lowLatency.Hold(true); }
    void OnDisable() override { lowLatency.Hold(false); }
    void OnDestroy() override;
    // The app going to the background pauses the play, except with a friend.
    void OnApplicationPause(bool paused) override;

private:
    void PauseGlobalSound(bool pause);
    void GetReziAlbumParmeters(const VodiVoza::UI::ISceneParameters& sceneParameters);
    void GetDefaultParameters(const VodiVoza::UI::ISceneParameters& sceneParameters);
    void SetIngameLogicAction();
    void InitPlayWithFriend();
    void SetupSkill();
    void InitUserConfig();
    void SetupVibrate();
    void SetupPanelSize();
    void SetSpecialEvent();
    void SetupGameInfo(const Models::Track& track);
    void SetupBackground();
    // A stage's clip, chart and note-field configuration, downloaded with the loading bar's progress.
    struct StageMedia {
        std::shared_ptr<engine::AudioClip> clip;
        std::shared_ptr<PatternMap> chart;
        std::shared_ptr<ControlIngameNotePanelConfig> config;
    };
    // None, after the alert and the way out, when the audio or the chart could not be loaded.
    engine::Task<std::optional<StageMedia>> LoadStageMedia(Models::Track playTrack);
    // The stage's opening; false, after the alert and the way back to the albums, for an album the user lacks.
    engine::Task<bool> PlayStageOpening(bool tellActionManager);
    // Waits until the audio runs, then puts it on the play clock less the offset and lets the play run.
    engine::Task<void> StartStageAudio();
    // The finished stage's logic and end state; the combo and max combo carry on.
    void KeepFinishedStage(IngameEndState endState);
    void StopNotePanelForNextStage();
    // The course's end: one request for all its stages, then its result.
    engine::Task<void> CourseEndAsync();
    void QueueDarkAreaRankingToast(const Models::DarkAreaRankingInfoList& rankingInfo) const;
    // The common part of a scored hit; false, after telling the listeners, for a hold tick.
    bool ScoreHit(const NoteHitEventArgs& e, void (SceneGamePlay::*raiseHp)());
    void LowerHp(float damage);
    void CountMiss(const NoteMissEventArgs& e);
    void ChangeHpByHitDefault();
    void ChangeHpByHitReziAlbum();
    void CheckReziAlbumPlayConstraintHitProgress(const NoteHitEventArgs& e);
    void CheckReziAlbumPlayConstraintMissProgress();
    // One allowance of an album: spent by one when `spend`, the play lost below 1, the panel told.
    void CountDownAllowance(bool isSet, int32_t& allowance, bool spend, void (UI::IAlbumPlayConstraintPanel::*show)(int32_t));
    void ShowRateFloor();
    // The character skill of the play that was shown to the player, when there is one.
    const Models::SkillTriggered* ShownCharacterSkill() const;
    float CurrentHp() const;
    // The ended play as the exhibition play log records it.
    Models::KioskPlayRecord KioskPlayOf(IngameEndState endState, bool isDead) const;
    const std::shared_ptr<IngameLogic>& Logic() const;
};

}  // namespace Tonvale::UI
