#pragma once

#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "features/shop/music/ShopTrackRowView.h"

namespace Tonvale::UI {

// A plain track row: title, artist and thumbnail, sliding in from the left; the reward popup lists a
// received pack's tracks with it.
class ControlShopMusicTrackItem : public engine::Component, public ShopTrackRowView {
public:
    static constexpr float SlideFromX = -1000.0f;
    static constexpr float SlideSeconds = 0.25f;

    engine::Task<void> SetupAsync(Models::Track track);
    // Puts the row off to the left at once and slides it in after `delay` seconds.
    void AnimationMove(float delay);
    void SetAction(std::function<void(ControlShopMusicTrackItem&)> action) { actionSelect = std::move(action); }

    engine::Sequence sequence;

protected:
    void Awake() override;

private:
    std::function<void(ControlShopMusicTrackItem&)> actionSelect;
};

}  // namespace Tonvale::UI
