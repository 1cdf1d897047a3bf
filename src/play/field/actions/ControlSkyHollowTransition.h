#pragma once

#include <memory>
#include <vector>

#include "engine/render/Vector.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/actions/IngameActionSteps.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class ControlTransitionEffectSkyHollow;

// Picture transitions behind the field (or in front of the combo for the last one): each step fades in
// the pictures of its pivot record; the hide step fades them out.
class ControlSkyHollowTransition : public ControlIngameActionTriggerNoteBase {
public:
    static constexpr float WaitInterval2 = 2.0f;
    static constexpr float WaitInterval3 = 3.0f;

    // Where a step's two pictures sit and what they show.
    struct SkyhollowActionPivot {
        Skyhollow_Transition type = Skyhollow_Transition::END;
        engine::Vector2 Pivot1;
        engine::Vector2 Pivot2;
        std::shared_ptr<engine::Sprite> Sprite1;
        std::shared_ptr<engine::Sprite> Sprite2;
    };

    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override;
    void StopAction() override;
    void PlayAgain() override;

    engine::Ref<ControlTransitionEffectSkyHollow> ControlTransitionEffect1;
    engine::Ref<ControlTransitionEffectSkyHollow> ControlTransitionEffect2;
    std::vector<SkyhollowActionPivot> ActionPivotList;
    engine::Ref<engine::RectTransform> RectSelf;
    bool pause = false;

private:
    // Shows effect 1, waits `seconds` of unpaused time, then shows effect 2 to its end.
    engine::Task<void> ShowBothTransitions(float seconds);
    engine::Task<void> HideAll();
};

}  // namespace Tonvale::UI
