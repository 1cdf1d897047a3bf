#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupMailBox;
struct PopupMailBoxArgs : VodiVoza::IPopupArgs<PopupMailBox> {};

// Stand-in until the mailbox lands: it opens and closes; its mail list and requests come with it.
class PopupMailBox : public PopupStandIn<PopupMailBox> {
public:
    static constexpr std::string_view TypeName = "PopupMailBox";
    std::string PopupTitle() const override { return "mailbox"; }
};

}  // namespace Tonvale::UI
