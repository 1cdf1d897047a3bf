#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// A glass pane in one of its crack stages, stage 0 first; "set" picks a stage by index.
class ControlGlassBreak : public ControlStoryAsset {
public:
    static constexpr std::string_view SET = "set";

    engine::Ref<engine::Image> ImageMain;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteGlasses;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    // False, with a warning and no change, for an index outside the stages.
    bool SetStage(int32_t index);

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
