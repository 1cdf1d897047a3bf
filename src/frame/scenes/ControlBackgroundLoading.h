#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale {
class ResolutionBackground;
}

namespace Tonvale::UI {

class CRichText;

// The full-screen cover with an optional picture and a line of text that a scene shows while it builds
// itself. Its opening clip always plays to its end before the cover starts to close.
class ControlBackgroundLoading : public engine::Component {
public:
    static constexpr std::string_view ClipName = "CTR_SCENELOADING";
    // Seconds the cover stays at least.
    static constexpr float MaxLoadingTime = 0.0f;

    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<Tonvale::ResolutionBackground> ResolutionBackground;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<::AnimationController> AnimationController;
    // The component's own rectangle, taken at creation.
    engine::Ref<engine::RectTransform> RectSelf;
    // Seconds since the cover was last shown.
    float time = 0.0f;

    // Shows the cover with the text over the picture (none: an empty background) and starts the
    // opening clip without waiting for it.
    void SetLoading(std::string description, std::shared_ptr<engine::Sprite> spriteBG);
    // Waits for the opening clip, hides the background and starts the closing clip; ends before the
    // closing clip has played.
    engine::Task<void> CloseLoading();
    // The closing clip, a frame more, then the cover's rectangle goes.
    engine::Task<void> OnClose();

    // The template: a stretched cover with a fading clip, the background and its picture, and the text.
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tonvale::UI
