#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupBattlePass;
struct PopupBattlePassArgs : VodiVoza::IPopupArgs<PopupBattlePass> {
    explicit PopupBattlePassArgs(int64_t battlePassID) : BattlePassID(battlePassID) {}
    int64_t BattlePassID;
};

// The battle pass of one season; its pages come with the missions.
class PopupBattlePass : public PopupStandIn<PopupBattlePass> {
public:
    static constexpr std::string_view TypeName = "PopupBattlePass";
    std::string PopupTitle() const override { return "battlepass"; }
    std::string_view StandInTitleKey() const override { return "popup.battlepass.title"; }
};

}  // namespace Tonvale::UI
