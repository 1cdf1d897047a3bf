#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/events/EventType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tonvale::Models {
class RewardItem;
}

namespace Tonvale::UI {

// The switch on a ready panel that makes a play count for the cooperative event in its play phase, at
// the event's extra cost. The choice is the setting "PlayListEventToggleOn", shared by every panel.
class ControlPlayEventToggle : public engine::Component {
public:
    using ActionRefresh = std::function<void()>;

    engine::Ref<engine::GameObject> ObjectMain;
    engine::Ref<engine::GameObject> ObjectOn;
    engine::Ref<engine::GameObject> ObjectOff;
    engine::Ref<engine::GameObject> ObjectPointBonus;
    engine::Ref<engine::Button> ButtonToggle;

    // Finds the first event in its play phase and shows the toggle for it; a guest sees none.
    void InitEvent(ActionRefresh actionRefresh);
    // With an event: the setting's state and its look.
    void RefreshToggle();
    // The event's type and id while it is open and on; NONE and 0 otherwise.
    EventType GetEventType() const;
    int32_t GetEventID() const;
    void HideEvent();
    // The toggle's own button.
    void OnClickToggle();

    bool IsEventOpen() const { return isEventOpen; }
    bool IsEventOn() const { return isEventOn; }
    // The event's extra cost; the same entry each time, so a cost list can find it again.
    const std::shared_ptr<Models::RewardItem>& PlayEventCost() const { return playEventCost; }

protected:
    void Awake() override;

private:
    bool isEventOpen = false;
    bool isEventOn = false;
    std::shared_ptr<Models::RewardItem> playEventCost;
    EventType currentEventType = EventType::NONE;
    int32_t currentEventID = 0;
    ActionRefresh actionRefresh;
};

}  // namespace Tonvale::UI
