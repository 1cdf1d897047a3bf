#pragma once

#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "engine/ui/EventSystem.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"
#include "ui/kit/widgets/ListenerRef.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

// A handle that follows a scroll view's position along a straight, curved or round track, and reports
// presses and drags of itself to its owner.
class ControlScrollBar : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> RectHandle;
    engine::Ref<engine::RectTransform> RectParent;
    // The scroll view followed.
    engine::Ref<engine::ScrollRect> Scroll;
    // The followed view's normalized position along its axis.
    float value = 0.0f;
    float Radius = 0.0f;
    bool IsCurveAnimation = false;
    std::optional<engine::AnimationCurve> CurvePosition;
    float ValueVelocity = 1.0f;
    bool IsRoundAnimation = false;
    float VerticalVelocity = 1.0f;
    float HorizonVelocity = 1.0f;
    ListenerRef<IScrollbarAction> ScrollbarAction;
    // Following on.
    bool ScrollControl = false;

    // Sets the owner and turns following on.
    void ScrollBarInit(IScrollbarAction* action);
    void SetControl(bool isOn) { ScrollControl = isOn; }
    // A round track of `radius` around the view.
    void SetRound(float radius, engine::ScrollRect& view);
    // A curved track of `radius`: `curve` gives the sideways place along it.
    void SetCurve(const std::optional<engine::AnimationCurve>& curve, float radius, engine::ScrollRect& view);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Update() override;

private:
    engine::Vector2 pressPosition;
};

}  // namespace Tonvale::UI
