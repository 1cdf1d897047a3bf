#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupNotice;
struct PopupNoticeArgs : VodiVoza::IPopupArgs<PopupNotice> {};

// Stand-in until the notices land: it opens and closes; the notice list and its request come with it.
class PopupNotice : public PopupStandIn<PopupNotice> {
public:
    static constexpr std::string_view TypeName = "PopupNotice";
    std::string PopupTitle() const override { return "notice"; }
};

}  // namespace Tonvale::UI
