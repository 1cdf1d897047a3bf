/*
 * Lifts widgets out of their screen into the overlay's layers and later restores them. Lift notes
 * an object's parent and sibling index in MoveObjectList before moving it, and the return
 * functions drop that record and let PutBack replay it. An object has at most one record at a
 * time, and closing returns everything before the overlay is hidden.
 */
#include "ui/kit/tutorial/ControlEventPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

// Has to be built while the object is still in its original place, since parent and index are read
// here.
MoveEventItem::MoveEventItem(engine::GameObject& rect)
    : RectLastParent(rect.Parent()), RectSelectObject(&rect), SiblingIndex(rect.SiblingIndex()) {}

void ControlEventPopup::Awake() { RectSelf = &GetGameObject(); }

void ControlEventPopup::InitEventPopup(bool bgOnOff, bool preventTouch) {
    GetGameObject().SetActive(true);
    SetImageBG(bgOnOff);
    SetPreventTouch(preventTouch);
}

void ControlEventPopup::SetImageBG(bool onOff) {
    if (ImageBG) ImageBG->GetGameObject().SetActive(onOff);
}

void ControlEventPopup::SetPreventTouch(bool onOff) {
    if (ImagePreventTouch) ImagePreventTouch->GetGameObject().SetActive(onOff);
}

bool ControlEventPopup::Lift(engine::GameObject* rect, engine::GameObject* root) {
    if (!rect || !root) return false;
    const bool lifted = std::any_of(MoveObjectList.begin(), MoveObjectList.end(),
                                    [rect](const MoveEventItem& item) { return item.RectSelectObject.Get() == rect; });
    // A second record would name an overlay root as the object's home, and putting it back would
    // leave it there.
    if (lifted) return false;
    MoveObjectList.emplace_back(*rect);
    rect->SetParent(root, true);
    return true;
}

void ControlEventPopup::MoveObjectFromRoot(engine::GameObject* rect) { Lift(rect, RectRoot.Get()); }

void ControlEventPopup::MoveObjectFromTouchRoot(engine::GameObject* rect, int32_t sibling) {
    if (!Lift(rect, RectTouchRoot.Get())) return;
    // Set after the lift, because the index counts among the touch root's children, not those of
    // the old parent.
    rect->SetSiblingIndex(sibling < 0 ? RectTouchRoot->ChildCount() : sibling);
}

void ControlEventPopup::PutBack(const MoveEventItem& item) {
    engine::GameObject* object = item.RectSelectObject.Get();
    if (!object) return;
    // The parent comes first: the saved index only has meaning among that parent's children.
    object->SetParent(item.RectLastParent.Get(), true);
    object->SetSiblingIndex(item.SiblingIndex);
}

void ControlEventPopup::ReturnObject(engine::GameObject* rect) {
    // A destroyed object's reference reads as null, so without the check on rect a null argument
    // would match such a record.
    auto found = std::find_if(MoveObjectList.begin(), MoveObjectList.end(),
                              [rect](const MoveEventItem& item) { return rect && item.RectSelectObject.Get() == rect; });
    if (found == MoveObjectList.end()) return;
    // Copied out because the erase destroys or overwrites the element that found points to.
    const MoveEventItem item = *found;
    MoveObjectList.erase(found);
    PutBack(item);
}

void ControlEventPopup::ReturnObject(const MoveEventItem& item) {
    // The argument may be an element of MoveObjectList itself, which erase_if would shift or
    // destroy before PutBack reads it.
    const MoveEventItem kept = item;
    std::erase_if(MoveObjectList, [&kept](const MoveEventItem& entry) {
        return entry.RectSelectObject.Get() == kept.RectSelectObject.Get();
    });
    PutBack(kept);
}

void ControlEventPopup::ReturnAllObject() {
    for (const MoveEventItem& item : MoveObjectList) PutBack(item);
    MoveObjectList.clear();
}

void ControlEventPopup::CloseEventPopup() {
    // Still parented to the overlay, the lifted widgets would disappear from the screen together
    // with it.
    ReturnAllObject();
    GetGameObject().SetActive(false);
}

void ControlEventPopup::BuildTemplate(engine::GameObject& root) {
    engine::RectTransformOf(root)->Stretch();
    // Layers stack in the order they are created, so the calls below fix what covers what;
    // reordering them would change which widgets the blocker shields.
    auto layer = [&root](const char* name) -> engine::GameObject& {
        auto object = engine::GameObject::CreateUI(name, &root);
        engine::RectTransformOf(*object)->Stretch();
        return *object;
    };
    auto& background = layer("ImageBG").AddComponent<engine::Image>();
    background.color = engine::Color::FromBytes(0, 0, 0, 170);
    // The dim layer only darkens; touches pass it unless the blocker is on.
    background.raycastTarget = false;
    engine::GameObject& plain = layer("RectRoot");
    auto& blocker = layer("ImagePreventTouch").AddComponent<engine::Image>();
    // Fully transparent, yet it keeps its default touch handling, so it can stop touches without
    // being seen.
    blocker.color = engine::Color::FromBytes(0, 0, 0, 0);
    engine::GameObject& touch = layer("RectTouchRoot");

    auto& popup = root.AddComponent<ControlEventPopup>();
    popup.ImageBG = &background;
    popup.RectRoot = &plain;
    popup.ImagePreventTouch = &blocker;
    popup.RectTouchRoot = &touch;
}

}  // namespace Tonvale::UI
