#pragma once

#include <functional>
#include <optional>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/gacha/Gacha.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;

// One tab of the lottery scene's banner column: its lottery, a selection mark and a ticket badge. It
// slides in from the left and reports a press with its lottery.
class ControlGachaSubBanner : public engine::Component {
public:
    // Local x of a hidden tab.
    static constexpr float HidePositionX = -350.0f;

    // Keeps both, puts the tab at its hidden place and shows the badge.
    void Setup(Models::Gacha gachaBanner, std::function<void(const Models::Gacha&)> actionButton);
    // The badge is lit while the player holds one of the lottery's tickets.
    void RefreshUI();
    void SetSelected(bool selected);
    // In: to x 10 in 0.3 s, then to 0 in 0.1 s; out: to 10 in 0.1 s, then to -350 in 0.3 s; from `delay`.
    void FadeAnimation(bool onOff, float delay);
    const Models::Gacha& GetGacha() const { return *currentGacha; }
    bool HasGacha() const { return currentGacha.has_value(); }
    // "sfx/sfx_tab" and the callback with the lottery.
    void OnClickTabSelf();

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectAlarm;

protected:
    void Awake() override;

private:
    std::optional<Models::Gacha> currentGacha;
    std::function<void(const Models::Gacha&)> ActionClickButtonSelf;
    engine::Sequence seq;
};

}  // namespace Tonvale::UI
