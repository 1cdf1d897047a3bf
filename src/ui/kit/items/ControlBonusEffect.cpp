/*
 * Plays a short slide and fade on one badge image and hides it afterwards. AnimationBonus picks
 * the image by index and hands it to MoveImageAnimation, which resets the position and colour
 * before each run, so the badge can be replayed.
 */
#include "ui/kit/items/ControlBonusEffect.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

constexpr float kBadgeOffset = 30.0f;
constexpr float kBadgeHalfSeconds = 0.25f;

}  // namespace

engine::Task<void> ControlBonusEffect::AnimationBonus(int32_t type) {
    // With 8 images, indexes 0 to 7 pass and 8 or -1 end the task at once, as does an empty entry.
    if (type < 0 || type >= static_cast<int32_t>(ImageBonus.size()) || !ImageBonus[static_cast<std::size_t>(type)]) co_return;
    co_await MoveImageAnimation(ImageBonus[static_cast<std::size_t>(type)]);
}

engine::Task<void> ControlBonusEffect::MoveImageAnimation(engine::Ref<CImage> image) {
    engine::Ref<ControlBonusEffect> self = this;
    if (!image) co_return;
    engine::Transform& transform = image->GetGameObject().GetTransform();
    image->GetGameObject().SetActive(true);
    // Starts 30 units to the right and transparent, so that nothing jumps when the tweens begin.
    transform.SetLocalPosition({kBadgeOffset, 0.0f, 0.0f});
    image->color = colorTransparent;
    auto sequence = engine::tweens::NewSequence();
    // Position and colour run in pairs: x goes from 30 to 0 by 0.25 s, then to -30 by 0.5 s.
    sequence.Insert(0.0f, engine::tweens::LocalMoveX(transform, 0.0f, kBadgeHalfSeconds).SetEase(engine::Ease::OutQuint));
    sequence.Insert(0.0f, engine::tweens::ColorTo(*image, engine::Color::White(), kBadgeHalfSeconds).SetEase(engine::Ease::OutQuint));
    sequence.Insert(kBadgeHalfSeconds, engine::tweens::ColorTo(*image, colorTransparent, kBadgeHalfSeconds).SetEase(engine::Ease::InQuint));
    sequence.Insert(kBadgeHalfSeconds,
                    engine::tweens::LocalMoveX(transform, -kBadgeOffset, kBadgeHalfSeconds).SetEase(engine::Ease::InQuint));
    sequence.SetTarget(*image);
    co_await sequence.WaitForCompletion();
    // Either object can be destroyed during the wait.
    if (self && image) image->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
