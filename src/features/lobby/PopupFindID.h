#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupFindID;
struct PopupFindIDArgs : VodiVoza::IPopupArgs<PopupFindID> {};

// Stand-in until the find-ID popup lands: it opens and closes, and sends nothing.
class PopupFindID : public PopupStandIn<PopupFindID> {
public:
    static constexpr std::string_view TypeName = "PopupFindID";
    std::string PopupTitle() const override { return "find_id"; }
};

}  // namespace Tonvale::UI
