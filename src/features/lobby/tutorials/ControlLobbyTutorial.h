#pragma once

#include <cstdint>
#include <vector>

#include "ui/kit/tutorial/ControlStepTutorial.h"

namespace Tonvale::UI {

class CRichText;

// The home screen's tutorial in four steps: the bottom-right buttons; the right buttons, then the
// top-left buttons and profile; the currencies and settings; the end. Each step's part of the clip
// loops, and next works only once the step has looped twice.
class ControlLobbyTutorial : public ControlStepTutorial {
public:
    enum class LobbyTutorialStep : int32_t { STEP_BOTTOM_RIGHT = 0, STEP_RIGHT = 1, STEP_TOP_RIGHT = 2, STEP_END = 3 };

    static constexpr float StepBottomRightTime = 1.0f;
    static constexpr float StepRight = 2.0f;
    static constexpr float StepTopLeft = 3.0f;
    static constexpr float StepTopRight = 4.0f;
    static constexpr float StepEnd = 5.0f;
    static constexpr int NeedNextStepLoop = 2;

    // Lifts itself above the dim layer, its next and skip buttons into the touch root, and plays without
    // fading the top bar, whose parts it lifts.
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override;
    void SetStep(int index) override;
    void InitTutorial() override;

    // The clip's moments.
    void MoveBottomRightButtons();
    void MoveRightButtons();
    void MoveTopLeftButtons();
    void MoveTopRightButtons();
    void ResetAllMoveObject();
    void HideNextButton() {}

    // The astral-melody, green-energy, dark-matter and fragment slots, the settings button, the profile.
    std::vector<engine::Ref<engine::GameObject>> RectIndicatorList;
    // The line that tells what the lifted part does; each part of the clip sets its own.
    engine::Ref<CRichText> TextLine;
    int lastStep = -1;
    int stepLoop = 0;

protected:
    void RegisterClipEvents() override;

private:
    void LiftRange(int first, int last);
    void ReturnRange(int first, int last);
    void LiftIndicator(int index);
    void ReturnIndicator(int index);
    void ShowLine(const char* key);
    void SetNextInteractable(bool value);
};

}  // namespace Tonvale::UI
