#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupAllPlayerCoopPointGatheringEvent;
struct PopupAllPlayerCoopPointGatheringEventArgs : VodiVoza::IPopupArgs<PopupAllPlayerCoopPointGatheringEvent> {
    PopupAllPlayerCoopPointGatheringEventArgs(int32_t eventID, bool isDailyOpen) : EventID(eventID), IsDailyOpen(isDailyOpen) {}
    int32_t EventID;
    bool IsDailyOpen;
};

// The cooperative point event; its pages come with the live events.
class PopupAllPlayerCoopPointGatheringEvent : public PopupStandIn<PopupAllPlayerCoopPointGatheringEvent> {
public:
    static constexpr std::string_view TypeName = "PopupAllPlayerCoopPointGatheringEvent";
    std::string PopupTitle() const override { return "coop"; }
    std::string_view StandInTitleKey() const override { return "popup.coopevent.title"; }
};

}  // namespace Tonvale::UI
