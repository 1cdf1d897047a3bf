#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The short built-in event dialogues.
enum class EventKey : int32_t { FIRST_CLEAR = 0, FIRST_FAIL = 1, MANY_FAIL = 2 };

class PopupSimpleEvent;
struct PopupSimpleEventArgs : VodiVoza::IPopupArgs<PopupSimpleEvent> {
    explicit PopupSimpleEventArgs(UI::EventKey eventKey) : EventKey(eventKey) {}
    UI::EventKey EventKey;
};

// Stand-in until the event dialogues land: it opens with its key and closes like any popup.
class PopupSimpleEvent : public PopupStandIn<PopupSimpleEvent> {
public:
    static constexpr std::string_view TypeName = "PopupSimpleEvent";
    std::string PopupTitle() const override { return "simpleevent"; }
};

}  // namespace Tonvale::UI
