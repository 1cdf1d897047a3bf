#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// The reverse badge of a character: picture number `reverse` of its list. Stand-in until the collection's
// character views land: its list is the six drawn pip badges, and it has no awakening look.
class ControlReverseUI : public engine::Component {
public:
    engine::Ref<engine::Image> ImageReverse;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteReverseList;

    // A number past the list shows nothing.
    void SetReverse(int32_t reverse);
    int32_t CurrentReverse = 0;
};

}  // namespace Tonvale::UI
