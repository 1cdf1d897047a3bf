#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupLogin2;
struct PopupLoginArgs : VodiVoza::IPopupArgs<PopupLogin2> {};

// The sign-in popup offered to guests; signing in comes with the account popups.
class PopupLogin2 : public PopupStandIn<PopupLogin2> {
public:
    static constexpr std::string_view TypeName = "PopupLogin2";
    std::string PopupTitle() const override { return "login"; }
};

}  // namespace Tonvale::UI
