/*
 * Gives the timed-step base its table of step times and adds four clip events to those the base
 * registers. The handlers for these events are empty, so stepping and ending rest on the base
 * alone.
 */
#pragma once

#include <array>
#include <cstdint>

#include "features/lobby/tutorials/ControlTimedStepTutorial.h"

namespace Tonvale::UI {

// A home-screen tutorial in seven steps: the right buttons, the profile, the home controls, the
// missions shown and hidden, the currencies. No screen plays it.
class ControlHomeTutorial2 : public ControlTimedStepTutorial {
public:
    // The scoped enum lets a step number and a step time share a name: StepType::StepMission is 4,
    // while plain StepMission is the time 7.0.
    enum class StepType : int32_t {
        StepWait = 0,
        StepRightButton = 1,
        StepProfile = 2,
        StepHomeUI = 3,
        StepMission = 4,
        StepMissionHide = 5,
        StepCurrency = 6,
        StepEnd = 7,
    };

    static constexpr float StepWait = 0.0f;
    static constexpr float StepRightButton = 1.0f;
    static constexpr float StepProfile = 3.0f;
    static constexpr float StepHomeUI = 5.0f;
    static constexpr float StepMission = 7.0f;
    // The two mission steps last 3 each, from 7 to 10 and from 10 to 13; the other steps after the
    // wait last 2.
    static constexpr float StepMissionHide = 10.0f;
    static constexpr float StepCurrency = 13.0f;
    static constexpr float StepEnd = 15.0f;
    // Entries follow StepType order, so a new step needs its number and its time at the same
    // place.
    static constexpr std::array<float, 8> StepTimes = {StepWait,    StepRightButton, StepProfile,  StepHomeUI,
                                                       StepMission, StepMissionHide, StepCurrency, StepEnd};

    ControlHomeTutorial2() : ControlTimedStepTutorial(StepTimes) {}
    void TutorialEnd() override { ControlTimedStepTutorial::TutorialEnd(); }

    // Clip moments that do nothing in code.
    void IndicatorFadeIn(int) {}
    void IndicatorFadeOut(int) {}
    void IndicatorMissionOpen() {}
    void IndicatorMissionClose() {}

protected:
    void RegisterClipEvents() override {
        // The base call keeps the inherited events registered; without it only the four below
        // would be added.
        ControlTimedStepTutorial::RegisterClipEvents();
        // The event's integer is passed on to the method; the two mission events carry none.
        RegisterAnimationMethod("IndicatorFadeIn", [this](const engine::AnimationEventArgument& argument) { IndicatorFadeIn(argument.intParameter); });
        RegisterAnimationMethod("IndicatorFadeOut", [this](const engine::AnimationEventArgument& argument) { IndicatorFadeOut(argument.intParameter); });
        RegisterAnimationMethod("IndicatorMissionOpen", [this](const engine::AnimationEventArgument&) { IndicatorMissionOpen(); });
        RegisterAnimationMethod("IndicatorMissionClose", [this](const engine::AnimationEventArgument&) { IndicatorMissionClose(); });
    }
};

}  // namespace Tonvale::UI
