#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;

// A tutorial played by one clip on its own object: events in the clip pause it where the player must
// touch and show a touch target; the touch resumes it. It can be skipped after a yes/no question and
// fades the top bar out for the play when asked.
class ControlTutorialAnimation : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Pauses and shows the default target, which covers the screen.
    virtual void PauseAndTouchDefault();
    // Shows target `index` of ButtonTouchList and pauses.
    virtual void PauseAndUserTouch(int index);
    virtual void ShowSkip();
    virtual void HideSkip();
    virtual void PlaySE(std::string path);
    // Plays the clip from its start until it stops; the top bar fades out for the play with
    // `fadeIndicator`, and the object is deactivated at the end with `autoClose`.
    virtual engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose);
    // Hides every touch target.
    virtual void UiRefresh();
    // Asks "popup.skip"; yes ends the tutorial.
    virtual engine::Task<void> SkipTutorial();
    // The player touched the shown target: hide it and resume.
    virtual void Touch();
    // Binds the buttons; runs once when the component is created.
    virtual void InitUI();
    virtual void SetPauseTutorial(bool pause);
    // Stops the clip, which ends the play.
    virtual void TutorialEnd();

    // Event targets that clips may name and that do nothing.
    void _________DefaultEvent__________() {}
    void _________ShowLine__________() {}

    engine::Ref<AnimationController> AnimationTutorial;
    std::string ClipName;
    engine::Ref<CButton> ButtonSkip;
    engine::Ref<CButton> ButtonTouchDefault;
    std::vector<engine::Ref<CButton>> ButtonTouchList;
    engine::Ref<engine::GameObject> RectCurrentSelectTouch;
    bool isFadeIndicator = false;
    bool isShowSkipYesNo = false;
    bool isPauseSkipPopup = true;

protected:
    void Awake() override;
    // Names the operations that the clip's events call; a subclass adds its own after the base's.
    virtual void RegisterClipEvents();
    // The skip question; with `liftConfirmation` the question is lifted into the spotlight's touch root.
    engine::Task<void> AskSkip(bool liftConfirmation);
    static engine::Task<void> FadeAllIndicator(bool fadeIn);
    void RunFadeAllIndicator(bool fadeIn);

    // A touch target is shown and the clip waits for it; a second pause event while waiting does not
    // pause the clip twice.
    bool isWaitTouch = false;

private:
    static engine::Task<void> PlayTutorialCore(engine::Ref<ControlTutorialAnimation> self, bool fadeIndicator, bool autoClose);
    static engine::Task<void> AskSkipCore(engine::Ref<ControlTutorialAnimation> self, bool liftConfirmation);
};

}  // namespace Tonvale::UI
