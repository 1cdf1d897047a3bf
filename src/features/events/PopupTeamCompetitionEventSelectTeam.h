#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupTeamCompetitionEventSelectTeam;
struct PopupTeamCompetitionEventSelectTeamArgs : VodiVoza::IPopupArgs<PopupTeamCompetitionEventSelectTeam> {};

// Stand-in until the team competition lands: it opens and closes; choosing a team comes with it.
class PopupTeamCompetitionEventSelectTeam : public PopupStandIn<PopupTeamCompetitionEventSelectTeam> {
public:
    static constexpr std::string_view TypeName = "PopupTeamCompetitionEventSelectTeam";
    std::string PopupTitle() const override { return "teamcompetition_selectteam"; }
    std::string_view StandInTitleKey() const override { return "popup.teamcompetition.selectteam"; }
};

}  // namespace Tonvale::UI
