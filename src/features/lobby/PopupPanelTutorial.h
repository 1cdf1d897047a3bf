#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupPanelTutorial;

struct PopupPanelTutorialArgs : VodiVoza::IPopupArgs<PopupPanelTutorial> {};

// The play-panel tutorial. Stand-in: it opens and closes like any popup; its tutorial and note demo
// come with the panel tutorial.
class PopupPanelTutorial : public PopupStandIn<PopupPanelTutorial> {
public:
    static constexpr std::string_view TypeName = "PopupPanelTutorial";
    std::string PopupTitle() const override { return "panel_tutorial"; }
};

}  // namespace Tonvale::UI
