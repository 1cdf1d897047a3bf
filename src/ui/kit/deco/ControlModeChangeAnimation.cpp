/*
 * Turns a mode number into the banner's words and then starts the animation found on its own
 * object. The text is set first, so the animation starts with the new words; a missing text or
 * animation is skipped.
 */
#include "ui/kit/deco/ControlModeChangeAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

// Only modes with words of their own need a constant, as ModeText falls through for the rest.
constexpr int32_t kModeChaos = 5;
constexpr int32_t kModeCosmos = 7;

}  // namespace

void ControlModeChangeAnimation::Awake() { AnimationChangeMode = GetGameObject().GetComponent<engine::Animation>(); }

std::string ControlModeChangeAnimation::ModeText(int32_t mode) {
    if (mode == kModeChaos) return "irregular Mode!";
    if (mode == kModeCosmos) return "COSMOS mode!";
    return "ABYSS Mode!";
}

void ControlModeChangeAnimation::Play(int32_t mode) {
    if (TextMode) TextMode->SetText(ModeText(mode));
    if (AnimationChangeMode) AnimationChangeMode->Play();
}
