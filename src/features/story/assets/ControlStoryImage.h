#pragma once

#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
}

class EffectFadeOnOff;

namespace Tonvale::UI {

// A still picture of the story stage: its images fade in together on Show and out on Hide, and
// "effecton" / "effectoff" switch its particles when it has any.
class ControlStoryImage : public ControlStoryAsset {
public:
    static constexpr float FadeDuration = 1.0f;

    std::vector<engine::Ref<engine::Image>> Images;
    // May be absent: the effect words then do nothing.
    engine::Ref<::EffectFadeOnOff> EffectFadeOnOff;
    // The latest fade; killed when the asset goes.
    engine::Sequence seq;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;
    engine::Task<void> Hide(ControlScriptItem2 row) override;
    // Called once when the asset is created: every image transparent black and hidden.
    virtual void OnCreate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> FadeAll(engine::Color color);
};

}  // namespace Tonvale::UI
