#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/missions/MissionTypes.h"
#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupMission2;
struct PopupMission2Args : VodiVoza::IPopupArgs<PopupMission2> {
    explicit PopupMission2Args(Tonvale::MissionTabType missionTabType) : MissionTabType(missionTabType) {}
    Tonvale::MissionTabType MissionTabType;
};

// Stand-in until the missions land: it opens on its tab and closes; its lists come with the missions.
class PopupMission2 : public PopupStandIn<PopupMission2> {
public:
    static constexpr std::string_view TypeName = "PopupMission2";
    std::string PopupTitle() const override { return "mission"; }
    std::string_view StandInTitleKey() const override { return "popup.mission.title"; }
};

}  // namespace Tonvale::UI
