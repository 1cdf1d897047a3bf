#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "play/field/view/hud/ControlIngameComboBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class ImageToNumber;

// The shipped combo counter: the number, its label and the grade of the last hit, popping on each hit.
class ControlIngameComboScaleAnimation : public ControlIngameComboBase {
public:
    static constexpr float MaxDuration = 0.11666667f;

    void PlayCombo(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex,
                   bool positive) override;
    // Restarts the pop unless it started less than AnimationInterval ago.
    void ComboAnimation() override;
    void Miss() override;
    void HideAllUi() override;

    engine::Ref<ImageToNumber> ComboNumber;
    engine::Ref<engine::Image> ImageComboLabel;
    engine::Ref<engine::Image> ImageGrade;
    // By grade index; the last early sprite is the miss sprite.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteGradesEarly;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteGradesLate;
};

}  // namespace Tonvale::UI
