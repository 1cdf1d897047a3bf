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

// The banner that celebrates a clear, a full combo or an all-perfect play, with its decoration rects.
class ControlSuperAnim : public engine::Component {
public:
    static constexpr int32_t AllComboMaxIndex = 4;

    // Shows the banner of a ClearState and as many decoration rects as the state earns.
    void Play(int32_t clearState);

    // One sprite per ClearState, by its value.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteClears;
    engine::Ref<engine::Image> ImageAllPerfect;
    std::vector<engine::Ref<engine::RectTransform>> ClearRectList;
};

}  // namespace Tonvale::UI
