#pragma once

#include <cstdint>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "play/field/IngameLogicConfig.h"

namespace Tonvale::UI {

// A pop sequence built once and kept: true when it exists, restarting it unless it started less than
// `interval` seconds ago.
inline bool RestartPopSequence(const engine::Sequence& sequence, float interval) {
    if (!sequence.IsActive()) return false;
    if (sequence.Elapsed() >= interval) sequence.Restart();
    return true;
}

// The combo counter of the combo/judgement part; the base only runs the animation on a hit.
class ControlIngameComboBase : public engine::Component {
public:
    static constexpr float AnimationInterval = 0.06f;

    virtual void PlayCombo(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex,
                           bool positive);
    virtual void ComboAnimation() {}
    virtual void Miss() {}
    virtual void HideAllUi() {}

    void SetFoolsDayEvent(bool value) { isFoolsDayEvent = value; }

    engine::Sequence seqCombo;
    bool isFoolsDayEvent = false;

protected:
    void OnDestroy() override { seqCombo.Kill(); }
};

}  // namespace Tonvale::UI
