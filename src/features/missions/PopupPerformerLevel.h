#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupPerformerLevel;
struct PopupPerformerLevelArgs : VodiVoza::IPopupArgs<PopupPerformerLevel> {};

// The performer level and its rewards; its pages come with the missions.
class PopupPerformerLevel : public PopupStandIn<PopupPerformerLevel> {
public:
    static constexpr std::string_view TypeName = "PopupPerformerLevel";
    std::string PopupTitle() const override { return "performerlevel"; }
    std::string_view StandInTitleKey() const override { return "popup.performerlevel.title"; }
};

}  // namespace Tonvale::UI
