#pragma once

#include <cstdint>

namespace Tonvale {

// A popup that a notice or a route names; PopupManager::ShowPopupFromPopupRoot opens it.
enum class PopupRoot : int32_t {
    NONE = 0,
    POPUP_BATTLEPASS = 1,
    POPUP_MEMBERSHIP = 2,
    POPUP_COOP = 3,
    POPUP_TEAMCOMPETITION = 4,
    POPUP_ENERGY_SHOP = 5,
    POPUP_TRADE_SHOP = 6,
    POPUP_CURRENCY_SHOP = 7,
    POPUP_MUSICPACK_SHOP = 8,
    POPUP_FRIEND = 9,
    POPUP_PERFORMERLEVEL = 10,
};

}  // namespace Tonvale
