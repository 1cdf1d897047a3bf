/*
 * Flies an orb between two points, then shrinks it, plays the burst, calls back and switches the
 * object off. The x and y moves are separate tweens with separately drawn curves, which is what
 * bends the path.
 */
#include "play/result/ControlExpEnergy.h"

#include <cmath>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

const engine::EaseCurve* PickExpEnergyCurve(const std::vector<engine::EaseCurve>& curves) {
    // With no curves the caller sets no ease and the tween keeps its default.
    if (curves.empty()) return nullptr;
    return &curves[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(curves.size())))];
}

}  // namespace

engine::Task<void> ControlExpEnergy::MoveExp(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end,
                                             std::function<void()> onfinish) {
    engine::Ref<ControlExpEnergy> self = this;
    // Without both points the task ends at once and onfinish is not called.
    if (!start || !end) co_return;
    engine::Transform& orb = GetTransform();
    const engine::Vector3 from = start->Position();
    const engine::Vector3 to = end->Position();
    orb.SetPosition(from);
    if (ImageSelf) ImageSelf->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto moveX = engine::tweens::MoveX(orb, to.x, MoveDelay).SetTarget(orb);
    if (const engine::EaseCurve* curve = PickExpEnergyCurve(CurveX)) moveX.SetEase(*curve);
    // An ease scales the distance travelled, so equal heights would leave the y curve nothing to
    // shape. A target at 2.0 is then moved to 2.1 and CurveResetY is used.
    const bool level = std::fabs(to.y - from.y) < MinDistance;
    auto moveY = engine::tweens::MoveY(orb, level ? to.y + 0.1f : to.y, MoveDelay).SetTarget(orb);
    if (const engine::EaseCurve* curve = PickExpEnergyCurve(level ? CurveResetY : CurveY)) moveY.SetEase(*curve);
    co_await engine::Delay(MoveDelay);
    if (!self) co_return;
    if (ImageSelf) engine::tweens::Scale(ImageSelf->GetTransform(), 0.0f, 0.25f).SetTarget(ImageSelf->GetTransform());
    if (ParticleEndEffect) ParticleEndEffect->Play();
    if (onfinish) onfinish();
    // Waits out the 0.25 second shrink and two seconds more for the burst.
    co_await engine::Delay(0.25 + EndDelay);
    if (self) GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
