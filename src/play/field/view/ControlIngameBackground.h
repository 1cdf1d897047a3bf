#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/play/RestrictionMode.h"
#include "play/field/view/ControlPlayEffectAsset.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tonvale::UI {

// The play background: one full-screen sprite a background state, cross-faded as the state changes, and
// the effect assets that follow the state.
class ControlIngameBackground : public engine::Component {
public:
    static constexpr float FadeDuration = 2.0f;

    // With the effect, starts full for the rule sets that start with a full gauge and empty otherwise;
    // without it, shows sprite 0 only.
    void InitBackground(bool isUseBackgroundEffect, RestrictionMode restrictionMode);
    // A new state: the assets of the UI (`isUI`) or the world list follow it and the sprites cross-fade.
    void SetBackgroundState(BackgroundState state, bool isUI);
    // Destroys the background's object.
    void DestroyBackground();

    // Indexed by state.
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriterendererBackground;
    engine::Ref<engine::Transform> TransformPlayBackgroundAsset;
    engine::Ref<engine::RectTransform> RectPlayBackgroundAssetUI;
    std::vector<engine::Ref<ControlPlayEffectAsset>> ControlPlayEffectAssetList;
    std::vector<engine::Ref<ControlPlayEffectAsset>> ControlPlayEffectAssetUIList;
    engine::Sequence seqBackground;
    BackgroundState State = BackgroundState::NONE;
    engine::Color ColorFadeOut{1.0f, 1.0f, 1.0f, 0.0f};
    int32_t currentBackgroundIndex = 0;

protected:
    void OnDestroy() override { seqBackground.Kill(); }

private:
    void FadeBackgroundEnd();
};

}  // namespace Tonvale::UI
