/*
 * Turns a chart, its settings and the skin's templates into a field ready to play, and answers the
 * play scene's start, stop, speed and stage-action calls. Setup builds in a fixed order: chart,
 * judgement engine, sorted notes, visible window, lanes, view pools, then screen geometry and
 * input. Reset repeats the steps that depend on the chart and keeps the lanes and the input. Later
 * steps read the config, patternMap, ingameLogic and notesParent left by earlier ones, so the
 * order matters. Skin templates have to be set first, because lanes and pooled views are copied
 * from them during these calls.
 */
#include "play/field/ControlIngameNotePanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/InvalidOperationException.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/IngameInputRecord.h"
#include "play/field/NoteInfo.h"
#include "play/field/PanelNoteInfo.h"
#include "play/field/PatternMap.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePanelLaneBase.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlIngameTriggerBpmBar.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "ui/kit/deco/ScrollRawImage.h"

namespace Tonvale::UI {

namespace {

constexpr float WideScreenRatio = 1.7777778f;
constexpr float ReferenceHeight = 720.0f;
constexpr int32_t ReferenceWidth = 1280;
constexpr const char* NotInitialised = "초기화 되지 않았습니다.";

// The reference width of the current screen: wider than 16:9 keeps a height of 720 units.
int32_t ReferenceScreenWidth() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // The height test comes first so that a screen of height 0 is never divided by. A 1440x1080
    // screen (1.33) gets 1280, while 2400x1080 (2.22) goes on to 720 / 1080 * 2400 = 1600.
    if (height <= 0.0f || width / height <= WideScreenRatio) return ReferenceWidth;
    return engine::MathUtil::TruncateToInt32(ReferenceHeight / height * width);
}

// The point of a corner object on the screen, through the UI camera.
engine::Vector2 CornerOnScreen(const engine::Ref<engine::RectTransform>& corner) {
    return engine::RectTransformUtility::WorldToScreenPoint(VodiVoza::UI::SceneManager::UICamera(), corner->Position());
}

// A copy of `original` under `parent` at its origin with unit scale and no rotation.
engine::GameObject* CopyUnder(const engine::Component& original, engine::GameObject* parent) {
    engine::Ref<engine::GameObject> copy = engine::Instantiate(original.GetGameObject(), parent, engine::Placement::ResetLocal);
    if (!copy) return nullptr;
    // A UI object is placed by its anchors, so its anchored position is cleared as well; other
    // objects have no RectTransform and skip this.
    if (engine::RectTransform* rect = engine::RectTransformOf(*copy)) rect->SetAnchoredPosition({0.0f, 0.0f});
    return copy.Get();
}

// Empty entries are skipped, and the list itself keeps its now dead references, so the caller has
// to refill it afterwards, as MakeLanes does.
template <class T>
void DestroyObjectsOf(const std::vector<engine::Ref<T>>& parts) {
    for (const auto& part : parts)
        if (part) engine::Destroy(&part->GetGameObject());
}

// Loads one stage action and parks it under the hidden rect. A missing template is logged and left out.
void ParkIngameActionAsset(ControlIngameNotePanel* panel, const std::string& name, const std::string& path,
                           engine::Ref<engine::GameObject> instance) {
    auto* action = instance ? instance->GetComponent<ControlIngameActionTriggerNoteBase>() : nullptr;
    // Either side can be missing by the time a load ends. The instance is destroyed in both cases
    // so that it does not stay behind in the scene, but only a missing action is logged, not a
    // missing panel.
    if (!panel || !action) {
        if (!action) Log::Error("에셋이 없습니다 " + path);
        if (instance) engine::Destroy(instance.Get());
        return;
    }
    // GetIngameAction finds an action by its object's name, so the copy takes the name the chart
    // uses.
    instance->name = name;
    engine::GameObject* hidden = nullptr;
    if (panel->controlGamePlayUI && panel->controlGamePlayUI->RectHiden)
        hidden = &panel->controlGamePlayUI->RectHiden->GetGameObject();
    instance->SetParent(hidden, false);
    instance->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    instance->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    instance->SetActive(false);
    // Actions are added as their loads end, so the list's order need not be the chart's order of
    // names.
    panel->IngameActionAssetList.emplace_back(action);
}

// The parameters are taken by value because the coroutine outlives the loop step that starts it:
// the frame keeps its own name and a share of the counter.
engine::Task<void> LoadIngameActionAsset(engine::Ref<ControlIngameNotePanel> panel, std::string name,
                                         std::shared_ptr<int32_t> pending) {
    VodiVoza::InstantiateGameObject loader(engine::Format(ControlIngameNotePanel::IngameActionAssetFormat, name));
    co_await loader.Load();
    ParkIngameActionAsset(panel.Get(), name, loader.Path(), loader.ResultGameObject);
    --*pending;  // also after a failed load, so that the play still starts
}

}  // namespace

// perfect, great, good; both tables score up to 1,000,000.
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfig({{50, 1.0, true}, {70, 0.8, true}, {140, 0.5, true}},
                                                                  1000000.0);
// The weights match the normal table and only the windows are narrower: an offset of 60 falls in
// the second grade there (up to 70) but in the third here (up to 90).
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfigLunatic({{25, 1.0, true}, {50, 0.8, true}, {90, 0.5, true}},
                                                                         1000000.0);

float ControlIngameNotePanel::NOTE_MARGIN() { return VodiVoza::UI::SceneManager::isNaorw ? 800.0f : 600.0f; }

// A first value only, without the 16:9 lower limit: 1440x1080 gives 960 here, and Setup then
// replaces it with 1280.
ControlIngameNotePanel::ControlIngameNotePanel()
    : screenWidth(engine::Screen::Height() > 0
                      ? engine::MathUtil::TruncateToInt32(ReferenceHeight / static_cast<float>(engine::Screen::Height()) *
                                                          static_cast<float>(engine::Screen::Width()))
                      : ReferenceWidth) {}

// Defined here and not in the header, where IngameInputRecord is only declared: the unique_ptr
// that holds it needs the full type to delete it.
ControlIngameNotePanel::~ControlIngameNotePanel() = default;

// Cuts off towards zero instead of rounding: 1.2999 s becomes 1299 ms.
int32_t ControlIngameNotePanel::GetMilliSecondFromSecond(float seconds) {
    return engine::MathUtil::TruncateToInt32(seconds * 1000.0f);
}

// ---- Set-up ----

void ControlIngameNotePanel::Setup(std::shared_ptr<ControlIngameNotePanelConfig> newConfig, std::shared_ptr<PatternMap> chart,
                                   bool lunatic) {
    time = 0.0f;
    audioTime = 0.0f;

    // The settings are copied once for the play. A change made in UserConfigs later does not reach
    // these fields until the next Setup; Reset does not read them again.
    isTouchPanel = UserConfigs::IsTouchPanel.Value();
    if (touchPanelRoot) touchPanelRoot->SetActive(isTouchPanel);
    AutoMode = UserConfigs::AutoMode.Value();
    fancyEffect = UserConfigs::PulseEffect.Value();
    sideTouch = UserConfigs::SideTouch.Value();
    showPlusMinus = UserConfigs::ShowOffsetSign.Value();
    showPageSpeed = UserConfigs::ShowSpeedChangeMarker.Value();
    particleEffect = UserConfigs::PanelLazer.Value();
    // Whole percents decide: a volume of 0.004 gives 0.4, floored to 0, and counts as off.
    Charming = engine::MathUtil::FloorToInt(UserConfigs::PlaySe.Value() * 100.0f) > 0;
    sync = UserConfigs::Sync.Value();

    screenWidth = ReferenceScreenWidth();

    DestroyViews();  // a panel set up again starts without the last play's views
    // The chart and config go in first since every step down to the view pools reads at least one
    // of them. PlaceNotesParent has to run before MakeViewPools, which makes no views without a
    // parent, and before ComputeRemap, which measures that parent's width.
    StoreChart(std::move(newConfig), std::move(chart));
    MakeLogic(lunatic);
    PrepareNotes();
    ComputeWindow();
    PlaceNotesParent();
    MakeLanes();
    MakeViewPools();
    ComputeRemap();
    ComputePerspective();
    circleTime -= static_cast<float>(engine::MathUtil::TruncateToInt32(sync * 1000.0f));
    BindKeyboardInput();
    BindTouchInput();
}

// Needs an earlier Setup, which made notesParent; without it the view pools stay empty. MakeLanes
// is not run here, so the lane objects keep the number Setup made while the note lists take their
// size from the new config; a restart therefore relies on an unchanged LaneCount.
void ControlIngameNotePanel::Reset(std::shared_ptr<ControlIngameNotePanelConfig> newConfig, std::shared_ptr<PatternMap> chart,
                                   bool lunatic) {
    time = 0.0f;
    // Has to come before PrepareNotes, which replaces the per-lane view queues. Views still in
    // them would lose their last reference here while their objects stayed in the scene.
    DestroyViews();
    StoreChart(std::move(newConfig), std::move(chart));
    MakeLogic(lunatic);
    PrepareNotes();
    ComputeWindow();
    // The previous chart may have ended inside a time stop; the new one starts scrolling.
    frozen = false;
    MakeViewPools();
    // A sync of 0.25 s starts the pulse count at -250 ms.
    circleTime = -static_cast<float>(engine::MathUtil::TruncateToInt32(sync * 1000.0f));
    ComputeRemap();
}

// Both pointers must be set: the chart is read at once by ResetTriggerQueues, the config by the
// steps that follow.
void ControlIngameNotePanel::StoreChart(std::shared_ptr<ControlIngameNotePanelConfig> newConfig,
                                        std::shared_ptr<PatternMap> chart) {
    config = std::move(newConfig);
    patternMap = std::move(chart);
    ResetTriggerQueues();
}

// Lists and cursors change together. A cursor left from the previous chart would skip the first
// triggers of the new one or point past its end. The lists hold plain pointers to the chart's
// records, which the panel does not free.
void ControlIngameNotePanel::ResetTriggerQueues() {
    isIngameActionExist = patternMap->IsIngameActionExist();
    ingameActionNotes = patternMap->GetIngameActionNoteList();
    ingameActionIndex = 0;
    isTimeJumpNote = patternMap->IsTimeJumpNote();
    timeJumpIndex = 0;
    isFancyEffectNote = patternMap->IsFancyEffectNote();
    fancyEffectIndex = 0;
    isTimeStopNote = patternMap->IsTimeStopNote();
    timeStopIndex = 0;
    isIngameSystem = patternMap->IsIngameSystem();
    ingameSystemNotes = patternMap->GetIngameSystemNoteList();
    ingameSystemIndex = 0;
    CurrentIngameSystemCount = patternMap->GetIngameSystemResetCount();
}

void ControlIngameNotePanel::MakeLogic(bool lunatic) {
    inputRecord = std::make_unique<IngameInputRecord>();
    // The previous engine can outlive this call, since IngameLogic() hands out shared pointers and
    // the note views are given one. Its handlers are dropped first so that its events no longer
    // reach this panel.
    logicSubscriptions.Clear();
    oldInputs = 0;  // a new engine holds no lane down
    // The engine is built on the stored chart, so StoreChart has to come before. Its three events
    // are the way judgements get back into the panel.
    ingameLogic = std::make_shared<Tonvale::IngameLogic>(lunatic ? ingameLogicConfigLunatic : ingameLogicConfig, patternMap,
                                                         config->LaneCount);
    logicSubscriptions += ingameLogic->OnNoteHit.Subscribe(
        [this](const Tonvale::IngameLogic::NoteHitEventArgs& e) { OnIngameNoteHit(e); });
    logicSubscriptions += ingameLogic->OnNoteMiss.Subscribe(
        [this](const Tonvale::IngameLogic::NoteMissEventArgs& e) { OnIngameNoteMiss(e); });
    logicSubscriptions += ingameLogic->OnNoteUpdate.Subscribe([this](NoteInfo* note) { OnIngameNoteUpdate(note); });
}

void ControlIngameNotePanel::PrepareNotes() {
    const uint8_t laneCount = config->LaneCount;
    auto byTime = [](const NoteInfo* a, const NoteInfo* b) { return a->TimeMilliseconds() < b->TimeMilliseconds(); };
    auto prepare = [this](NoteInfo* note) {
        // The scroll position of a note is worked out once here, in seconds, and kept in ms: a
        // note at 1500 ms is looked up as 1.5, and a result of 2.25 is stored as 2250. Dividing by
        // 1000.0 keeps the milliseconds that an integer division would lose.
        const double scroll = patternMap->CalculateTriggeredTime(note->TimeMilliseconds() / 1000.0);
        note->SetTriggeredTimeMilliseconds(engine::MathUtil::TruncateToInt32(scroll * 1000.0));
    };
    noteInfos.assign(laneCount, {});
    // The lane test guards the index below: with 5 lanes, a record in lane 5 gets no place in the
    // panel's lists.
    for (NoteInfo* note : patternMap->NoteInfos())
        if (note->Trigger() == Trigger::NOTE && note->Lane() < laneCount) noteInfos[note->Lane()].push_back(note);
    for (auto& lane : noteInfos) {
        // The show and hide cursors are single positions in these lists, which works only if the
        // lists are in time order. The stable sort keeps records of equal time in chart order.
        std::stable_sort(lane.begin(), lane.end(), byTime);
        for (NoteInfo* note : lane) prepare(note);
    }
    // The sort below works on the panel's own list of pointers, so the chart's list keeps its
    // order.
    triggerNoteInfos = patternMap->TriggerNoteInfos();
    std::stable_sort(triggerNoteInfos.begin(), triggerNoteInfos.end(), byTime);
    for (NoteInfo* marker : triggerNoteInfos) prepare(marker);

    // All cursors return to the start along with the lists they index, and each lane gets an empty
    // queue of entries and of views.
    showIndex.assign(laneCount, 0);
    hideIndex.assign(laneCount, 0);
    markerShowIndex = 0;
    markerHideIndex = 0;
    laneEntries.assign(laneCount, {});
    laneViews.assign(laneCount, {});
}

// Turns the visible distances around the judgement line into times. With an area 1000 high and the
// container at y 200, topPos is 800 and botPos 200; at 1000 pixels per second and a margin of 600
// the window is -1400 and 800. The first offset is negative because it reaches ahead. Twice the
// speed halves both.
void ControlIngameNotePanel::ComputeWindow() {
    ControlIngamePanelUI* ui = controlIngamePanel ? controlIngamePanel->UI.Get() : nullptr;
    engine::RectTransform* container = ui ? ui->RectNoteParent.Get() : nullptr;
    engine::RectTransform* area = container ? container->ParentRect() : nullptr;
    // Without the view, both distances keep their last values, 0 at first, and the window then
    // covers little more than the margin.
    if (area) {
        topPos = area->Height() - container->LocalPosition().y;
        botPos = area->Height() - topPos;
    }
    const float pixelsPerSecond = config->PixelsPerSecond;
    window[0] = engine::MathUtil::TruncateToInt32((-topPos - NOTE_MARGIN()) / pixelsPerSecond * 1000.0f);
    window[1] = engine::MathUtil::TruncateToInt32((botPos + NOTE_MARGIN()) / pixelsPerSecond * 1000.0f);
}

void ControlIngameNotePanel::PlaceNotesParent() {
    ControlIngamePanelUI* ui = controlIngamePanel ? controlIngamePanel->UI.Get() : nullptr;
    engine::RectTransform* container = ui ? ui->RectNoteParent.Get() : nullptr;
    // Made once and used again by later Setup calls, so only its parent and layout are set anew.
    if (!notesParent) notesParent = engine::RectTransformOf(*engine::GameObject::CreateUI("NotesParent"));
    engine::GameObject& parentObject = notesParent->GetGameObject();
    // Without a notes' container the panel's own object is the parent, so views can still be made.
    parentObject.SetParent(container ? &container->GetGameObject() : &GetGameObject(), false);
    notesParent->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    notesParent->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The rect is stretched over the parent's full width along its bottom edge, with no height of
    // its own. ComputeRemap relies on this width.
    notesParent->SetPivot({0.5f, 0.0f});
    notesParent->SetAnchorMin({0.0f, 0.0f});
    notesParent->SetAnchorMax({1.0f, 0.0f});
    notesParent->SetOffsetMin({0.0f, 0.0f});
    notesParent->SetOffsetMax({0.0f, 0.0f});
}

void ControlIngameNotePanel::MakeLanes() {
    ControlIngamePanelUI* ui = controlIngamePanel ? controlIngamePanel->UI.Get() : nullptr;
    const int32_t n = config->LaneCount;
    DestroyObjectsOf(lanes);  // a panel set up again replaces its lanes
    DestroyObjectsOf(hitEffects);
    DestroyObjectsOf(offsetSigns);
    // The lists get an entry for every lane even if a template or view part is missing. Such a
    // lane stays null, so the index is valid but the entry has to be checked before use.
    lanes.assign(n, nullptr);
    hitEffects.assign(n, nullptr);
    offsetSigns.assign(n, nullptr);
    for (int32_t i = 0; i < n; ++i) {
        if (laneTemplate && ui && ui->RectLanes) {
            if (engine::GameObject* copy = CopyUnder(*laneTemplate, &ui->RectLanes->GetGameObject())) {
                engine::RectTransform* rect = engine::RectTransformOf(*copy);
                if (rect) {
                    // Each lane takes an equal share of the width and the lower half of the
                    // height: lane 2 of 5 spans 0.4 to 0.6.
                    rect->SetAnchorMin({static_cast<float>(i) / n, 0.0f});
                    rect->SetAnchorMax({static_cast<float>(i + 1) / n, 0.5f});
                    rect->SetOffsetMin({0.0f, 0.0f});
                    rect->SetOffsetMax({0.0f, 0.0f});
                }
                lanes[i] = copy->GetComponent<ControlIngameNotePanelLaneBase>();
            }
        }
        if (hitEffectTemplate && ui && ui->RectVfxs) {
            if (engine::GameObject* copy = CopyUnder(*hitEffectTemplate, &ui->RectVfxs->GetGameObject())) {
                // The offset is measured from the middle lane, which n / 2 finds by integer
                // division. With 5 lanes on a width of 1000, lane 0 sits at -400, lane 2 at 0 and
                // lane 4 at 400.
                const float x = static_cast<float>(i - n / 2) / static_cast<float>(n) * ui->RectVfxs->Width();
                copy->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
                hitEffects[i] = copy->GetComponent<ControlIngameHitEffectBase>();
                if (hitEffects[i]) hitEffects[i]->InitHitEffect();
            }
        }
        // The view may list fewer judge panels than there are lanes; the lanes beyond them get no
        // sign.
        if (offsetSignTemplate && ui && i < static_cast<int32_t>(ui->RectJudgePanel.size()) && ui->RectJudgePanel[i]) {
            if (engine::GameObject* copy = CopyUnder(*offsetSignTemplate, &ui->RectJudgePanel[i]->GetGameObject()))
                offsetSigns[i] = copy->GetComponent<ControlIngameOffsetSignBase>();
        }
    }
}

ControlIngameNote* ControlIngameNotePanel::MakeNoteView() {
    if (!noteTemplate || !notesParent) return nullptr;
    engine::GameObject* copy = CopyUnder(*noteTemplate, &notesParent->GetGameObject());
    auto* view = copy ? copy->GetComponent<ControlIngameNote>() : nullptr;
    if (!view) return nullptr;
    // A view is tied to this play's engine and chart, so pooled views cannot be carried over to
    // another chart. That is why Reset destroys and rebuilds the pools.
    view->Setup(config, ingameLogic, patternMap);
    copy->SetActive(false);
    return view;
}

// Both kinds are handled through their common base. Unlike a note view, a marker view is given no
// judgement engine.
ControlIngameTriggerNoteBase* ControlIngameNotePanel::MakeMarkerView(bool isSpeedMarker) {
    ControlIngameTriggerNoteBase* original = isSpeedMarker ? triggerNoteSpeedTemplate.Get() : triggerBpmBarTemplate.Get();
    if (!original || !notesParent) return nullptr;
    engine::GameObject* copy = CopyUnder(*original, &notesParent->GetGameObject());
    auto* view = copy ? copy->GetComponent<ControlIngameTriggerNoteBase>() : nullptr;
    if (!view) return nullptr;
    view->Setup(config, patternMap);
    copy->SetActive(false);
    return view;
}

// Speed markers are not made in advance; their pool starts empty. A view that could not be made is
// left out, so a pool can be smaller than its capacity or even empty.
void ControlIngameNotePanel::MakeViewPools() {
    for (int32_t i = 0; i < BarViewCapacity; ++i)
        if (ControlIngameTriggerNoteBase* view = MakeMarkerView(false)) barPool.emplace_back(view);
    for (int32_t i = 0; i < config->ControlNoteCapacity; ++i)
        if (ControlIngameNote* view = MakeNoteView()) notePool.emplace_back(view);
}

// Covers shown and pooled views alike and empties the queues, so a second call finds nothing to
// destroy. On the first Setup the queues are still empty.
void ControlIngameNotePanel::DestroyViews() {
    auto destroyAll = [](auto& queue) {
        for (const auto& view : queue)
            if (view) engine::Destroy(&view->GetGameObject());
        queue.clear();
    };
    for (auto& lane : laneViews) destroyAll(lane);
    destroyAll(notePool);
    destroyAll(barPool);
    destroyAll(barViews);
    destroyAll(speedPool);
    destroyAll(speedViews);
    // The entries go with their views, so none remains for a note that is no longer on the field.
    for (auto& lane : laneEntries) lane.clear();
}

void ControlIngameNotePanel::ComputeRemap() {
    const float width = notesParent ? notesParent->Width() : 0.0f;
    // A width of 0 would divide by zero, so the last scale is kept. A screen width of 1600 over a
    // parent width of 1000 gives 1.6.
    if (width > 0.0f) remapScale = static_cast<float>(screenWidth) / width;
    screenWidthReverse = 1.0f / static_cast<float>(screenWidth);
    IsSettedUp = true;
}

// Finds how far each side of the field moves in x for one unit of screen y. A left side from (100,
// 100) up to (300, 900) gives 200 / 800 = 0.25. Taken this way round, an upright side is simply 0,
// where y per x would have no finite value.
void ControlIngameNotePanel::ComputePerspective() {
    ControlIngamePanelUI* ui = controlIngamePanel ? controlIngamePanel->UI.Get() : nullptr;
    // With a corner missing, the leans stay as they were, 0 on a new panel, which stands for
    // upright sides.
    if (!ui || !ui->lefttop || !ui->righttop || !ui->leftbot || !ui->rightbot) return;
    const engine::Vector2 leftTop = CornerOnScreen(ui->lefttop);
    const engine::Vector2 rightTop = CornerOnScreen(ui->righttop);
    const engine::Vector2 leftBottom = CornerOnScreen(ui->leftbot);
    const engine::Vector2 rightBottom = CornerOnScreen(ui->rightbot);
    // A field without height on the screen leans nowhere.
    if (leftTop.y != leftBottom.y) line0aReverse = (leftTop.x - leftBottom.x) / (leftTop.y - leftBottom.y);
    if (rightTop.y != leftBottom.y) line1aReverse = (rightTop.x - rightBottom.x) / (rightTop.y - leftBottom.y);
}

// ---- The play scene's calls ----

void ControlIngameNotePanel::Play() {
    // ingameLogic is first made in Setup, so a null one shows that the panel has not been set up.
    if (!ingameLogic) throw VodiVoza::InvalidOperationException(NotInitialised);
    isPlaying = true;
    for (const auto& asset : IngameActionAssetList)
        if (asset) asset->PlayAgain();
}

void ControlIngameNotePanel::UnPlay() {
    if (!ingameLogic) throw VodiVoza::InvalidOperationException(NotInitialised);
    // Only the flag changes; the stage actions are not told, though Play calls PlayAgain on each
    // of them.
    isPlaying = false;
}

// Lanes, hit effects and offset signs take their templates in MakeLanes, so a skin set after Setup
// changes them only at the next Setup. Note and marker views use whichever template is set when
// the view is made.
void ControlIngameNotePanel::SetSkinParts(ControlIngamePlaySkinParts& parts) {
    SetIngameNote(parts.ControlIngameNote.Get());
    SetIngameGear(parts.ControlIngameGear.Get());
    SetIngameHitEffect(parts.ControlIngameHitEffect.Get());
    SetIngameGradeCombo(parts.ControlIngameComboJudge.Get());
    SetIngamePortal(parts.ControlIngamePulseEffect.Get());
    SetIngameJudgePanel(parts.ControlIngameOffsetSign.Get());
    SetIngameTriggerNoteSpeed(parts.ControlIngameSpeedChangeMarker.Get());
}

void ControlIngameNotePanel::SetIngameNote(ControlIngameNote* note) { noteTemplate = note; }

void ControlIngameNotePanel::SetIngameGear(ControlIngameGear* gear) {
    // A missing gear keeps the previous lane template, whereas the note, hit-effect and
    // offset-sign setters accept null and then leave those parts out.
    if (!gear) return;
    laneTemplate = gear->LaneTemplate;
    if (controlIngamePanel) controlIngamePanel->SetPanelGear(*gear);
}

void ControlIngameNotePanel::SetIngameHitEffect(ControlIngameHitEffectBase* hitEffect) {
    hitEffectTemplate = hitEffect;
    // The new template is kept even if null, but the view is only told of a real one.
    if (hitEffect && controlIngamePanel) controlIngamePanel->SetHitEffect(*hitEffect);
}

void ControlIngameNotePanel::SetIngameGradeCombo(ControlIngameComboJudge* comboJudge) { controlIngameComboJudge = comboJudge; }
void ControlIngameNotePanel::SetIngameJudgePanel(ControlIngameOffsetSignBase* offsetSign) { offsetSignTemplate = offsetSign; }
void ControlIngameNotePanel::SetIngamePortal(ControlIngamePulseEffectBase* pulseEffect) { controlIngamePulseEffect = pulseEffect; }
void ControlIngameNotePanel::SetIngameTriggerNoteSpeed(ControlIngameTriggerNoteBase* speedMarker) {
    triggerNoteSpeedTemplate = speedMarker;
}

void ControlIngameNotePanel::SetBackPanelScroll(float x, float y) {
    if (scrollRawImage) scrollRawImage->SetScrollVelocity({x, y});
}

void ControlIngameNotePanel::SetNotePanelSpeed(double speed) {
    if (particleEffect && controlIngamePanel && config) controlIngamePanel->SetLaserSpeed(speed, config->PixelsPerSecond);
}

void ControlIngameNotePanel::ChangeNoteSpeed(int32_t value) {
    // Both limits are accepted values themselves; anything outside leaves the setting and the
    // field untouched.
    if (value < Util::minSpeed() || value > Util::maxSpeed()) return;
    // Stored before GetNoteSpeed is called, which is not handed the new value, and also when there
    // is no config yet, so a choice made before Setup is kept.
    UserConfigs::NoteSpeed.SetValue(value);
    if (!config) return;
    config->SetPixelsPerSecond(Util::GetNoteSpeed());
    // The shown views are moved at once because their distance to the judgement line depends on
    // the speed. SetPosition is told whether the note is being held.
    for (const auto& lane : laneViews)
        for (const auto& view : lane)
            if (view && view->Entry()) view->SetPosition(view->Entry()->Status == IngameNoteInfoStatus::PRESS);
    // Markers are moved through the callback in their entry; an entry without one is passed over.
    for (const MarkerViewQueue* queue : {&barViews, &speedViews})
        for (const auto& view : *queue)
            if (view && view->Entry() && view->Entry()->ActionSpeedChange) view->Entry()->ActionSpeedChange();
}

// Gives an empty list before the first Setup. Each Setup or Reset starts a new record, so the
// bytes have to be fetched before a restart.
std::vector<uint8_t> ControlIngameNotePanel::GetInputData() const {
    return inputRecord ? inputRecord->ToBytes() : std::vector<uint8_t>{};
}

// ---- Stage actions ----

engine::Task<void> ControlIngameNotePanel::InitIngameAction() {
    // The old actions go first, so that a lookup by name cannot return one of the previous chart.
    // The chart must be stored already; without one the list simply stays empty.
    for (const auto& asset : IngameActionAssetList)
        if (asset) engine::Destroy(&asset->GetGameObject());
    IngameActionAssetList.clear();
    if (!patternMap || !patternMap->IsIngameActionExist()) co_return;
    const auto names = patternMap->GetIngameActionAssetStringList();
    // One count for each load, shared by all of them and by the wait below. With no names it
    // starts at 0 and the wait has nothing to wait for.
    auto pending = std::make_shared<int32_t>(static_cast<int32_t>(names.size()));
    // Each load is started without being awaited, so they overlap instead of running one after
    // another.
    for (const auto& name : names)
        VodiVoza::LoomTaskExtension::Run(LoadIngameActionAsset(engine::Ref<ControlIngameNotePanel>(this), name, pending),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    // The condition holds its own share of the counter, and each load lowers it by one after
    // parking its result, so by the end the list is complete.
    engine::WaitUntil allArrived([pending] { return *pending <= 0; });
    co_await allArrived;
}

ControlIngameActionTriggerNoteBase* ControlIngameNotePanel::GetIngameAction(std::string_view name) const {
    // Returns the first match; a reference whose object is gone is skipped before its name is
    // read.
    for (const auto& asset : IngameActionAssetList)
        if (asset && asset->GetGameObject().name == name) return asset.Get();
    return nullptr;
}

}  // namespace Tonvale::UI
