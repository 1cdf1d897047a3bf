#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "play/field/IngameLogicConfig.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// The early/late mark in the middle of the combo/judgement part; the base shows nothing.
class ControlIngameJudgeMiddleBase : public engine::Component {
public:
    static constexpr int32_t Plus = 1;
    static constexpr int32_t Minus = 2;
    static constexpr float AnimationInterval = 0.06f;

    virtual void PlayJudgment(const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex, bool positive) {
        (void)gradeConfig, (void)gradeIndex, (void)positive;
    }
    virtual void JudgmentAnimation() {}
    virtual void Miss() {}
    virtual void HideAllUi() {}

    engine::Sequence seqJudge;

protected:
    void OnDestroy() override { seqJudge.Kill(); }
};

// The shipped middle mark: shown for the second and third grades, popping on each.
class ControlIngameJudgeMiddleScaleAnimation : public ControlIngameJudgeMiddleBase {
public:
    static constexpr float MaxDuration = 0.11666667f;

    void PlayJudgment(const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex, bool positive) override;
    void JudgmentAnimation() override;
    void Miss() override;
    void HideAllUi() override { Miss(); }

    engine::Ref<engine::Image> ImageMiddlePlusMinus;
    // Early and late.
    std::shared_ptr<engine::Sprite> SpriteMiddlePlus;
    std::shared_ptr<engine::Sprite> SpriteMiddleMinus;
};

}  // namespace Tonvale::UI
