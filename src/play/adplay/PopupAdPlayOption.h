#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class IGlobalPlayOption;
class PopupAdPlayOption;

struct PopupAdPlayOptionArgs : VodiVoza::IPopupArgs<PopupAdPlayOption> {
    PopupAdPlayOptionArgs(std::shared_ptr<const Models::Track> track, int32_t mode, IGlobalPlayOption* globalPlayOption)
        : Track(std::move(track)), Mode(mode), GlobalPlayOption(globalPlayOption) {}
    std::shared_ptr<const Models::Track> Track;
    int32_t Mode = 0;
    IGlobalPlayOption* GlobalPlayOption = nullptr;
};

// Stand-in until the ad play lands: the option popup of a play after a rewarded ad. It only keeps its
// arguments.
class PopupAdPlayOption : public PopupStandIn<PopupAdPlayOption> {
public:
    static constexpr std::string_view TypeName = "PopupAdPlayOption";
    std::string PopupTitle() const override { return "ad_play_option"; }
};

}  // namespace Tonvale::UI
