#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tonvale::UI {

// One lifted object and the place it came from.
struct MoveEventItem {
    // Reads the object's present parent and sibling index.
    explicit MoveEventItem(engine::GameObject& rect);

    engine::Ref<engine::GameObject> RectLastParent;
    engine::Ref<engine::GameObject> RectSelectObject;
    int32_t SiblingIndex = 0;
};

// The tutorial spotlight, one instance in the popup manager's template: it lifts real widgets out of
// the screen into its own layer above a dim background and puts each back where it came from. Its
// children, bottom to top: the dim background, the plain root (seen, not touched), the touch blocker,
// the touch root (seen and touched).
class ControlEventPopup : public engine::Component {
public:
    // Activates the overlay with the dim background and the touch blocker as asked.
    void InitEventPopup(bool bgOnOff, bool preventTouch);
    void SetImageBG(bool onOff);
    void SetPreventTouch(bool onOff);
    // Lifts `rect` into the plain root, keeping its place on the screen; nothing when already lifted.
    void MoveObjectFromRoot(engine::GameObject* rect);
    // Lifts `rect` into the touch root at `sibling`, or after every other child for a negative one.
    void MoveObjectFromTouchRoot(engine::GameObject* rect, int32_t sibling);
    // Puts one lifted object back; nothing when it is not lifted.
    void ReturnObject(engine::GameObject* rect);
    void ReturnObject(const MoveEventItem& item);
    // Puts every lifted object back in lift order, skipping those destroyed meanwhile.
    void ReturnAllObject();
    void CloseEventPopup();

    // Fills the overlay's object with its four layers and the component.
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::GameObject> RectRoot;
    engine::Ref<engine::GameObject> RectTouchRoot;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<engine::Image> ImagePreventTouch;
    std::vector<MoveEventItem> MoveObjectList;
    engine::Ref<engine::GameObject> RectSelf;

protected:
    void Awake() override;

private:
    // The lift shared by both roots; false when `rect` is absent or already lifted.
    bool Lift(engine::GameObject* rect, engine::GameObject* root);
    static void PutBack(const MoveEventItem& item);
};

}  // namespace Tonvale::UI
