#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class CharacterSealOruna;
class ControlCharacterBase;

// The finding scene: the sealed title character drifts away into a clearing, sharpening background,
// the ground and fog rise and Zuzu and Vizi fade in from the sides.
class ControlAssetFindOruna : public ControlStoryAsset {
public:
    static constexpr std::string_view FIND_ORUNA = "find_oruna";
    static constexpr std::string_view SHOW_BACKGROUND = "show_background";
    static constexpr float OrunaMoveDuration = 8.0f;
    static constexpr float BgSacle = 1.8f;
    static constexpr float OrunaEndScale = 0.4f;
    static constexpr float BlurDuration = 4.0f;
    static constexpr float RiseDuration = 3.0f;
    static constexpr float CharacterFadeDuration = 1.5f;
    static constexpr float CharacterOffset = 1.5f;
    static constexpr engine::Color ShownBackgroundColor{0.7f, 0.7f, 0.7f, 1.0f};

    engine::Ref<ControlCharacterBase> Zuzu;
    engine::Ref<ControlCharacterBase> Vizi;
    engine::Ref<CharacterSealOruna> SealOruna;
    engine::Ref<engine::RectTransform> RectPivotOrunaCenter;
    engine::Ref<engine::RectTransform> RectPivotOrunaMove;
    engine::Ref<engine::Image> ImageGround;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<engine::RectTransform> RectFog1;
    engine::Ref<engine::RectTransform> RectFog2;
    engine::Ref<engine::Image> ImageFog1;
    engine::Ref<engine::Image> ImageFog2;
    engine::Ref<engine::RectTransform> RectBgPivot;
    // Blur of the background: 1 blurred, 0 sharp.
    engine::Ref<engine::UiEffect> UIEffectBG;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;
    // The scene's start: blurred, enlarged background hidden, characters transparent, ground and fog down.
    void ResetScene();

private:
    engine::Task<void> FindOruna();
};

}  // namespace Tonvale::UI
