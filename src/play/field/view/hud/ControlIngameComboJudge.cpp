/*
 * Passes each hit, miss and hide call on to the combo counter and then to the middle mark, testing
 * each reference first so that either may be absent.
 */
#include "play/field/view/hud/ControlIngameComboJudge.h"

#include "engine/core/GameObject.h"
#include "play/field/view/hud/ControlIngameComboBase.h"
#include "play/field/view/hud/ControlIngameJudgeMiddleBase.h"

namespace Tonvale::UI {

void ControlIngameComboJudge::Hit(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig,
                                  int32_t gradeIndex, bool positive) {
    // Both get the same grade index and early/late flag, so the counter's grade sprite and the
    // middle mark describe the same hit.
    if (ControlIngameCombo) ControlIngameCombo->PlayCombo(combo, gradeConfig, gradeIndex, positive);
    if (ControlIngameJudgeMiddle) ControlIngameJudgeMiddle->PlayJudgment(gradeConfig, gradeIndex, positive);
}

void ControlIngameComboJudge::Miss() {
    if (ControlIngameCombo) ControlIngameCombo->Miss();
    if (ControlIngameJudgeMiddle) ControlIngameJudgeMiddle->Miss();
}

void ControlIngameComboJudge::HideAllUi() {
    if (ControlIngameCombo) ControlIngameCombo->HideAllUi();
    if (ControlIngameJudgeMiddle) ControlIngameJudgeMiddle->HideAllUi();
}

void ControlIngameComboJudge::DestoryIngameComboJudge() {
    if (ControlIngameCombo) engine::Destroy(&ControlIngameCombo->GetGameObject());
    if (ControlIngameJudgeMiddle) engine::Destroy(&ControlIngameJudgeMiddle->GetGameObject());
    // The two references are fields of this component, so its own object goes last, after both
    // have been read.
    engine::Destroy(&GetGameObject());
}

}  // namespace Tonvale::UI
