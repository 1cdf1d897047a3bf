#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputActions.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "frame/input/GamePlayInputTouchAction.h"
#include "play/field/IngameLogic.h"
#include "play/field/IngameLogicConfig.h"

class ScrollRawImage;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale {
class INoteInfoReadOnly;
class IngameInputRecord;
class NoteInfo;
class PatternMap;
}  // namespace Tonvale

namespace Tonvale::UI {

class ControlGamePlayUI;
class ControlIngameActionTriggerNoteBase;
class ControlIngameComboJudge;
class ControlIngameGear;
class ControlIngameHitEffectBase;
class ControlIngameNote;
class ControlIngameNotePanelConfig;
class ControlIngameNotePanelLaneBase;
class ControlIngameOffsetSignBase;
class ControlIngamePanel;
class ControlIngamePlaySkinParts;
class ControlIngamePulseEffectBase;
class ControlIngameTriggerBpmBar;
class ControlIngameTriggerNoteBase;
class ControlTouchPanelTest;
class PanelNoteInfo;

// The component that plays a chart: the judgement engine of the play, the play clock that follows the
// audio, the pooled note and marker views on the play-field view, the lanes and their touch and key input.
//
// The play scene sets it up (Setup), starts it (Play) and pauses it by IsPaused. Once a frame while it
// plays it advances the clock, judges, runs the chart's triggers, reads the lanes and shows and hides the
// views of what enters and leaves the visible window; every judgement leaves as its hit or miss event.
class ControlIngameNotePanel : public engine::Component, public VodiVoza::ITouchActions {
public:
    // The panel's hit event: a judgement that keeps or adds combo.
    class NoteHitEventArgs {
    public:
        INoteInfoReadOnly* TargetNote = nullptr;
        IngameLogicConfig::GradeConfig GradeConfig;
        int32_t GradeIndex = 0;
        bool LongIng = false;
        bool LongEnd = false;
    };
    class NoteMissEventArgs {
    public:
        INoteInfoReadOnly* TargetNote = nullptr;
        int32_t MissCount = 1;
    };

    // Seconds the audio may run ahead before the clock jumps to it.
    static constexpr float audioTimeModifyConstant = 0.05f;
    // Frames a ticking hold forgives a lane without a finger.
    static constexpr int32_t MaxLongTouchFrame = 3;
    static constexpr int32_t MaxInputTouchCount = 10;
    // Bar views made in advance.
    static constexpr int32_t BarViewCapacity = 10;
    // Field units beyond the visible area in which notes are already shown and still kept: more on
    // screens narrower than 16:9, whose field is taller.
    static float NOTE_MARGIN();

    // The grade windows of every play: normal, and lunatic for lunatic plays.
    static const IngameLogicConfig ingameLogicConfig;
    static const IngameLogicConfig ingameLogicConfigLunatic;
    static constexpr std::string_view IngameActionAssetFormat = "ingameactionasset_{0}";

    ControlIngameNotePanel();
    ~ControlIngameNotePanel() override;

    // ---- Set-up and the play scene's calls ----

    // Prepares a play of `chart`: the copied settings, a new judgement engine, the lanes with their hit
    // effects and offset signs, the view pools, the visible window and the lane input.
    void Setup(std::shared_ptr<ControlIngameNotePanelConfig> config, std::shared_ptr<PatternMap> chart, bool lunatic);
    // A restart in the same scene: a new judgement engine and new views for the new chart; settings, lanes,
    // effects, perspective and input stay from Setup.
    void Reset(std::shared_ptr<ControlIngameNotePanelConfig> config, std::shared_ptr<PatternMap> chart, bool lunatic);
    // Starts or resumes the play; every loaded stage action goes on. Both throw InvalidOperationException
    // before Setup.
    void Play();
    void UnPlay();
    bool IsPlaying() const { return isPlaying; }
    // What the clock will move on by when the field steps later in this frame: the frame's delta time in
    // milliseconds while it plays and has not stepped yet, 0 once it has.
    int32_t ClockStepPendingMilliseconds() const;
    // Pausing is the IsPaused flag the scene sets.
    void PauseGame() {}
    void UnPauseGame() {}

    const std::shared_ptr<Tonvale::IngameLogic>& IngameLogic() const { return ingameLogic; }
    engine::Observable<NoteHitEventArgs> OnNoteHitAsObservable() const { return noteHit.AsObservable(); }
    engine::Observable<NoteMissEventArgs> OnNoteMissAsObservable() const { return noteMiss.AsObservable(); }

    // The play skin: the note, lane, hit-effect, offset-sign and speed-marker templates and the combo
    // display and pulse effect; the view takes the gear and the hit effect.
    void SetSkinParts(ControlIngamePlaySkinParts& parts);
    void SetIngameNote(ControlIngameNote* note);
    void SetIngameGear(ControlIngameGear* gear);
    void SetIngameHitEffect(ControlIngameHitEffectBase* hitEffect);
    void SetIngameGradeCombo(ControlIngameComboJudge* comboJudge);
    void SetIngameJudgePanel(ControlIngameOffsetSignBase* offsetSign);
    void SetIngamePortal(ControlIngamePulseEffectBase* pulseEffect);
    void SetIngameTriggerNoteSpeed(ControlIngameTriggerNoteBase* speedMarker);

    void SetBackPanelScroll(float x, float y);
    // The laser lanes' speed, when they are shown.
    void SetNotePanelSpeed(double speed);
    void SetIsCanSkill(bool value) { isCanSkill = value; }
    // A new NoteSpeed within the accepted range: stored, and every shown view placed again; others ignored.
    void ChangeNoteSpeed(int32_t value);

    // Destroys the loaded stage actions, then loads the template of every stage-action name of the chart
    // at once, parks each inactive under the play UI's hidden rect and ends when all have been tried. A
    // template that cannot be loaded is logged and left out rather than holding the play's loading forever.
    engine::Task<void> InitIngameAction();
    const std::vector<engine::Ref<ControlIngameActionTriggerNoteBase>>& GetIngameAssetActionList() const {
        return IngameActionAssetList;
    }
    // The loaded action whose object has that name, or null.
    ControlIngameActionTriggerNoteBase* GetIngameAction(std::string_view name) const;
    std::vector<uint8_t> GetInputData() const;
    static int32_t GetMilliSecondFromSecond(float seconds);

    // ---- Chart triggers ----

    // Starts step `paramB` of the loaded stage action of type `paramA` as a frame task, not waited for.
    // Without such an asset the record is consumed with a log line.
    void IngameActionTrigger(int32_t paramA, int32_t paramB);
    void IngameSystemTrigger(int32_t paramA, int32_t paramB);
    // Type 0 flashes the pulse effect.
    void FancyNoteTrigger(int32_t type);
    // Test-server builds only: the play counts as cleared with every note perfect.
    void SetClearGameEnd();

    // ---- Lane input ----

    // The frame's lane read: touches mapped through the field's perspective (or auto play's wishes), a
    // ticking hold's grace, and every lane change judged.
    void CheckNewInputTouch();
    void AutoInput();
    // Key actions of one lane each.
    void OnInputKeyboardLane0(const engine::InputAction::CallbackContext& context) { OnInputKeyboardLane(0, context); }
    void OnInputKeyboardLane1(const engine::InputAction::CallbackContext& context) { OnInputKeyboardLane(1, context); }
    void OnInputKeyboardLane2(const engine::InputAction::CallbackContext& context) { OnInputKeyboardLane(2, context); }
    void OnInputKeyboardLane3(const engine::InputAction::CallbackContext& context) { OnInputKeyboardLane(3, context); }
    void OnInputKeyboardLane4(const engine::InputAction::CallbackContext& context) { OnInputKeyboardLane(4, context); }
    // A key took a lane down or let it up: judged at once, unless a touch or another key keeps it as it is.
    void InputKeyboardEvent(bool isDown, uint8_t lane);
    bool GetKeyInputList(int32_t lane) const;
    bool GetTouchInputList(int32_t lane) const;
    // The touch panel's state in the touch-panel layout, else the keys'.
    bool GetInputList(int32_t lane) const;
    // The play time in ms of a moment given in real seconds since start-up.
    int32_t GetGameInputTimeFromRealTime(double realTime) const;

    void OnTouch0(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(0, context); }
    void OnTouch1(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(1, context); }
    void OnTouch2(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(2, context); }
    void OnTouch3(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(3, context); }
    void OnTouch4(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(4, context); }
    void OnTouch5(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(5, context); }
    void OnTouch6(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(6, context); }
    void OnTouch7(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(7, context); }
    void OnTouch8(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(8, context); }
    void OnTouch9(const engine::InputAction::CallbackContext& context) override { OnTouchSlot(9, context); }
    // Positions are read from their actions in the lane read.
    void OnTouch0Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch1Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch2Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch3Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch4Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch5Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch6Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch7Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch8Position(const engine::InputAction::CallbackContext&) override {}
    void OnTouch9Position(const engine::InputAction::CallbackContext&) override {}

    // ---- Parts set in the template ----

    engine::Ref<UI::ControlGamePlayUI> controlGamePlayUI;
    engine::Ref<ControlIngamePanel> controlIngamePanel;
    engine::Ref<ControlIngameComboJudge> controlIngameComboJudge;
    engine::Ref<ControlIngamePulseEffectBase> controlIngamePulseEffect;
    engine::Ref<ControlIngameTriggerBpmBar> triggerBpmBarTemplate;
    engine::Ref<ControlIngameTriggerNoteBase> triggerNoteSpeedTemplate;
    engine::Ref<ControlIngameNote> noteTemplate;
    engine::Ref<ControlIngameNotePanelLaneBase> laneTemplate;
    engine::Ref<ControlIngameHitEffectBase> hitEffectTemplate;
    engine::Ref<ControlIngameOffsetSignBase> offsetSignTemplate;
    // The touch-panel layout, shown only with the IsTouchPanel setting, and its panel per lane.
    engine::Ref<engine::GameObject> touchPanelRoot;
    std::vector<engine::Ref<ControlTouchPanelTest>> controlTouchPanelTests;
    engine::Ref<::ScrollRawImage> scrollRawImage;

    // ---- Play state ----

    // The scene's all-notes-ended check, run by the chart's game-end system step.
    std::function<void()> ActionGameEnd;
    bool IsSettedUp = false;
    bool IsPaused = false;
    int32_t CurrentIngameSystemCount = 0;

    std::shared_ptr<ControlIngameNotePanelConfig> config;
    // The play's chart.
    std::shared_ptr<PatternMap> patternMap;
    // The loaded stage-action assets; each one's object carries its asset name.
    std::vector<engine::Ref<ControlIngameActionTriggerNoteBase>> IngameActionAssetList;
    // The parent of the note and marker views under the view's notes' container; its y is the scroll.
    engine::Ref<engine::RectTransform> notesParent;

    // The play clock, the audio's position (both seconds) and the audio offset.
    float time = 0.0f;
    // The frame (Time::FrameCount) of the last clock step.
    int32_t clockFrame = -1;
    float audioTime = 0.0f;
    float sync = 0.0f;
    // The settings copied at set-up.
    bool AutoMode = false;
    bool sideTouch = true;
    bool showPlusMinus = false;
    bool showPageSpeed = true;
    bool fancyEffect = true;
    bool particleEffect = true;
    // Hit sounds are on.
    bool Charming = false;
    bool isTouchPanel = false;
    // The speed found by the frame's scroll.
    double PanelSpeed = 1.0;

    // Perspective: the reference width of the screen, the lanes' width ratio, and how the field's two
    // sides lean (screen x per screen y); the judgement line's distances to the visible area's ends.
    int32_t screenWidth = 1280;
    float remapScale = 1.0f;
    float screenWidthReverse = 1.0f / 1280.0f;
    float line0aReverse = 0.0f;
    float line1aReverse = 0.0f;
    float topPos = 0.0f;
    float botPos = 0.0f;

    // The beat pulse: ms since the last pulse, the bar's length in ms, the last frame's tempo and beats.
    float circleTime = 0.0f;
    int32_t term = 20000;
    double prevBpm = 120.0;
    int32_t prevBeat = 4;

    // Per lane: the play time (ms) at which the touch that last landed on it went down.
    std::array<int32_t, 5> DownTimeInLanes{};

    // ---- Views, for the field's tools and tests ----

    // The views of the shown notes of a lane, oldest first; the pooled note views.
    const std::deque<engine::Ref<ControlIngameNote>>& ShownNoteViews(uint8_t lane) const { return laneViews.at(lane); }
    const std::deque<engine::Ref<ControlIngameNote>>& NoteViewPool() const { return notePool; }
    const std::deque<engine::Ref<ControlIngameTriggerNoteBase>>& BarViewPool() const { return barPool; }
    const std::deque<engine::Ref<ControlIngameTriggerNoteBase>>& ShownBarViews() const { return barViews; }
    const std::deque<engine::Ref<ControlIngameTriggerNoteBase>>& ShownSpeedMarkerViews() const { return speedViews; }
    // The lane objects, hit effects and offset signs, one a lane.
    const std::vector<engine::Ref<ControlIngameNotePanelLaneBase>>& Lanes() const { return lanes; }
    // The visible window's two offsets in ms: how far ahead notes are shown, how long after they are kept.
    std::array<int32_t, 2> WindowMilliseconds() const { return window; }
    bool IsScrollFrozen() const { return frozen; }

protected:
    // The frame step.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using NoteViewQueue = std::deque<engine::Ref<ControlIngameNote>>;
    using MarkerViewQueue = std::deque<engine::Ref<ControlIngameTriggerNoteBase>>;

    // One touch slot.
    struct TouchSlot {
        bool TouchDowns = false;
        bool TouchDownfirsts = false;
        int32_t TouchDownTimes = 0;
        engine::InputAction* position = nullptr;
    };

    // ---- Set-up (ControlIngameNotePanel.cpp) ----
    void StoreChart(std::shared_ptr<ControlIngameNotePanelConfig> newConfig, std::shared_ptr<PatternMap> chart);
    void ResetTriggerQueues();
    void MakeLogic(bool lunatic);
    void PrepareNotes();
    void ComputeWindow();
    void PlaceNotesParent();
    void MakeLanes();
    void MakeViewPools();
    void DestroyViews();
    void ComputeRemap();
    void ComputePerspective();
    ControlIngameNote* MakeNoteView();
    ControlIngameTriggerNoteBase* MakeMarkerView(bool isSpeedMarker);

    // ---- Play loop (ControlIngameNotePanelLoop.cpp) ----
    void UpdateAudioTime();
    // The times (ms) up to which notes are shown and before which they are hidden, stops counted.
    std::pair<int32_t, int32_t> WindowTimes(int32_t timeMilliseconds) const;
    void UpdateIndex(int32_t timeMilliseconds);
    void UpdateWindowAhead();
    void PulseOnBeat(float deltaTime, double bpm, int32_t beat);
    void ResetPanelNoteFromTime(int32_t timeMilliseconds);
    void ShowNote(uint8_t lane, NoteInfo* note);
    void HideNote(uint8_t lane);
    void ShowMarker(NoteInfo* marker);
    void HideMarker(NoteInfo* marker);
    void ReturnAllViews();
    std::shared_ptr<PanelNoteInfo> FindEntry(const NoteInfo* note) const;
    void OnIngameNoteHit(const Tonvale::IngameLogic::NoteHitEventArgs& e);
    void OnIngameNoteMiss(const Tonvale::IngameLogic::NoteMissEventArgs& e);
    void OnIngameNoteUpdate(NoteInfo* note);
    bool AnyLongNotePress() const;
    int32_t StopOffset(int32_t milliseconds) const;

    // ---- Lane input (ControlIngameNotePanelInput.cpp) ----
    void BindTouchInput();
    void BindKeyboardInput();
    void OnTouchSlot(int32_t slot, const engine::InputAction::CallbackContext& context);
    void OnInputKeyboardLane(uint8_t lane, const engine::InputAction::CallbackContext& context);
    // Reads the lanes from the touch bits (or auto play), with the hold grace, and judges each change.
    void ReadLanes(uint32_t touchBits, bool fromAutoOnly);
    // One lane's change: judged, shown on the lane and, for a press that hit nothing, the blank sound.
    void ApplyLaneState(uint8_t lane, bool isDown);
    void EnableInput(bool enable);

    // Judgement and chart of the play.
    std::shared_ptr<Tonvale::IngameLogic> ingameLogic;
    std::unique_ptr<IngameInputRecord> inputRecord;
    engine::Subscriptions logicSubscriptions;
    engine::Subject<NoteHitEventArgs> noteHit;
    engine::Subject<NoteMissEventArgs> noteMiss;
    bool isPlaying = false;
    bool isCanSkill = false;

    // Per lane the NOTE records sorted by time, and the markers sorted by time, with their show and hide
    // cursors.
    std::vector<std::vector<NoteInfo*>> noteInfos;
    std::vector<NoteInfo*> triggerNoteInfos;
    std::vector<std::size_t> showIndex;
    std::vector<std::size_t> hideIndex;
    std::size_t markerShowIndex = 0;
    std::size_t markerHideIndex = 0;
    std::array<int32_t, 2> window{};

    // Shown entries and views by lane, the shared note-view pool, and the marker views by kind.
    std::vector<std::deque<std::shared_ptr<PanelNoteInfo>>> laneEntries;
    std::vector<NoteViewQueue> laneViews;
    NoteViewQueue notePool;
    MarkerViewQueue barPool;
    MarkerViewQueue barViews;
    MarkerViewQueue speedPool;
    MarkerViewQueue speedViews;

    std::vector<engine::Ref<ControlIngameNotePanelLaneBase>> lanes;
    std::vector<engine::Ref<ControlIngameHitEffectBase>> hitEffects;
    std::vector<engine::Ref<ControlIngameOffsetSignBase>> offsetSigns;

    // The chart's trigger queues.
    bool isIngameActionExist = false;
    std::vector<NoteInfo*> ingameActionNotes;
    std::size_t ingameActionIndex = 0;
    bool isTimeJumpNote = false;
    int32_t timeJumpIndex = 0;
    bool isFancyEffectNote = false;
    int32_t fancyEffectIndex = 0;
    bool isTimeStopNote = false;
    int32_t timeStopIndex = 0;
    bool isIngameSystem = false;
    std::vector<NoteInfo*> ingameSystemNotes;
    std::size_t ingameSystemIndex = 0;
    // The scroll stands still inside a time stop.
    bool frozen = false;

    // Input.
    std::unique_ptr<VodiVoza::GamePlayInputTouchAction> touchAction;
    std::array<TouchSlot, MaxInputTouchCount> touchSlots{};
    std::unique_ptr<engine::InputActionAsset> keyboardInput;
    std::vector<engine::Subscription> keyboardSubscriptions;
    std::array<int32_t, 5> keyboardInputCount{};
    // Lane bits sent to the judgement last, and the lanes the touches held in the last lane read.
    uint32_t oldInputs = 0;
    uint32_t touchInputs = 0;
};

}  // namespace Tonvale::UI
