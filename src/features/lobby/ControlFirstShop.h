#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "frame/indicator/ControlProfileItemBase.h"

// The pulsing glows of the shop buttons and the profile slot that shows its template unchanged.
namespace Tonvale::UI {

class CButton;
class CImage;

// The alpha of a glow image swinging between MIN_VALUE and MAX_VALUE with the game's time.
class ControlGlowPulse : public engine::Component {
public:
    engine::Ref<CImage> ImageShopGlow;
    engine::Color HighColor{1.0f, 1.0f, 1.0f, 0.6f};
    engine::Color LowColor{1.0f, 1.0f, 1.0f, 0.0f};
    float MAX_VALUE = 0.6f;
    float MIN_VALUE = 0.0f;
    float SPEED = 4.0f;

    // |m + m sin(t SPEED)| with m the middle of the two values and t the seconds since the start.
    float GlowAlpha(float seconds) const;

protected:
    void Update() override;
};

// The first-shop button's glow; its press does nothing.
class ControlFirstShop : public ControlGlowPulse {
public:
    engine::Ref<CButton> ButtonFirstShop;
    engine::Ref<CImage> ImageIllust;

protected:
    void Awake() override;
};

class ControlFirstDirodivo : public ControlGlowPulse {};

// A profile slot whose template is all of it.
class ControlProfileItemDefault : public ControlProfileItemBase {
public:
    void InitItem(const Models::Item&) override {}
};

}  // namespace Tonvale::UI
