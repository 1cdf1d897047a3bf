/*
 * Shows the early or late mark for a hit and pops it from 1.5 times its size. PlayJudgment sets
 * the sprite and then calls JudgmentAnimation, which builds the sequence once and restarts it on
 * later hits.
 */
#include "play/field/view/hud/ControlIngameJudgeMiddleBase.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "play/field/view/hud/ControlIngameComboBase.h"

namespace Tonvale::UI {

void ControlIngameJudgeMiddleScaleAnimation::PlayJudgment(const IngameLogicConfig::GradeConfig& gradeConfig,
                                                          int32_t gradeIndex, bool positive) {
    (void)gradeConfig;
    if (!ImageMiddlePlusMinus) return;
    // Indexes count from 0, so 1 and 2 are the second and third grades. Any other grade also hides
    // a mark left by the hit before.
    if (gradeIndex != 1 && gradeIndex != 2) {
        ImageMiddlePlusMinus->GetGameObject().SetActive(false);
        return;
    }
    ImageMiddlePlusMinus->GetGameObject().SetActive(true);
    // Positive means a late hit, which takes the Minus sprite.
    ImageMiddlePlusMinus->SetSprite(positive ? SpriteMiddleMinus : SpriteMiddlePlus);
    JudgmentAnimation();
}

void ControlIngameJudgeMiddleScaleAnimation::JudgmentAnimation() {
    if (RestartPopSequence(seqJudge, AnimationInterval) || !ImageMiddlePlusMinus) return;
    engine::Transform& mark = ImageMiddlePlusMinus->GetTransform();
    seqJudge = engine::tweens::NewSequence();
    seqJudge.AppendCallback([&mark] { mark.SetLocalScale({1.5f, 1.5f, 1.5f}); });
    seqJudge.Append(engine::tweens::Scale(mark, 1.0f, MaxDuration));
    seqJudge.SetAutoKill(false).SetTarget(*this);
}

void ControlIngameJudgeMiddleScaleAnimation::Miss() {
    if (ImageMiddlePlusMinus) ImageMiddlePlusMinus->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
