/*
 * Wraps the skeletal figure on its own object, which every call reaches through SkeletonAnimation.
 * Plays and queues first check that the figure has the animation and log an error if not, so a
 * wrong key leaves the track alone. AnimationEndAction adds a wait that ends with its track entry,
 * whatever ends it.
 */
#include "ui/kit/deco/ControlSkeletonGraphic.h"

#include <memory>

#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "frame/util/Log.h"

namespace Tonvale::UI {

// Looks the figure up again for as long as none is found, so calls made before Awake work too.
engine::SkeletonGraphic* ControlSkeletonGraphic::SkeletonAnimation() {
    if (!SkeletonGraphic) SkeletonGraphic = GetGameObject().GetComponent<engine::SkeletonGraphic>();
    return SkeletonGraphic.Get();
}

void ControlSkeletonGraphic::Awake() { SkeletonAnimation(); }

void ControlSkeletonGraphic::OnEnable() {
    // Runs on every enabling, so an object hidden and shown again starts its animation anew.
    if (isAutoPlay) PlayDefaultPlay();
}

// Copies the settings only. The figure reference is left out so that the copy finds the one on its
// own object. `original` must be a ControlSkeletonGraphic, as the cast doesn't check it.
void ControlSkeletonGraphic::CopyFrom(const engine::Component& original) {
    const auto& from = static_cast<const ControlSkeletonGraphic&>(original);
    animationKey = from.animationKey;
    isAutoPlay = from.isAutoPlay;
    isLoop = from.isLoop;
}

void ControlSkeletonGraphic::LogMissing(std::string_view key) const {
    Log::Error("스파인 애니메이션이 없습니다 name = {0}, key = {1}", GetGameObject().name, key);
}

void ControlSkeletonGraphic::PlayDefaultPlay() {
    // The default name is written into the field, so animationKey is no longer empty afterwards.
    if (animationKey.empty()) animationKey = DefaultEffect;
    SetAnimation(animationKey, isLoop, 0);
}

// False without a figure too; the callers below rely on this when they use SkeletonAnimation()
// without a null test.
bool ControlSkeletonGraphic::IsAnimationHave(std::string_view key) {
    engine::SkeletonGraphic* graphic = SkeletonAnimation();
    return graphic && graphic->figure.HasAnimation(key);
}

void ControlSkeletonGraphic::SetAnimation(const std::string& key, bool loop, int32_t track) {
    if (!IsAnimationHave(key)) {
        LogMissing(key);
        return;
    }
    SkeletonAnimation()->figure.SetAnimation(track, key, loop);
}

void ControlSkeletonGraphic::AddAnimation(const std::string& key, bool loop, int32_t track) {
    if (!IsAnimationHave(key)) {
        LogMissing(key);
        return;
    }
    SkeletonAnimation()->figure.AddAnimation(track, key, loop, 0.0f);
}

void ControlSkeletonGraphic::SetAnimationSpeed(float speed) {
    if (engine::SkeletonGraphic* graphic = SkeletonAnimation()) graphic->SetTimeScale(speed);
}

void ControlSkeletonGraphic::SetColor(engine::Color color) {
    if (engine::SkeletonGraphic* graphic = SkeletonAnimation()) graphic->color = color;
}

engine::Color ControlSkeletonGraphic::GetColor() const {
    // The lookup may fill the cached reference, which a const method can't do without the cast.
    const engine::SkeletonGraphic* graphic = const_cast<ControlSkeletonGraphic*>(this)->SkeletonAnimation();
    return graphic ? graphic->color : engine::Color::White();
}

// Ends at once without a figure; otherwise it ends when the tween does.
engine::Task<void> ControlSkeletonGraphic::SetColorAsync(engine::Color color, float duration) {
    engine::SkeletonGraphic* graphic = SkeletonAnimation();
    if (!graphic) co_return;
    auto tween = engine::tweens::ColorTo(*graphic, color, duration).SetTarget(*graphic);
    co_await tween.WaitForCompletion();
}

// `key` is taken by value because the coroutine can outlive the caller's string.
engine::Task<void> ControlSkeletonGraphic::AnimationEndAction(std::string key, int32_t track) {
    if (!IsAnimationHave(key)) {
        LogMissing(key);
        co_return;
    }
    std::shared_ptr<engine::TrackEntry> entry = SkeletonAnimation()->figure.SetAnimation(track, key, false);
    if (!entry) co_return;
    // This wait's own flag: set by the entry's completion or by its leaving the track for any reason.
    auto stopped = std::make_shared<bool>(false);
    // The callback and the wait use this reference in place of `this`, since the component may be
    // destroyed before either runs.
    engine::Ref<ControlSkeletonGraphic> self = this;
    engine::Subscription completed = entry->OnComplete([stopped, self](engine::TrackEntry&) {
        *stopped = true;
        if (self) self->isPoseStop = true;
    });
    // An entry that is replaced ends without completing; this second callback releases the wait in
    // that case and leaves isPoseStop alone.
    engine::Subscription ended = entry->OnEnd([stopped](engine::TrackEntry&) { *stopped = true; });
    // Only a weak hold is kept during the wait. Holding `entry` itself would keep it from ever
    // expiring, and a figure that goes away without raising either event would leave the wait
    // hanging.
    std::weak_ptr<engine::TrackEntry> watched = entry;
    entry.reset();
    // A named awaiter: the compiler destroys a temporary one with captures twice.
    engine::WaitUntil done([stopped, self, watched] { return *stopped || !self || watched.expired(); });
    co_await done;
    completed.Dispose();
    ended.Dispose();
    if (self) self->isPoseStop = false;
}

}  // namespace Tonvale::UI
