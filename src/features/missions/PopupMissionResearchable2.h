#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupMissionResearchable2;
struct PopupMissionResearchable2Args : VodiVoza::IPopupArgs<PopupMissionResearchable2> {};

// Stand-in until the lab and story notices land: the notice that a research or a story stage became
// available. isBackButtonClick tells whether it was left with its back button.
class PopupMissionResearchable2 : public PopupStandIn<PopupMissionResearchable2> {
public:
    static constexpr std::string_view TypeName = "PopupMissionResearchable2";
    std::string PopupTitle() const override { return "missionresearchable"; }
    std::string_view StandInTitleKey() const override { return "popup.missionresearchable.title"; }

    void ClosePopup() override {
        isBackButtonClick = true;
        Close();
    }

    bool isBackButtonClick = false;
};

}  // namespace Tonvale::UI
