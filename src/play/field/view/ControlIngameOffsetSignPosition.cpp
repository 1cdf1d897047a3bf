/*
 * Runs the offset sign as one sequence on a single image, restarted from a fixed pose at each
 * show.
 */
#include "play/field/view/ControlIngameOffsetSignPosition.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlIngameOffsetSignPosition::ShowJudgePanelUI(bool isPositive) {
    engine::Image* image = ImagePlusMinus.Get();
    if (!image) return;
    image->GetGameObject().SetActive(true);
    image->SetSprite(isPositive ? SpriteJudgeMinus : SpriteJudgePlus);
    // The old sequence must end before the pose is reset, or its tweens and its hiding callback
    // would act on the new sign.
    seqJudgePanel.Kill();
    engine::Transform& transform = image->GetTransform();
    // A finished run leaves the image transparent, raised by 140 and scaled to 1.5, so all three
    // are reset.
    image->color = engine::Color::White();
    transform.SetLocalPosition({});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    const auto ease = engine::Ease::OutQuart;
    seqJudgePanel = engine::tweens::NewSequence();
    // The scale overshoots to 1.8 by 0.15 s and settles at 1.5 by 0.3 s, when the rise also ends;
    // the fade then runs until the image is hidden at 0.6 s.
    seqJudgePanel.Insert(0.0f, engine::tweens::Scale(transform, 1.2f * PlusMinusScale, 0.15f).SetEase(ease))
        .Insert(0.0f, engine::tweens::LocalMoveY(transform, PlusMinusMoveY, PlusMinusMoveDelay).SetEase(ease))
        .Insert(0.15f, engine::tweens::Scale(transform, PlusMinusScale, 0.15f).SetEase(ease))
        .Insert(PlusMinusMoveDelay, engine::tweens::Fade(*image, 0.0f, 0.3f).SetEase(ease))
        .InsertCallback(0.6f, [image] { image->GetGameObject().SetActive(false); })
        .SetTarget(*image);
}

void ControlIngameOffsetSignPosition::HideJudgePanel() {
    if (ImagePlusMinus) ImagePlusMinus->GetGameObject().SetActive(false);
    seqJudgePanel.Kill();
}

}  // namespace Tonvale::UI
