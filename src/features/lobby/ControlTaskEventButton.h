#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::Models {
class TaskEvent;
}

namespace Tonvale::UI {

class CButton;
class CImage;

// The event column's button of one task event: its gauge item's icon, a pulsing clock, and the event's popup.
class ControlTaskEventButton : public engine::Component {
public:
    // Hides the whole button when the event has no icon.
    engine::Task<void> SetupAsync(Models::TaskEvent taskEvent, std::function<void()> actionOnFinished);
    // An event that has ended meanwhile gets the closed message and a fresh home scene.
    void OpenTaskEventPopup();
    engine::Task<void> ShowPopupEventClosed();
    void AnimationBounds();

    engine::Ref<CImage> ImageMain;
    engine::Ref<CImage> ImageTime;
    engine::Ref<CButton> ButtonSelf;
    std::shared_ptr<Models::TaskEvent> taskEvent;
    engine::Sequence seq;

protected:
    void Awake() override;
    void OnEnable() override { AnimationBounds(); }
    void OnDisable() override { StopBounds(); }
    void OnDestroy() override { StopBounds(); }

private:
    void StopBounds();
};

}  // namespace Tonvale::UI
