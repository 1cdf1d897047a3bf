#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class SkeletonGraphic;
}

namespace Tonvale::UI {

// Plays, queues, tints and waits for the animations of the skeletal figure on its own object.
class ControlSkeletonGraphic : public engine::Component {
public:
    static constexpr std::string_view DefaultEffect = "default_effect";

    // The figure; taken from the object when the component is created, or on first use.
    engine::SkeletonGraphic* SkeletonAnimation();

    // The default play's animation ("default_effect" when empty) and whether it loops.
    std::string animationKey;
    bool isAutoPlay = false;
    bool isLoop = false;
    // Set when an awaited animation completed, until its wait ends.
    bool isPoseStop = false;

    void PlayDefaultPlay();
    bool IsAnimationHave(std::string_view key);
    // Replaces what plays on `track`; a missing animation is logged and the track left as it was.
    void SetAnimation(const std::string& key, bool isLoop, int32_t track);
    // Queued to start when the track's entry ends; a missing animation is logged.
    void AddAnimation(const std::string& key, bool isLoop, int32_t track);
    void SetAnimationSpeed(float speed);
    void SetColor(engine::Color color);
    // The figure's tint; white without a figure.
    engine::Color GetColor() const;
    engine::Task<void> SetColorAsync(engine::Color color, float duration);
    // Plays `key` once on `track` and ends when that entry completes, is replaced or interrupted, or the
    // figure goes away. Each wait keeps its own flag, so several can wait on one figure.
    engine::Task<void> AnimationEndAction(std::string key, int32_t track);

protected:
    void Awake() override;
    void OnEnable() override;
    void CopyFrom(const engine::Component& original) override;

private:
    void LogMissing(std::string_view key) const;

    engine::Ref<engine::SkeletonGraphic> SkeletonGraphic;
};

}  // namespace Tonvale::UI
