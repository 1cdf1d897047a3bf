#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupRandomBoxDetail;
struct PopupRandomBoxDetailArgs : VodiVoza::IPopupArgs<PopupRandomBoxDetail> {
    explicit PopupRandomBoxDetailArgs(std::string boxItemKey) : BoxItemKey(std::move(boxItemKey)) {}
    std::string BoxItemKey;
};

// Stand-in until the item popups land: the list of contents of a random box.
class PopupRandomBoxDetail : public PopupStandIn<PopupRandomBoxDetail> {
public:
    static constexpr std::string_view TypeName = "PopupRandomBoxDetail";
    std::string PopupTitle() const override { return "randomboxdetail"; }
    std::string_view StandInTitleKey() const override { return "popup.randombox.title"; }
};

}  // namespace Tonvale::UI
