#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;

// A tutorial of short messages that slide in from above one after another, each waiting for a press
// of next.
class ControlToastMessageTutorial : public engine::Component {
public:
    // The local height a message slides in from, and the seconds of the slide.
    static constexpr float StartHeight = 100.0f;
    static constexpr float MoveDuration = 0.1f;

    // Shows every message in turn, then deactivates the object.
    virtual engine::Task<void> ShowTutorial();
    void ResetMessage();
    // Shows message currentStep and waits for the press of next.
    engine::Task<void> ShowToastMessage();

    engine::Ref<engine::GameObject> RectToastMessage;
    std::vector<engine::Ref<engine::GameObject>> RectContentList;
    engine::Ref<CButton> ButtonNext;
    int currentStep = 0;
    bool touchNext = false;

protected:
    void Awake() override;
    static engine::Task<void> ShowTutorialCore(engine::Ref<ControlToastMessageTutorial> self);

private:
    static engine::Task<void> ShowToastMessageCore(engine::Ref<ControlToastMessageTutorial> self);
};

}  // namespace Tonvale::UI
