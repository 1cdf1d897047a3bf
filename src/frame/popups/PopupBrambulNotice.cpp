/*
 * Shows a question popup and plays its entrance: the rectangle shakes without end while it jumps
 * up and down once, and a delayed call then stops the shake and turns it upright. SetupAsync
 * starts these tweens without waiting, so the popup counts as set up while it is still moving.
 */
#include "frame/popups/PopupBrambulNotice.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

namespace {

constexpr float kShakeDegrees = 5.0f;
constexpr float kShakeSeconds = 0.05f;
constexpr float kJumpScale = 1.2f;
constexpr float kJumpHeight = 50.0f;
constexpr float kHalfJumpSeconds = 0.2f;
// Must cover two kHalfJumpSeconds: the jump rises from 0 to 0.2 s and falls from 0.2 to 0.4 s, and
// a shorter delay would kill the fall midway, leaving the rectangle raised and enlarged.
constexpr float kLandingSeconds = 0.4f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

engine::Task<void> PopupBrambulNotice::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBrambulNotice>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_wild_brambul", 1.0f);
    if (const auto* args = dynamic_cast<const PopupBrambulNoticeArgs*>(popupArgs.get())) ShowContent(args->Content);
    PlayEntrance();
    co_return;
}

void PopupBrambulNotice::PlayEntrance() {
    engine::RectTransform* rect = RectMain.Get();
    if (!rect) return;
    // Starting at -5 degrees makes the yoyo swing evenly between -5 and 5, one swing each 0.05 s.
    rect->SetLocalEulerAngles({0.0f, 0.0f, -kShakeDegrees});
    engine::tweens::LocalRotate(*rect, {0.0f, 0.0f, kShakeDegrees}, kShakeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);

    auto jump = engine::tweens::NewSequence();
    jump.Insert(0.0f, engine::tweens::Scale(*rect, kJumpScale, kHalfJumpSeconds).SetEase(engine::Ease::Linear));
    jump.Insert(kHalfJumpSeconds, engine::tweens::Scale(*rect, 1.0f, kHalfJumpSeconds).SetEase(engine::Ease::Linear));
    jump.Insert(0.0f, engine::tweens::LocalMoveY(*rect, kJumpHeight, kHalfJumpSeconds).SetEase(engine::Ease::Linear));
    jump.Insert(kHalfJumpSeconds, engine::tweens::LocalMoveY(*rect, 0.0f, kHalfJumpSeconds).SetEase(engine::Ease::Linear));
    // The landing is a call of its own rather than a step of the jump, so that stopping everything on
    // the rectangle (the endless shake with it) cannot cut the jump short from inside.
    engine::Ref<engine::RectTransform> target = rect;
    engine::tweens::DelayedCall(kLandingSeconds, [target] {
        if (!target) return;
        engine::TweenManager::Kill(*target);
        // Has to come after Kill, which would otherwise stop this turn as well.
        engine::tweens::LocalRotate(*target, {0.0f, 0.0f, 0.0f}, kSettleSeconds);
    }).SetTarget(GetGameObject());
}

}  // namespace Tonvale::UI
