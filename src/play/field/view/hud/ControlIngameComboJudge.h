#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "play/field/IngameLogicConfig.h"

namespace Tonvale::UI {

class ControlIngameComboBase;
class ControlIngameJudgeMiddleBase;

// The combo/judgement part of the play skin: the combo counter and the early/late middle mark.
class ControlIngameComboJudge : public engine::Component {
public:
    void Hit(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex, bool positive);
    void Miss();
    void HideAllUi();
    // Destroys the counter, the middle mark and the part.
    void DestoryIngameComboJudge();

    engine::Ref<ControlIngameComboBase> ControlIngameCombo;
    engine::Ref<ControlIngameJudgeMiddleBase> ControlIngameJudgeMiddle;
};

}  // namespace Tonvale::UI
