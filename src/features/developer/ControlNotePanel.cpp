/*
 * Turns a chart into a scrolling strip: lane layers hold flash images and one view per record, and
 * the grid is painted row by row into a one-pixel-wide texture. Awake builds the layers and
 * subscriptions, then runs Setup and SetPatternMap, and most work waits until both a configuration
 * and a chart are present. Timing changes are turned into scroll time and cached in
 * triggeredTiming, which places the content either at once or, with smooth scrolling, step by step
 * in Update. Changes of speed, mode or chart throw the note views away and build them again.
 * Pointer input goes through RaisePointer, which works out time, lane and record and remembers the
 * result for counting clicks.
 */
#include "features/developer/ControlNotePanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/developer/ControlNote.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "play/field/PatternMap.h"

namespace Tonvale::UI {

namespace {

constexpr double kEmptyChartSeconds = 30.0;
constexpr float kLaneSplitWidth = 2.0f;
// Bars and beats count as a grid line within this many seconds of it.
constexpr double kGridMatchSeconds = 0.001;
constexpr engine::Color kFxClear{1.0f, 1.0f, 1.0f, 0.0f};

// A layer stretched over its parent, its pivot at the bottom centre.
engine::GameObject& Layer(const char* name, engine::GameObject& parent) {
    engine::GameObject& layer = *engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *engine::RectTransformOf(layer);
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return layer;
}

// The screen point of the pointer as it is now: the event system's primary pointer, else the first touch.
engine::Vector2 CurrentPointerScreen() {
    if (const engine::PointerEventData* data = engine::EventSystem::PointerData(0)) return data->position;
    if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
    return {};
}

// The buffer stores the top row first while callers count from the bottom, so the row is flipped:
// with height 4, yFromBottom 0 writes at byte 12, the last row. Callers must keep yFromBottom
// within 0 to height − 1, since nothing is checked here.
void PaintRow(std::vector<uint8_t>& pixels, int32_t height, int32_t yFromBottom, engine::Color colour) {
    const std::size_t at = static_cast<std::size_t>(height - 1 - yFromBottom) * 4;
    pixels[at] = engine::Color::ToByte(colour.r);
    pixels[at + 1] = engine::Color::ToByte(colour.g);
    pixels[at + 2] = engine::Color::ToByte(colour.b);
    pixels[at + 3] = engine::Color::ToByte(colour.a);
}

// Moves `cursor` over the sorted `times` to the first one not before g − the match window; true when it
// lies within the window of g.
bool NearGrid(const std::vector<double>& times, std::size_t& cursor, double g) {
    while (cursor < times.size() && times[cursor] < g - kGridMatchSeconds) ++cursor;
    // The cursor stays on the matched entry and never moves back, so callers must pass g in
    // ascending order, starting from a cursor of 0 for each pass.
    return cursor < times.size() && std::abs(times[cursor] - g) <= kGridMatchSeconds;
}

}  // namespace

void ControlNotePanel::Awake() {
    rect = engine::RectTransformOf(GetGameObject());
    // A panel without height yet still gets a texture of one row; Update replaces it once the real
    // height differs.
    ResizeGridTexture(std::max(1, static_cast<int32_t>(Height())));

    // Sibling order decides drawing order, later ones on top: notes lie lowest, flashes cover them
    // and the grid layer with the lane lines comes last.
    if (ObjectParent) {
        fxParent = &Layer("_RECT.fxParent", *ObjectParent);
        noteParent = &Layer("_RECT.noteParent", *ObjectParent);
        gridParent = &Layer("_RECT.gridParent", *ObjectParent);
        gridParent->AddComponent<engine::Canvas>();
        noteParent->SetSiblingIndex(0);
        fxParent->SetSiblingIndex(1);
        gridParent->SetSiblingIndex(2);
    }

    // The scroll time is cached even when smooth scrolling is on, because Update then uses it as
    // the target to ease towards. Without smooth scrolling the content jumps here.
    subscriptions += timing.Subscribe([this](double value) {
        if (!Ready()) return;
        triggeredTiming = TriggeredTime(value);
        if (!Config->SmoothScroll) MoveContentTo(static_cast<float>(-(NoteSpeed() * triggeredTiming)));
    });
    // Grid height and note views depend on the speed, so both are rebuilt. The content then jumps
    // straight to its new place even with smooth scrolling, as easing would show the new layout at
    // the old offset for some frames.
    subscriptions += noteSpeed.Subscribe([this](double speed) {
        if (!Ready()) return;
        DrawGrid();
        DrawNote();
        MoveContentTo(static_cast<float>(-(speed * triggeredTiming)));
    });
    subscriptions += triggerEdit.Subscribe([this](bool on) {
        if (!Ready()) return;
        DrawNote();
        if (ObjectTriggerMode) ObjectTriggerMode->SetActive(on);
    });

    // SceneManager::lane is never assigned, so a lane count of 0 takes the play field's five lanes.
    const int32_t lane = VodiVoza::UI::SceneManager::lane;
    // The range test comes before the cast to uint8_t, which would otherwise wrap: 256 would
    // become 0 lanes.
    NotePanelConfig config(lane > 0 && lane <= 255 ? static_cast<uint8_t>(lane) : DefaultLaneCount);
    config.SmoothScroll = true;
    config.DoubleClickRange = 10.0f;
    config.DoubleClickTimeThreshold = 0.2f;
    // DrawGrid does nothing until this is set, so it must come before Setup. Setup's own grid pass
    // still stops early for want of a chart, and SetPatternMap does the first full drawing.
    isPrepared = true;
    Setup(config);
    SetPatternMap(std::make_shared<Tonvale::PatternMap>(), static_cast<float>(kEmptyChartSeconds));
    ResetLaneFxs();
}

void ControlNotePanel::OnEnable() { ResetLaneFxs(); }

// The callbacks capture this panel, so they are cut off before it goes; the running tweens are
// stopped because they drive the lane images.
void ControlNotePanel::OnDestroy() {
    subscriptions.Clear();
    patternMapAddedSubscription.Dispose();
    patternMapRemovedSubscription.Dispose();
    for (engine::Tween& tween : laneFxTweens) tween.Kill();
}

// The lower bound also keeps the speed above zero, which PointerTime and BuildPointerEventArgs
// rely on when they divide by it.
void ControlNotePanel::SetNoteSpeed(double value) { noteSpeed.SetValue(std::clamp(value, MinNoteSpeed, MaxNoteSpeed)); }

// Treats the step from the old to the new timing as a span and compares it with each note's span,
// so a note is noticed even if no frame lands on it. The order of the two ends does not matter:
// moving backwards flashes lanes too.
void ControlNotePanel::SetTiming(double value) {
    const double old = timing.Value();
    const double now = std::max(0.0, value);
    timing.SetValue(now);
    if (!Ready() || !Config->ShowLaneFx) return;
    const double lo = std::min(old, now);
    const double hi = std::max(old, now);
    for (const NoteInfo* note : PatternMap->NoteInfos()) {
        if (note->Trigger() != Trigger::NOTE) continue;
        const double begin = note->TimeMilliseconds() / 1000.0;
        const double end = begin + note->ParameterA() / 1000.0;
        const uint8_t lane = note->Lane();
        // Example: a step from 1.0 to 1.1 s and a note from 0.95 to 1.05 s overlap, since 1.0 <
        // 1.05 and 0.95 < 1.1. On a later step from 1.1 to 1.2 s the note's end lies before the
        // span, so the lane is released. The stored start time must match, so an old note cannot
        // release a lane that another note holds.
        if (lo < end && begin < hi) {
            ShowLaneFx(lane, note->TimeMilliseconds());
        } else if (end < lo && begin < hi && lane < isPressing.size() && isPressing[lane] &&
                   currenttimeMilliseconds[lane] == note->TimeMilliseconds()) {
            isPressing[lane] = false;
        }
    }
}

float ControlNotePanel::Width() const { return rect ? rect->Width() : 0.0f; }
float ControlNotePanel::Height() const { return rect ? rect->Height() : 0.0f; }

double ControlNotePanel::TriggeredTime(double songTime) const {
    return PatternMap ? PatternMap->CalculateTriggeredTime(songTime) : 0.0;
}

float ControlNotePanel::ContentY() const {
    engine::RectTransform* content = ObjectParent ? engine::RectTransformOf(*ObjectParent) : nullptr;
    return content ? content->AnchoredPosition().y : 0.0f;
}

void ControlNotePanel::MoveContentTo(float y) {
    if (engine::RectTransform* content = ObjectParent ? engine::RectTransformOf(*ObjectParent) : nullptr)
        content->SetAnchoredPosition({0.0f, y});
}

// The local point is relative to the pivot, so subtracting the rectangle's corner moves the origin
// to the bottom left. In a panel 200 wide with a centred pivot, area.x is −100 and a local x of
// −40 becomes 60. Points outside end up on the nearest edge.
engine::Vector2 ControlNotePanel::PanelPosition(engine::Vector2 screenPoint) const {
    if (!rect) return {};
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : VodiVoza::UI::SceneManager::UICamera();
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local);
    const engine::Rect area = rect->Rect();
    return {std::clamp(local.x - area.x, 0.0f, std::max(0.0f, area.width)),
            std::clamp(local.y - area.y, 0.0f, std::max(0.0f, area.height))};
}

// Reverses the placement of records using the content's actual position, which may still be
// easing. With ContentY −300, a pointer at height 100 and speed 100, the scroll time is (100 +
// 300) / 100 = 4, which the chart converts to song time.
double ControlNotePanel::PointerTime() const {
    if (!PatternMap) return 0.0;
    const engine::Vector2 pointer = PanelPosition(CurrentPointerScreen());
    return PatternMap->TimeFromTriggeredTime((pointer.y - ContentY()) / NoteSpeed());
}

// Borrows the lane calculation of the event arguments; the button, times and missing previous
// event are fillers, as only Lane is read.
uint8_t ControlNotePanel::PointerLane() const {
    return BuildPointerEventArgs(PanelPosition(CurrentPointerScreen()), MouseButton::LEFT, 0.0, std::nullopt, 0.0).Lane;
}

// PanelPosition clamps outside points onto the border, so a plain range test would accept them.
// The one-pixel margin is what tells them apart, at the cost of the outermost pixel.
bool ControlNotePanel::PointerIsIn() const {
    const engine::Vector2 pointer = PanelPosition(CurrentPointerScreen());
    return pointer.x > 1.0f && pointer.x < Width() - 1.0f && pointer.y > 1.0f && pointer.y < Height() - 1.0f;
}

// May be called again with another configuration. The tweens are stopped before their images are
// destroyed, and every per-lane list is rebuilt to the new lane count so that they share one
// index.
void ControlNotePanel::Setup(NotePanelConfig config) {
    Config = config;
    for (engine::Tween& tween : laneFxTweens) tween.Kill();
    DestroyChildren(fxParent.Get());
    imageLaneFxArray.clear();
    const uint8_t lanes = config.LaneCount();
    if (fxParent) {
        for (uint8_t i = 0; i < lanes; ++i) {
            engine::GameObject& object = *engine::GameObject::CreateUI("_IMAGE.laneFx." + std::to_string(i), fxParent.Get());
            engine::RectTransform& laneRect = *engine::RectTransformOf(object);
            laneRect.SetPivot({0.5f, 0.0f});
            // Anchors are fractions of the layer, so the lanes follow its width: with 5 lanes,
            // lane 2 spans 0.4 to 0.6.
            laneRect.SetAnchorMin({static_cast<float>(i) / lanes, 0.0f});
            laneRect.SetAnchorMax({static_cast<float>(i + 1) / lanes, 1.0f});
            laneRect.SetOffsetMin({0.0f, 0.0f});
            laneRect.SetOffsetMax({0.0f, 0.0f});
            auto& image = object.AddComponent<engine::Image>();
            image.color = engine::Color::Clear();
            // The flash images lie over the panel and must not catch the presses meant for it.
            image.raycastTarget = false;
            imageLaneFxArray.emplace_back(&image);
        }
    }
    laneFxTweens.assign(lanes, engine::Tween());
    isPressing.assign(lanes, false);
    currenttimeMilliseconds.assign(lanes, 0);
    DrawGrid();
    DrawNote();
}

void ControlNotePanel::SetPatternMap(std::shared_ptr<Tonvale::PatternMap> patternMap, float audioLength) {
    // The views read their records, which the old chart owns: they go first.
    ClearControlNotes();
    // Dropped before the chart is replaced, so the old chart can no longer add or remove views
    // here.
    patternMapAddedSubscription.Dispose();
    patternMapRemovedSubscription.Dispose();
    PatternMap = std::move(patternMap);
    Length = audioLength;
    if (PatternMap) {
        patternMapAddedSubscription =
            PatternMap->OnNoteInfoAddedAsObservable().Subscribe([this](NoteInfo* note) { AddControlNote(*note); });
        patternMapRemovedSubscription =
            PatternMap->OnNoteInfoRemovedAsObservable().Subscribe([this](NoteInfo* note) { RemoveControlNote(*note); });
        // The same song time can have another scroll time on the new chart, so the cached value is
        // renewed before anything is placed by it.
        triggeredTiming = TriggeredTime(Timing());
        if (Config && !Config->SmoothScroll) MoveContentTo(static_cast<float>(-(NoteSpeed() * triggeredTiming)));
    }
    DrawGrid();
    DrawNote();
    // Raised last, so observers find the new chart already drawn. It is also raised when the chart
    // is null.
    onPatternMapLoaded.OnNext(engine::Unit{});
}

// Rebuilds the lane lines and the list of grid times, while PaintGrid turns that list into pixels.
// The old lines go before the readiness test, so a panel without a chart keeps none.
void ControlNotePanel::DrawGrid() {
    if (!isPrepared) return;
    DestroyChildren(gridParent.Get());
    if (!Ready()) return;
    const NotePanelConfig& config = *Config;
    // The content is as tall as the chart at the present speed: 30 seconds at 100 pixels per
    // second give 3000 pixels.
    if (engine::RectTransform* content = ObjectParent ? engine::RectTransformOf(*ObjectParent) : nullptr)
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, static_cast<float>(Length * NoteSpeed()));

    const uint8_t lanes = config.LaneCount();
    if (config.ShowLaneSplit && gridParent) {
        for (uint8_t i = 1; i < lanes; ++i) {
            engine::GameObject& line = *engine::GameObject::CreateUI("_RECT.laneSplit", gridParent.Get());
            engine::RectTransform& lineRect = *engine::RectTransformOf(line);
            const float at = static_cast<float>(i) / lanes;
            lineRect.SetAnchorMin({at, 0.0f});
            lineRect.SetAnchorMax({at, 1.0f});
            lineRect.SetPivot({0.5f, 0.0f});
            lineRect.SetAnchoredPosition({0.0f, 0.0f});
            lineRect.SetSizeDelta({kLaneSplitWidth, 0.0f});
            auto& image = line.AddComponent<engine::Image>();
            image.color = config.LaneSplitColor;
            image.raycastTarget = false;
        }
    }

    PatternMap->RefreshTime();
    try {
        gridCache = GridTimes{PatternMap->GetGrids(Length, 0, 1), PatternMap->GetGrids(Length, 1, 1),
                              PatternMap->GetGrids(Length, 1, config.Subdivide)};
    } catch (const std::length_error& error) {
        // Dropping the cache prevents the times of an earlier chart or speed from being painted;
        // PaintGrid then shows the background alone.
        gridCache.reset();
        Log::Error(std::string("the chart's grid is not drawn: ") + error.what());
    }
}

void ControlNotePanel::DrawNote() {
    if (!PatternMap) return;
    ClearControlNotes();
    const bool triggers = TriggerEdit();
    for (const NoteInfo* note : PatternMap->NoteInfos()) {
        // The inequality selects one kind: with trigger editing off only NOTE records pass, with
        // it on only the others.
        if ((note->Trigger() == Trigger::NOTE) != triggers) AddControlNote(*note);
    }
}

// Returns null if the template, the note layer or the template's ControlNote component is missing.
// In the last case the fresh copy is destroyed again, so no ownerless object stays in the layer.
ControlNote* ControlNotePanel::AddControlNote(const INoteInfoReadOnly& noteInfo) {
    if (!TemplateControlNote || !noteParent) return nullptr;
    engine::Ref<engine::GameObject> object = engine::Instantiate(*TemplateControlNote, noteParent.Get());
    if (!object) return nullptr;
    object->SetActive(true);
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ControlNote* view = object->GetComponent<ControlNote>();
    if (!view) {
        engine::DestroyImmediate(object.Get());
        return nullptr;
    }
    view->Setup(*this, noteInfo);
    controlNotes.emplace_back(view);
    return view;
}

// Records are matched by address, not by content, so the caller must pass the very object the view
// was set up with. An unknown record is ignored.
void ControlNotePanel::RemoveControlNote(const INoteInfoReadOnly& noteInfo) {
    auto found = std::find_if(controlNotes.begin(), controlNotes.end(),
                              [&](const engine::Ref<ControlNote>& view) { return view && view->NoteInfo() == &noteInfo; });
    if (found == controlNotes.end()) return;
    if (ControlNote* view = found->Get()) engine::DestroyImmediate(&view->GetGameObject());
    controlNotes.erase(found);
}

void ControlNotePanel::ClearControlNotes() {
    for (engine::Ref<ControlNote>& view : controlNotes)
        if (view) engine::DestroyImmediate(&view->GetGameObject());
    controlNotes.clear();
}

void ControlNotePanel::RefreshNote() {
    for (engine::Ref<ControlNote>& view : controlNotes)
        if (view) view->Refresh();
}

// The flash restarts on each call, but the sound plays only when the lane is not yet pressed. A
// held note that SetTiming reports on ten steps therefore keeps its lane lit and sounds once. The
// time, in milliseconds, is kept so that SetTiming can recognise the note that releases the lane.
void ControlNotePanel::ShowLaneFx(uint8_t lane, double time) {
    if (lane >= imageLaneFxArray.size() || !Config) return;
    if (engine::Image* image = imageLaneFxArray[lane].Get()) {
        // A tween left running would go on writing to the same colour as the new one.
        laneFxTweens[lane].Kill();
        image->color = Config->LaneFxColor;
        laneFxTweens[lane] = engine::tweens::ColorTo(*image, engine::Color::Clear(), LaneFxSeconds);
    }
    if (isPressing[lane]) return;
    currenttimeMilliseconds[lane] = static_cast<int32_t>(time);
    isPressing[lane] = true;
    VodiVoza::UI::SceneManager::PlaySfx(engine::Format("sfx/sfx_patten_charming_{0}", VFX_SoundIndex), 1.0f, 0.0f);
}

// Each tween is stopped before its image is cleared, otherwise its next step would bring the
// colour back. The pressed flags are left alone; ResetPressing handles those.
void ControlNotePanel::ResetLaneFxs() {
    for (std::size_t lane = 0; lane < imageLaneFxArray.size(); ++lane) {
        if (lane < laneFxTweens.size()) laneFxTweens[lane].Kill();
        if (engine::Image* image = imageLaneFxArray[lane].Get()) image->color = kFxClear;
    }
}

// Forgets which note holds each lane, so the next pass over a note sounds again.
void ControlNotePanel::ResetPressing() {
    std::fill(isPressing.begin(), isPressing.end(), false);
    std::fill(currenttimeMilliseconds.begin(), currenttimeMilliseconds.end(), 0);
}

void ControlNotePanel::Update() {
    if (!Ready()) return;
    if (Config->SmoothScroll) {
        if (engine::RectTransform* content = ObjectParent ? engine::RectTransformOf(*ObjectParent) : nullptr) {
            const engine::Vector2 at = content->AnchoredPosition();
            const engine::Vector2 target{0.0f, static_cast<float>(-(NoteSpeed() * triggeredTiming))};
            // Covers a fixed fifth of the remaining distance per frame: from −100 towards −200 the
            // content goes to −120, then −136.
            content->SetAnchoredPosition({at.x + (target.x - at.x) * SmoothScrollStep, at.y + (target.y - at.y) * SmoothScrollStep});
        }
    }
    // Compared in whole pixels, so a change below one pixel does not rebuild the texture. A height
    // under 1 keeps the present texture, as one without rows could not be painted.
    const int32_t height = static_cast<int32_t>(Height());
    if (height >= 1 && (!gridTexture || height != gridTexture->Height())) {
        ResizeGridTexture(height);
        DrawGrid();
        Log::Trace("resized");
    }
    PaintGrid();
}

// The pixel buffer and the texture must have the same height, because PaintGrid indexes the one by
// the height of the other. Point filtering keeps neighbouring rows from blending when the texture
// is stretched.
void ControlNotePanel::ResizeGridTexture(int32_t height) {
    gridPixels.assign(static_cast<std::size_t>(height) * 4, 0);
    gridTexture = engine::Texture::FromPixels(1, height, gridPixels, "_TEXTURE.grid");
    if (gridTexture) gridTexture->filterMode = engine::FilterMode::Point;
    if (ImageGrid) ImageGrid->texture = gridTexture;
}

// Repaints every row each time, since the lines move with the content and the old ones have to
// vanish. Only subdivision times produce lines; the bar and beat lists merely decide their colour.
void ControlNotePanel::PaintGrid() {
    if (!gridTexture) return;
    const int32_t height = gridTexture->Height();
    const engine::Color ground = TriggerEdit() ? COLOR_BACKGROUND_TRIGGEREDIT : engine::Color::Clear();
    for (int32_t y = 0; y < height; ++y) PaintRow(gridPixels, height, y, ground);
    if (gridCache) {
        const NotePanelConfig& config = *Config;
        const double speed = NoteSpeed();
        const double contentY = ContentY();
        std::size_t bar = 0;
        std::size_t beat = 0;
        for (const double g : gridCache->subdivisions) {
            // Scroll pixels plus the content's negative offset give the panel row: scroll time 4
            // at speed 100 with the content at −250 lands on row 150.
            const double row = std::floor(TriggeredTime(g) * speed + contentY);
            if (row < 0.0) continue;
            // Stopping at the first line above the panel relies on later entries not lying lower.
            if (row >= height) break;
            const bool isBar = NearGrid(gridCache->bars, bar, g);
            const bool isBeat = NearGrid(gridCache->beats, beat, g);
            // A time that is both bar and beat takes the bar colour, or the beat colour if bars
            // are switched off.
            engine::Color colour = config.BeatSubdivideColor;
            if (config.ShowBar && isBar) {
                colour = config.BarColor;
            } else if (config.ShowBeat && isBeat) {
                colour = config.BeatColor;
            }
            if (!config.ShowGrid) colour = colour * config.GridColorMultiplyWhenHide;
            PaintRow(gridPixels, height, static_cast<int32_t>(row), colour);
        }
    }
    gridTexture->WritePixels(0, 0, 1, height, gridPixels.data());
}

void ControlNotePanel::OnPointerDown(engine::PointerEventData& eventData) {
    // The engine reports no button: touches and the mouse arrive as the primary button.
    RaisePointer(PanelPosition(eventData.position), MouseButton::LEFT, true);
}

void ControlNotePanel::OnPointerUp(engine::PointerEventData& eventData) {
    RaisePointer(PanelPosition(eventData.position), MouseButton::LEFT, false);
}

void ControlNotePanel::PointerDownAt(engine::Vector2 position, MouseButton button) { RaisePointer(position, button, true); }
void ControlNotePanel::PointerUpAt(engine::Vector2 position, MouseButton button) { RaisePointer(position, button, false); }

// Presses and releases keep separate histories, so a release is never counted as a click following
// a press. The previous event is replaced only after the new arguments have been built from it and
// sent.
void ControlNotePanel::RaisePointer(engine::Vector2 position, MouseButton button, bool down) {
    const double now = engine::Time::TimeSinceStartAsDouble();
    std::optional<PointerEventArgs>& previous = down ? prevPointerDownArgs : prevPointerUpArgs;
    double& previousTime = down ? prevPointerDownTime : prevPointerUpTime;
    const PointerEventArgs args = BuildPointerEventArgs(position, button, now, previous, previousTime);
    (down ? onPointerDown : onPointerUp).OnNext(args);
    previous = args;
    previousTime = now;
}

PointerEventArgs ControlNotePanel::BuildPointerEventArgs(engine::Vector2 position, MouseButton button, double now,
                                                         const std::optional<PointerEventArgs>& previous,
                                                         double previousTime) const {
    PointerEventArgs args;
    args.X = position.x;
    args.Y = position.y;
    args.MouseButton = button;
    const double speed = NoteSpeed();
    // Uses the place where the content belongs for the present timing, not where easing has
    // brought it. With scroll time 2 at speed 100, a press at height 50 is content height 250,
    // hence scroll time 2.5.
    const double content = TriggeredTime(Timing()) * speed + position.y;
    args.Time = PatternMap ? PatternMap->TimeFromTriggeredTime(content / speed) : 0.0;

    const int32_t lanes = Config ? Config->LaneCount() : 0;
    const float width = Width();
    // With 5 lanes on a width of 500, x 320 gives 3.2 and so lane 3. The right edge, x 500, gives
    // 5 and is clamped to lane 4.
    const int32_t lane = width > 0.0f ? static_cast<int32_t>(position.x / width * lanes) : 0;
    args.Lane = static_cast<uint8_t>(std::clamp(lane, 0, std::max(0, lanes - 1)));

    const ControlNote* target = nullptr;
    for (const engine::Ref<ControlNote>& view : controlNotes) {
        if (!view || !view->NoteInfo() || !view->Rect() || view->NoteInfo()->Lane() != args.Lane) continue;
        const double bottom = view->Rect()->AnchoredPosition().y;
        // Both ends of the body count as hits. If bodies overlap in a lane, the view that comes
        // first in the list wins.
        if (bottom <= content && content <= bottom + view->Rect()->Height()) {
            target = view.Get();
            break;
        }
    }
    args.TargetNote = target ? target->NoteInfo() : nullptr;

    // A click continues the series only with the same button, close enough and soon enough after
    // the previous event of its kind; three quick presses on one spot count 1, 2, 3. Without a
    // configuration both limits are 0, so the count stays 1.
    const bool sameKind = previous.has_value() && previous->MouseButton == button;
    const double dx = previous ? position.x - previous->X : 0.0;
    const double dy = previous ? position.y - previous->Y : 0.0;
    const bool near = std::sqrt(dx * dx + dy * dy) < (Config ? Config->DoubleClickRange : 0.0f);
    const bool soon = now - previousTime < (Config ? Config->DoubleClickTimeThreshold : 0.0f);
    args.ClickCount = sameKind && near && soon ? previous->ClickCount + 1 : 1;
    // The tail is the top strip of the body: with its bottom at 200, height 100 and a
    // TailHeightPixel of 10, it begins at 290.
    args.TailPointered =
        target && content >= target->Rect()->AnchoredPosition().y + target->Rect()->Height() - (Config ? Config->TailHeightPixel : 0.0f);
    args.IsDragged = previous.has_value() && (position.x != previous->X || position.y != previous->Y);
    return args;
}

// Relies on immediate destruction: the loop ends only because each pass lowers the child count.
// Taking the last child first leaves the indices of the others unchanged.
void ControlNotePanel::DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    while (parent->ChildCount() > 0) engine::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1));
}

}  // namespace Tonvale::UI
