#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupSetting3;
struct PopupSetting3Args : VodiVoza::IPopupArgs<PopupSetting3> {
    explicit PopupSetting3Args(int32_t index) : Index(index) {}
    // The tab it opens on.
    int32_t Index;
};

// The settings; its tabs come with the settings feature. Until then it only keeps its tab.
class PopupSetting3 : public PopupStandIn<PopupSetting3> {
public:
    static constexpr std::string_view TypeName = "PopupSetting3";
    std::string PopupTitle() const override { return "setting"; }
};

}  // namespace Tonvale::UI
