#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupTeamCompetitionEvent;
struct PopupTeamCompetitionEventArgs : VodiVoza::IPopupArgs<PopupTeamCompetitionEvent> {};

// The team competition; its pages come with the live events.
class PopupTeamCompetitionEvent : public PopupStandIn<PopupTeamCompetitionEvent> {
public:
    static constexpr std::string_view TypeName = "PopupTeamCompetitionEvent";
    std::string PopupTitle() const override { return "teamcompetition"; }
    std::string_view StandInTitleKey() const override { return "popup.teamcompetition.title"; }
};

}  // namespace Tonvale::UI
