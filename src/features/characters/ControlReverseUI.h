#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// The reverse badge of a character: picture number `reverse` of its list, with a glow while the step's
// experience is full.
class ControlReverseUI : public engine::Component {
public:
    engine::Ref<engine::Image> ImageReverse;
    // Picture i shows reverse i.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteReverseList;
    // May be empty.
    engine::Ref<engine::RectTransform> RectGlow;

    // A number past the list shows nothing.
    void SetReverse(int32_t reverse);
    void SetGlow(bool on);
    int32_t CurrentReverse = 0;
};

// The row of step marks of the reverse-ready popup: mark i stands for reverse step i + 1.
class ControlReverseUIBig : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> RectReverseList;

    void SetReverse(int32_t reverse);
};

}  // namespace Tonvale::UI
