#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace Tonvale::UI {

class CButton;
class ControlPanelNoteEditor;
class ControlTutorialAnimation;
class PopupPanelTutorial;

struct PopupPanelTutorialArgs : VodiVoza::IPopupArgs<PopupPanelTutorial> {};

// How to play, in seven steps of one tutorial clip with previous and next buttons: short notes, the
// grades, long notes, holding and sliding, shown by the scripted note demo as the clip reaches each step.
// It closes when the clip ends, after the last step's next, or after a yes to the skip question.
class PopupPanelTutorial : public Popup, public VodiVoza::IPopupSetupAsync<PopupPanelTutorial> {
public:
    static constexpr std::string_view TypeName = "PopupPanelTutorial";

    static constexpr int MaxStep = 6;
    // The steps' time points on the clip, in seconds.
    static constexpr float MinStep = 0.0f;
    static constexpr float WaitStep = 0.5f;
    static constexpr float StepShortNoteTouch = 1.0f;
    static constexpr float StepPerfectGreatGood = 5.0f;
    static constexpr float StepLongNoteTouch = 10.0f;
    static constexpr float StepLongNoteKeepTouch = 14.0f;
    static constexpr float StepSlideNote = 18.0f;
    static constexpr float StepEnd = 22.0f;

    enum class StepType : int {
        StepWait = 0,
        StepShortNoteTouch = 1,
        StepPerfectGreatGood = 2,
        StepLongNoteTouch = 3,
        StepLongNoteKeepTouch = 4,
        StepSlideNote = 5,
        StepEnd = 6,
    };

    std::string PopupTitle() const override { return "panel_tutorial"; }
    // The back key asks to skip; while the question is open it does nothing.
    void ClosePopup() override;
    // Marks the tutorial seen and starts it.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPanelTutorial>> popupArgs) override;

    // Plays the clip and closes the popup when it ends.
    engine::Task<void> PlayTutorial();
    void SetStep(int index);
    void ClickButtonNextStep();
    void ClickButtonBeforeStep();

    // The clip's step events.
    void StepShortNoteTouchEvent();
    void StepPerfectGreatGoodEvent();
    void StepLongNoteTouchEvent();
    void StepLongNoteKeepTouchEvent();
    void StepSlideEvent();

    engine::Ref<ControlTutorialAnimation> PanelTutorialAnimation;
    engine::Ref<ControlPanelNoteEditor> PanelNoteEditor;
    engine::Ref<CButton> ButtonBefore;
    engine::Ref<CButton> ButtonNext;
    engine::Sequence SeqTutorial;
    int CurrentStep = 0;

protected:
    void Awake() override;

private:
    static engine::Task<void> PlayTutorialCore(engine::Ref<PopupPanelTutorial> self);
};

}  // namespace Tonvale::UI
