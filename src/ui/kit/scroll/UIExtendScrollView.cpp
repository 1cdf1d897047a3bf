/*
 * Splits drag events between this scroll view and the views above it. OnBeginDrag compares the
 * pointer's movement with the axes this view scrolls and keeps the answer in routeToParent; OnDrag
 * and OnEndDrag then follow that answer, so one gesture has the same receivers from begin to end.
 */
#include "ui/kit/scroll/UIExtendScrollView.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace Tonvale::UI {

template <class T, class Action>
void UIExtendScrollView::DoForParents(Action action) {
    // Collected first: a handler may destroy objects on the way up.
    std::vector<engine::Ref<engine::Component>> handlers;
    // The walk starts at the parent, so the view never hands an event back to itself.
    for (engine::GameObject* node = GetGameObject().Parent(); node; node = node->Parent())
        for (const auto& component : node->Components())
            if (dynamic_cast<T*>(component.get())) handlers.emplace_back(component.get());
    engine::World::CallbackScope scope;
    // Each reference is resolved just before its call, so a component destroyed by an earlier
    // handler is skipped.
    for (const auto& handler : handlers)
        if (engine::Component* alive = handler.Get()) action(*dynamic_cast<T*>(alive));
}

int32_t UIExtendScrollView::ActiveContentChildCount() const {
    if (!content) return 0;
    const engine::GameObject& children = content->GetGameObject();
    int32_t count = 0;
    for (int32_t i = 0; i < children.ChildCount(); ++i)
        if (children.GetChild(i)->ActiveSelf()) ++count;
    return count;
}

void UIExtendScrollView::OnInitializePotentialDrag(engine::PointerEventData& data) {
    // Both the ancestors and this view get this event, because the drag's direction is only judged
    // later, in OnBeginDrag.
    DoForParents<engine::IInitializePotentialDragHandler>(
        [&data](engine::IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
    engine::ScrollRect::OnInitializePotentialDrag(data);
}

void UIExtendScrollView::OnBeginDrag(engine::PointerEventData& data) {
    const float dx = std::fabs(data.delta.x);
    // In a vertical-only view a delta of (8, 3) goes to the parents and (3, 8) stays; a view that
    // scrolls both ways keeps every drag.
    const float dy = std::fabs(data.delta.y);
    // A drag along an axis this view does not scroll belongs to whoever does; equal parts stay here.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent)
        DoForParents<engine::IBeginDragHandler>([&data](engine::IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    else
        engine::ScrollRect::OnBeginDrag(data);
}

void UIExtendScrollView::OnDrag(engine::PointerEventData& data) {
    if (routeToParent)
        DoForParents<engine::IDragHandler>([&data](engine::IDragHandler& handler) { handler.OnDrag(data); });
    else
        engine::ScrollRect::OnDrag(data);
}

void UIExtendScrollView::OnEndDrag(engine::PointerEventData& data) {
    if (routeToParent)
        DoForParents<engine::IEndDragHandler>([&data](engine::IEndDragHandler& handler) { handler.OnEndDrag(data); });
    else
        engine::ScrollRect::OnEndDrag(data);
    // Cleared only after the end event has gone out, since the branch above still needs it.
    routeToParent = false;
}

}  // namespace Tonvale::UI
