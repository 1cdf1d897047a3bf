#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
struct Material;
}  // namespace engine

namespace Tonvale::UI {

// The dark title character over her black silhouette: both start transparent, "set" sets the
// silhouette's opacity in percent and "effecton" / "effectoff" put the glitch material on and off.
class ControlDarkOruna : public ControlStoryAsset {
public:
    static constexpr std::string_view SET = "set";
    static constexpr std::string_view EFFECT_ON = "effecton";
    static constexpr std::string_view EFFECT_OFF = "effectoff";
    static constexpr float SilhouetteShowDuration = 0.5f;
    static constexpr float MainShowDuration = 1.0f;
    static constexpr float HideDuration = 0.5f;
    static constexpr float SetDuration = 1.0f;

    engine::Ref<engine::Image> ImageMain;
    engine::Ref<engine::Image> ImageSilhouette;
    std::shared_ptr<engine::Material> MaterialGlitch;
    // The running show, hide or set; killed when the asset goes.
    engine::Sequence seq;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;
    engine::Task<void> Hide(ControlScriptItem2 row) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> Set(float alpha);
};

}  // namespace Tonvale::UI
