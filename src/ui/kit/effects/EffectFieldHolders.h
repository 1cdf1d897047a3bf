/*
 * Declares components that give other code public fields to read and write and have no behaviour
 * of their own. The engine types are only forward declared, which is enough for the references and
 * shared pointers held here.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// Components that only carry fields for their templates.

namespace Tonvale::UI {

class CButton;

class ControlCotentsButton : public engine::Component {
public:
    engine::Ref<CButton> ButtonContents;
};

class ControlTabCraft : public engine::Component {};

class ControlTearmsOfUseItem : public engine::Component {
public:
    engine::Ref<engine::Text> TextDescription;
    engine::Ref<engine::Image> ImageState;
    // The shared pointers keep both sprites loaded for as long as the item holds them.
    std::shared_ptr<engine::Sprite> SpriteSuccess;
    std::shared_ptr<engine::Sprite> SpriteNotSuccess;

    void Setup() {}
};

}  // namespace Tonvale::UI

class CameraResolution : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> RectTransforms;
    // All zeros until other code stores a rect here.
    engine::Rect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
};

// Marks the character of a collaboration toast.
class ToastCharacterWrenmoss : public engine::Component {};
