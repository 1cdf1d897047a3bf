#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// A face that stays hidden until its first "change", cross-fades to another expression and flickers
// out of focus with "blurry".
class ControlZoveFace : public ControlStoryAsset {
public:
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view BLURRY = "blurry";
    static constexpr std::string_view zove_sad = "noahface_sad";
    static constexpr std::string_view zove_sad_smile = "noahface_sadsmile";
    static constexpr float ChangeDuration = 0.5f;
    static constexpr float HideDuration = 1.0f;

    std::shared_ptr<engine::Sprite> SpriteSmile;
    std::shared_ptr<engine::Sprite> SpriteSad;
    engine::Ref<engine::Image> ImageMain;
    // The incoming face while a change fades in.
    engine::Ref<engine::Image> ImageSub;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;
    engine::Task<void> Hide(ControlScriptItem2 row) override;

protected:
    void Awake() override;

private:
    engine::Task<void> Change(std::string face);
    engine::Task<void> Blurry(float seconds);
    void SetFace(engine::Image& image, std::string_view face) const;
};

}  // namespace Tonvale::UI
