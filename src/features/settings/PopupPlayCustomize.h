#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupPlayCustomize;
struct PopupPlayCustomizeArgs : VodiVoza::IPopupArgs<PopupPlayCustomize> {};

// The play customisation; its pages come with the settings feature.
class PopupPlayCustomize : public PopupStandIn<PopupPlayCustomize> {
public:
    static constexpr std::string_view TypeName = "PopupPlayCustomize";
    std::string PopupTitle() const override { return "playcustomize"; }
};

}  // namespace Tonvale::UI
