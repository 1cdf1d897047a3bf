#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

// One look of a note view (a tap, a held hold, a miss ...), with a variant for odd and for even lanes.
class ControlIngameNotePage : public engine::Component {
public:
    // Counter-rotates the parts that must face the player on the tilted field; none on a vertical one.
    void SetView(bool isVertical);
    // Shows the odd variant or the even one; nothing unless the page has both.
    void Setup(bool isOdd);

    engine::Ref<engine::GameObject> Odd;
    engine::Ref<engine::GameObject> Even;
    std::vector<engine::Ref<engine::RectTransform>> RectViewRotateList;
};

}  // namespace Tonvale::UI
