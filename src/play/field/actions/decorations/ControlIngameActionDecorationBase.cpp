/*
 * Attaches a decoration to the play screen's viewports and can gather its parts again. The root is
 * laid out first and the listed parts are then moved out of it, so both steps share the two part
 * lists.
 */
#include "play/field/actions/decorations/ControlIngameActionDecorationBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

namespace {

void MoveDecorationParts(const std::vector<engine::Ref<engine::RectTransform>>& parts, engine::GameObject* parent) {
    if (!parent) return;
    for (const auto& part : parts)
        if (part) part->GetGameObject().SetParent(parent, true);
}

}  // namespace

void ControlIngameActionDecorationBase::Init(ControlGamePlayUI& ui) {
    engine::GameObject* back = ui.RectViewportBack ? &ui.RectViewportBack->GetGameObject() : nullptr;
    engine::GameObject* front = ui.RectViewportFront ? &ui.RectViewportFront->GetGameObject() : nullptr;
    // Here the world position is not kept, so the root takes its place from the new parent; the
    // resets below then make it fill that parent.
    if (back) GetGameObject().SetParent(back, false);
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    // Must follow the root's layout: parts keep their world position when moved, so moving them
    // earlier would fix them at the old place.
    MoveDecorationParts(RectBackViewList, back);
    MoveDecorationParts(RectFrontViewList, front);
}

void ControlIngameActionDecorationBase::ResetDecorationParent() {
    MoveDecorationParts(RectBackViewList, &GetGameObject());
    MoveDecorationParts(RectFrontViewList, &GetGameObject());
}

}  // namespace Tonvale::UI
