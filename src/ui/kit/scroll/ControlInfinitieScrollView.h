#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {
class ControlScrollBar;
}

namespace Tonvale::UI::Extend {

// What owners hold of an infinite scroll view: its settings from the scene template, and every
// operation, passed on to the scroll view.
class ControlInfinitieScrollView : public engine::Component {
public:
    engine::Ref<UIExtendInfiniteScrollView> infiniteScrollView;
    // Optional handle.
    engine::Ref<ControlScrollBar> Scrollbar;
    // Endless cycling.
    bool IsCycle = false;
    // Free scrolling: no tick callbacks, no snapping, no settle report.
    bool IsNotTicScroll = false;
    // The list's own inertia instead of the engine's.
    bool IsVelocityInertia = false;
    // At set-up, the viewport's anchors become ViewRectAnchorMin/Max and its offsets zero.
    bool IsOffsetPadding = false;
    engine::Vector2 ViewRectAnchorMin{0.0f, 0.0f};
    engine::Vector2 ViewRectAnchorMax{0.0f, 1.0f};
    // At set-up, the viewport's offsets become ViewOffsetMin/Max.
    bool IsOffsetMinMax = false;
    engine::Vector2 ViewOffsetMin;
    engine::Vector2 ViewOffsetMax;
    // An item's scale by its place in the viewport (0 at the start, 1 at the end).
    bool IsScaleCurve = false;
    std::optional<engine::AnimationCurve> CurveScale;
    // An item's sideways displacement by its place in the viewport, in viewport lengths.
    bool IsPositionCurve = false;
    std::optional<engine::AnimationCurve> CurvePosition;
    // The handle's track: curved, or round.
    bool IsHandleCurve = false;
    std::optional<engine::AnimationCurve> CurveHanlde;
    bool IsRound = false;
    // The track's radius: half the larger side of RectRadious when set, else Radious.
    engine::Ref<engine::RectTransform> RectRadious;
    float Radious = 0.0f;

    // Set-up; `T` is the owner's item-view component, and `itemList` receives the T of every new view.
    // Called again, it keeps the ring and adds nothing to `itemList`.
    template <class T>
    void InitScroll(IInfiniteScrollAction* action, const engine::GameObject& item, std::vector<engine::Ref<T>>& itemList,
                    int32_t maxItemCount) {
        if (!infiniteScrollView) return;
        infiniteScrollView->InitScroll(
            *this, action, item, [&itemList](engine::GameObject& view) { itemList.emplace_back(view.GetComponent<T>()); },
            maxItemCount);
    }
    void RefreshScroll(int32_t MaxCount, int32_t index);
    void RefreshAllItem();
    void HideAllItem();
    void SetScrollIndex(int32_t index);
    engine::Task<void> SetScrollIndexAsync(int32_t index, bool isDelay, float duration);
    // A 0.1 s position tween to `normalize`, run by the frame task runner.
    void SetTweenNormalize(float normalize);
    int32_t GetItemIndex(int32_t index) const;
    int32_t GetTicIndex() const;
    int32_t GetCurrentScrollIndex() const;
    void SetScrollControll(bool on);
    void SetScrollControll(bool on, bool ticOn);
    // Held while the owner moves the list through the handle, so that it does not settle meanwhile.
    void SetDraging(bool isOn);
    // Requests a snap.
    void SetAutoSlap(bool isOn);
    // Wires the handle to `action` and to its track.
    void InitScrollbar(IScrollbarAction* action);
    void SetScrollbarControl(bool isOn);
};

}  // namespace Tonvale::UI::Extend
