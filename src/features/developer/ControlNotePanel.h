#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "engine/ui/EventSystem.h"
#include "features/developer/NotePanelConfig.h"
#include "features/developer/PointerEventArgs.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Texture;
}  // namespace engine

namespace Tonvale {
class PatternMap;
}

namespace Tonvale::UI {

class ControlNote;

// One chart as a vertical strip for chart authors: the lanes side by side, chart time running upwards and
// `Timing` at the bottom edge. It draws the grid (a texture one pixel wide whose rows are painted every
// frame), a view per record, the lane lines and a flash with a sound wherever the timing passes a note.
// It never changes the chart: presses and releases become events with the time, lane and record under the
// pointer, and it follows the chart's own add and remove events. Trigger-edit mode shows the trigger
// records instead of the notes.
//
// A song time t has the scroll time s(t) = PatternMap::CalculateTriggeredTime(t) and lies s(t) × NoteSpeed
// pixels above the content's bottom; the content sits at −(NoteSpeed × s(Timing)).
class ControlNotePanel : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr engine::Color COLOR_BACKGROUND_TRIGGEREDIT{1.0f, 1.0f, 0.0f, 0.1f};
    static constexpr double MinNoteSpeed = 50.0;
    static constexpr double MaxNoteSpeed = 2000.0;
    // The lane count of the panel's own configuration when SceneManager::lane holds none: the play field's.
    static constexpr uint8_t DefaultLaneCount = 5;
    static constexpr float LaneFxSeconds = 0.2f;
    static constexpr float SmoothScrollStep = 0.2f;

    // Set in the template.
    engine::Ref<engine::GameObject> ObjectParent;  // the content: flash, note and grid layers
    engine::Ref<engine::GameObject> TemplateControlNote;
    engine::Ref<engine::RawImage> ImageGrid;  // the grid texture, stretched over the panel
    engine::Ref<engine::GameObject> ObjectTriggerMode;
    int32_t VFX_SoundIndex = 0;

    double NoteSpeed() const { return noteSpeed.Value(); }
    // Clamped to 50..2000 pixels per second of scroll time.
    void SetNoteSpeed(double value);
    double Timing() const { return timing.Value(); }
    // Clamped to 0 or more; with ShowLaneFx, flashes the lanes of the notes passed over.
    void SetTiming(double value);
    bool TriggerEdit() const { return triggerEdit.Value(); }
    void SetTriggerEdit(bool value) { triggerEdit.SetValue(value); }

    double Length = 0.0;  // seconds
    std::shared_ptr<Tonvale::PatternMap> PatternMap;
    std::optional<NotePanelConfig> Config;

    // The song time, lane and inside test of the pointer as it is now.
    double PointerTime() const;
    uint8_t PointerLane() const;
    bool PointerIsIn() const;
    float Width() const;
    float Height() const;
    const std::vector<engine::Ref<ControlNote>>& ControlNotes() const { return controlNotes; }

    engine::Observable<PointerEventArgs> OnPointerDownAsObservable() const { return onPointerDown.AsObservable(); }
    engine::Observable<PointerEventArgs> OnPointerUpAsObservable() const { return onPointerUp.AsObservable(); }
    engine::Observable<engine::Unit> OnPatternMapLoadedAsObservable() const { return onPatternMapLoaded.AsObservable(); }

    void Setup(NotePanelConfig config);
    void SetPatternMap(std::shared_ptr<Tonvale::PatternMap> patternMap, float audioLength);
    void DrawGrid();
    void DrawNote();
    void RefreshNote();
    void ShowLaneFx(uint8_t lane, double time);
    void ResetLaneFxs();
    void ResetPressing();
    ControlNote* AddControlNote(const INoteInfoReadOnly& noteInfo);
    void RemoveControlNote(const INoteInfoReadOnly& noteInfo);
    void ClearControlNotes();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The event arguments of a press or release at (x, y) panel pixels; `now` is the game time in seconds.
    PointerEventArgs BuildPointerEventArgs(engine::Vector2 position, MouseButton button, double now,
                                           const std::optional<PointerEventArgs>& previous, double previousTime) const;
    // Raises a press or release at (x, y) panel pixels and keeps it as the previous one of its kind.
    void PointerDownAt(engine::Vector2 position, MouseButton button = MouseButton::LEFT);
    void PointerUpAt(engine::Vector2 position, MouseButton button = MouseButton::LEFT);
    // The panel position of a screen point, each axis clamped to the panel.
    engine::Vector2 PanelPosition(engine::Vector2 screenPoint) const;

    // The scroll time of a song time on the current chart (0 without one).
    double TriggeredTime(double songTime) const;
    // The content's vertical position now (possibly still moving towards its target).
    float ContentY() const;
    // Per-lane state of the flashes.
    const std::vector<bool>& IsPressing() const { return isPressing; }
    const std::vector<int32_t>& CurrentTimeMilliseconds() const { return currenttimeMilliseconds; }
    const std::vector<engine::Ref<engine::Image>>& LaneFxImages() const { return imageLaneFxArray; }
    const std::shared_ptr<engine::Texture>& GridTexture() const { return gridTexture; }
    engine::GameObject* NoteLayer() const { return noteParent.Get(); }
    engine::GameObject* GridLayer() const { return gridParent.Get(); }

protected:
    // Builds the grid texture and the layers, follows the properties and takes the panel's own configuration
    // with an empty 30-second chart.
    void Awake() override;
    // Clears the flashes.
    void OnEnable() override;
    // Scrolls, follows the panel's height and paints the grid.
    void Update() override;
    void OnDestroy() override;

private:
    struct GridTimes {
        std::vector<double> bars;
        std::vector<double> beats;
        std::vector<double> subdivisions;
    };

    bool Ready() const { return Config.has_value() && PatternMap != nullptr; }
    void MoveContentTo(float y);
    void ResizeGridTexture(int32_t height);
    void PaintGrid();
    void RaisePointer(engine::Vector2 position, MouseButton button, bool down);
    void DestroyChildren(engine::GameObject* parent);

    PointerEvent onPointerDown;
    PointerEvent onPointerUp;
    engine::Subject<engine::Unit> onPatternMapLoaded;
    std::vector<engine::Ref<ControlNote>> controlNotes;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> fxParent;
    engine::Ref<engine::GameObject> noteParent;
    engine::Ref<engine::GameObject> gridParent;
    std::vector<engine::Ref<engine::Image>> imageLaneFxArray;
    std::vector<engine::Tween> laneFxTweens;
    std::vector<bool> isPressing;
    std::vector<int32_t> currenttimeMilliseconds;
    bool isPrepared = false;
    engine::ReactiveProperty<double> noteSpeed{100.0};
    engine::ReactiveProperty<double> timing{0.0};
    double triggeredTiming = 0.0;
    std::shared_ptr<engine::Texture> gridTexture;
    std::vector<uint8_t> gridPixels;
    std::optional<PointerEventArgs> prevPointerDownArgs;
    std::optional<PointerEventArgs> prevPointerUpArgs;
    double prevPointerDownTime = 0.0;
    double prevPointerUpTime = 0.0;
    engine::Subscription patternMapAddedSubscription;
    engine::Subscription patternMapRemovedSubscription;
    std::optional<GridTimes> gridCache;
    engine::ReactiveProperty<bool> triggerEdit{false};
    engine::Subscriptions subscriptions;
};

}  // namespace Tonvale::UI
