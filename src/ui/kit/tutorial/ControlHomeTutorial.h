#pragma once

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IndicatorFlags.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Tonvale::UI {

class CButton;

// A self-running tutorial: its state-machine animation runs whenever its object is active, events in it
// pause at each explanation point, and next resumes it or, on the last point, finishes.
class ControlHomeTutorial : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Asks "popup.skip"; yes finishes the tutorial through the next button.
    virtual engine::Task<void> Skip();
    virtual void Pause();
    virtual void SetupIndicator(VodiVoza::UI::IndicatorFlags flags) { finishIndicatorFlags = flags; }

    void SetCallback(std::function<void()> action) { callback = std::move(action); }
    // Hides the whole top bar.
    void StartAnim();
    void PauseLast();
    void Resume();

    engine::Ref<CButton> ButtonNext;
    engine::Ref<CButton> ButtonSkip;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> Next;
    std::function<void()> callback;
    bool isLast = false;
    bool f = true;
    bool g = false;
    VodiVoza::UI::IndicatorFlags finishIndicatorFlags = VodiVoza::UI::IndicatorFlags::NONE;

    static constexpr const char* SpeedParameter = "speed";

protected:
    void Awake() override;

private:
    void PauseAt(bool last);
    void ClickNext();
    static engine::Task<void> SkipCore(engine::Ref<ControlHomeTutorial> self);
};

}  // namespace Tonvale::UI
