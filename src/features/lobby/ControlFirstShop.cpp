/*
 * Each frame it rewrites only the alpha of the glow image from the game's time, so a colour set
 * elsewhere keeps its tint.
 */
#include "features/lobby/ControlFirstShop.h"

#include <cmath>

#include "engine/core/Time.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

float ControlGlowPulse::GlowAlpha(float seconds) const {
    // With 0.6 and 0 the middle is 0.3: sine -1 gives 0, sine 1 gives 0.6.
    const float middle = (MAX_VALUE + MIN_VALUE) / 2.0f;
    return std::fabs(middle + middle * std::sin(seconds * SPEED));
}

void ControlGlowPulse::Update() {
    if (!ImageShopGlow) return;
    engine::Color color = ImageShopGlow->color;
    color.a = GlowAlpha(engine::Time::TimeSinceStart());
    ImageShopGlow->color = color;
}

void ControlFirstShop::Awake() {
    if (ButtonFirstShop) AddSubscription(ButtonFirstShop->OnClickAsObservable().Subscribe([](const engine::Unit&) {}));
}

}  // namespace Tonvale::UI
