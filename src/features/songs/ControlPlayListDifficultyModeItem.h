#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// One mode button of the difficulty selector, with its level-lock and purchase-lock marks.
class ControlPlayListDifficultyModeItem : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::GameObject> ObjectLockLevel;
    engine::Ref<engine::GameObject> ObjectLockUnPurchased;

    void SetLockLevel(bool value);
    void SetLockUnPurchased(bool value);
};

}  // namespace Tonvale::UI
