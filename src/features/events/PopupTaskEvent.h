#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupTaskEvent;
struct PopupTaskEventArgs : VodiVoza::IPopupArgs<PopupTaskEvent> {
    explicit PopupTaskEventArgs(int32_t taskEventID) : TaskEventID(taskEventID) {}
    int32_t TaskEventID;
};

// Stand-in until the task events land: it opens on its event and closes; its pages come with the events.
class PopupTaskEvent : public PopupStandIn<PopupTaskEvent> {
public:
    static constexpr std::string_view TypeName = "PopupTaskEvent";
    std::string PopupTitle() const override { return "taskevent"; }
    std::string_view StandInTitleKey() const override { return "popup.taskevent.title"; }
};

}  // namespace Tonvale::UI
