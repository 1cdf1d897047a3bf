/*
 * Drops the hit's details and passes control to the virtual ComboAnimation, so a derived counter
 * can replace just the animation.
 */
#include "play/field/view/hud/ControlIngameComboBase.h"

namespace Tonvale::UI {

void ControlIngameComboBase::PlayCombo(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig,
                                       int32_t gradeIndex, bool positive) {
    (void)combo, (void)gradeConfig, (void)gradeIndex, (void)positive;
    ComboAnimation();
}

}  // namespace Tonvale::UI
