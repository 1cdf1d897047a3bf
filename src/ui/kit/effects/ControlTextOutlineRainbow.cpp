/*
 * Works out the outline's colour each frame from the time since start alone, so no state is
 * carried between frames; disabling turns the outline clear.
 */
#include "ui/kit/effects/ControlTextOutlineRainbow.h"

#include <cmath>
#include <numbers>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tonvale::UI {

void ControlTextOutlineRainbow::Awake() { OutlineSelf = GetGameObject().GetComponent<engine::UiOutline>(); }

void ControlTextOutlineRainbow::Update() {
    if (!OutlineSelf) return;
    const float phase = HIGHLIGHT_SPEED * engine::Time::TimeSinceStart();
    // Sets the channels a third of a turn apart, so they peak in turn. At phase 0 the colour is
    // about 0.5, 0.93, 0.07.
    constexpr float third = 2.0f * std::numbers::pi_v<float> / 3.0f;
    OutlineSelf->effectColor = engine::Color{0.5f + 0.5f * std::sin(phase), 0.5f + 0.5f * std::sin(phase + third),
                                             0.5f + 0.5f * std::sin(phase + 2.0f * third), 1.0f};
}

void ControlTextOutlineRainbow::OnDisable() {
    if (OutlineSelf) OutlineSelf->effectColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace Tonvale::UI
