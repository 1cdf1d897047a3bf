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

class ControlSkyhollowMoveImage;

// Drifting picture cards: each step shows the cards of its pivot record, and the hide step fades them all.
class ControlSkyhollowImage : public ControlIngameActionTriggerNoteBase {
public:
    // Where a step's two cards sit, what they show and how they drift.
    struct SkyhollowActionPivot {
        Skyhollow_Image type = Skyhollow_Image::END;
        engine::Vector2 Pivot1;
        engine::Vector2 Pivot2;
        std::shared_ptr<engine::Sprite> Sprite1;
        std::shared_ptr<engine::Sprite> Sprite2;
        // Canvas units a second.
        engine::Vector3 MoveVec;
    };

    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override;
    void StopAction() override;
    void PlayAgain() override;

    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<ControlSkyhollowMoveImage> ControlSkyhollowMoveImage1;
    engine::Ref<ControlSkyhollowMoveImage> ControlSkyhollowMoveImage2;
    engine::Ref<ControlSkyhollowMoveImage> ControlSkyhollowMoveImage3;
    std::vector<SkyhollowActionPivot> ActionPivotList;
    bool pause = false;
    float WaitInterval1 = 1.0f;

private:
    engine::Task<void> HideAll();
};

}  // namespace Tonvale::UI
