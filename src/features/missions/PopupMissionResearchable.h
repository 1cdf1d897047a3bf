#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupMissionResearchable;
struct PopupMissionResearchableArgs : VodiVoza::IPopupArgs<PopupMissionResearchable> {};

// The notice that a lab research became possible; its page comes with the missions.
class PopupMissionResearchable : public PopupStandIn<PopupMissionResearchable> {
public:
    static constexpr std::string_view TypeName = "PopupMissionResearchable";
    std::string PopupTitle() const override { return "missionresearchable"; }
    std::string_view StandInTitleKey() const override { return "popup.missionresearchable.title"; }
};

}  // namespace Tonvale::UI
