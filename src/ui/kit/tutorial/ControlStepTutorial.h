#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/kit/tutorial/ControlTutorialAnimation.h"

namespace Tonvale::UI {

// A clip tutorial in steps: next jumps the clip to the following step's time point, and steps lift
// parts of the screen into the spotlight so that they show through its dim layer.
class ControlStepTutorial : public ControlTutorialAnimation {
public:
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override;
    engine::Task<void> SkipTutorial() override;
    void InitUI() override;

    // Shows step `index`; the base does nothing.
    virtual void SetStep(int) {}
    virtual void ClickButtonBeforeStep();
    virtual void ClickButtonNextStep();
    // Lifts RectMoveObject[index] into the spotlight's plain root.
    virtual void ObjectMoveEventRoot(int index);
    // Returns RectMoveObject[index] to its place.
    virtual void ObjectReturnLastParent(int index);
    // Resets a concrete tutorial's own state at the start of each play; the base does nothing.
    virtual void InitTutorial() {}

    engine::Ref<CButton> ButtonNext;
    std::vector<engine::Ref<engine::GameObject>> RectMoveObject;
    int CurrentStep = 0;
    int MaxStep = 0;

protected:
    void RegisterClipEvents() override;
    // RectMoveObject[index], or null for an index the template does not fill.
    engine::GameObject* MoveObject(int index) const;
    // Lifts the tutorial's own object into the spotlight's touch root, above everything lifted before.
    void LiftSelfIntoTouchRoot();
    // Sets the clip to `seconds`, keeping its speed.
    void JumpToTime(float seconds);
    // Sets the clip to the time point of step `index` in `times`; an index outside it leaves the clip.
    void JumpToStepTime(int index, std::span<const float> times);
};

}  // namespace Tonvale::UI
