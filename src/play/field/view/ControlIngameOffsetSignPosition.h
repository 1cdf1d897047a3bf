#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// An offset sign that pops up above the lane, rises and fades out in 0.6 s.
class ControlIngameOffsetSignPosition : public ControlIngameOffsetSignBase {
public:
    static constexpr float PlusMinusMoveY = 140.0f;
    static constexpr float PlusMinusMoveDelay = 0.3f;
    static constexpr float PlusMinusScale = 1.5f;

    void ShowJudgePanel(const IngameLogic::NoteHitEventArgs& e) override { ShowJudgePanelUI(e.Positive); }
    // A late hit (isPositive) shows the minus sprite, an early one the plus; a running sign starts over.
    void ShowJudgePanelUI(bool isPositive) override;
    void HideJudgePanel() override;

    engine::Ref<engine::Image> ImagePlusMinus;
    std::shared_ptr<engine::Sprite> SpriteJudgePlus;
    std::shared_ptr<engine::Sprite> SpriteJudgeMinus;
};

}  // namespace Tonvale::UI
