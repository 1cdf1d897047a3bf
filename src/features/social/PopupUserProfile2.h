#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupUserProfile2;
struct PopupUserProfile2Args : VodiVoza::IPopupArgs<PopupUserProfile2> {};

// The player's own profile editor; its tabs come with the social feature.
class PopupUserProfile2 : public PopupStandIn<PopupUserProfile2> {
public:
    static constexpr std::string_view TypeName = "PopupUserProfile2";
    std::string PopupTitle() const override { return "userprofile"; }
};

}  // namespace Tonvale::UI
