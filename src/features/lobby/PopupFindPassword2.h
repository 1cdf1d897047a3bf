#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupFindPassword2;
struct PopupFindPassword2Args : VodiVoza::IPopupArgs<PopupFindPassword2> {
    explicit PopupFindPassword2Args(bool completed) : Completed(completed) {}
    const bool Completed = false;
};

// Stand-in until the find-password popup lands: it opens and closes, and sends nothing.
class PopupFindPassword2 : public PopupStandIn<PopupFindPassword2> {
public:
    static constexpr std::string_view TypeName = "PopupFindPassword2";
    std::string PopupTitle() const override { return "find_password"; }
};

}  // namespace Tonvale::UI
