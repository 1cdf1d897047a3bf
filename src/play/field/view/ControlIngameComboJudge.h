#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "play/field/IngameLogicConfig.h"

namespace Tonvale::UI {

// Stand-in until the HUD widgets land: the combo counter and judgement mark of the play skin. It has
// no counter or mark yet, so it shows nothing.
class ControlIngameComboJudge : public engine::Component {
public:
    void Hit(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex, bool positive) {
        (void)combo, (void)gradeConfig, (void)gradeIndex, (void)positive;
    }
    void Miss() {}
};

}  // namespace Tonvale::UI
