#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNodes.h"

namespace engine {

namespace {

std::vector<Ref<RectTransform>> pending;
int64_t rebuilds = 0;
bool rebuilding = false;

bool HasElements(const UiNode* node) { return node && node->elementCount > 0; }
bool HasGroup(const UiNode* node) { return node && node->groupCount > 0; }
bool HasController(const UiNode* node) { return node && node->controllerCount > 0; }

bool IsLayoutGroup(const GameObject* object) { return object && object->ActiveInHierarchy() && HasGroup(UiNodes::Find(*object)); }

template <class Call>
void CalculateInputs(RectTransform& rect, Call call) {
    GameObject& object = rect.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const UiNode* node = UiNodes::Find(object);
    if (!HasElements(node) && !HasGroup(node)) return;
    // Children first: a parent's sizes come from theirs.
    for (int32_t i = 0; i < object.ChildCount(); ++i)
        if (auto* child = RectTransformOf(*object.GetChild(i))) CalculateInputs(*child, call);
    node = UiNodes::Find(object);
    for (int32_t i = 0; node && i < node->elementCount; ++i) call(*node->elements[i]);
}

template <class Call>
void Control(RectTransform& rect, Call call) {
    GameObject& object = rect.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    // Self controllers come first in the node's list, then the groups that place the children.
    const UiNode* node = UiNodes::Find(object);
    for (int32_t i = 0; node && i < node->controllerCount; ++i) call(*node->controllers[i]);
    if (!HasGroup(UiNodes::Find(object))) return;
    for (int32_t i = 0; i < object.ChildCount(); ++i)
        if (auto* child = RectTransformOf(*object.GetChild(i))) Control(*child, call);
}

void Rebuild(RectTransform& root) {
    rebuilding = true;
    ++rebuilds;
    CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    rebuilding = false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (rebuilding || rect.IsDestroyed()) return;
    // The outermost group above; a rect under no group is its own root.
    RectTransform* root = &rect;
    GameObject* parent = rect.GetGameObject().Parent();
    while (IsLayoutGroup(parent)) {
        if (auto* parentRect = RectTransformOf(*parent)) root = parentRect;
        parent = parent->Parent();
    }
    if (!HasController(UiNodes::Find(root->GetGameObject()))) return;
    for (const auto& queued : pending)
        if (queued.Get() == root) return;
    pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (rebuilding) return;
    Rebuild(rect);
}

void LayoutRebuilder::RebuildPending() {
    LayoutGroup::CheckAll();
    Text::CheckAll();
    if (pending.empty()) return;
    // Kept between frames, so a frame with changes does not allocate.
    static std::vector<Ref<RectTransform>> working;
    working.swap(pending);
    for (auto& root : working)
        if (root) Rebuild(*root);
    working.clear();
}

int32_t LayoutRebuilder::PendingCount() { return static_cast<int32_t>(pending.size()); }
int64_t LayoutRebuilder::RebuildCount() { return rebuilds; }

void LayoutRebuilder::Reset() {
    pending.clear();
    rebuilds = 0;
    rebuilding = false;
}

}  // namespace engine
