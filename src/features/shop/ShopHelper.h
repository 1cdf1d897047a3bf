#pragma once

namespace Tonvale::Helper {

// The shop's rules that the home scene asks. Stand-in until the shop lands: only the gacha alarm.
class ShopHelper {
public:
    // A member for whom the gacha alarm is on; the music, currency and energy shop alarms come with the shop.
    static bool IsNeedShowLobbyShopAlarm();
    // Stand-in: the beginner bundles come with the shop, so none is offered yet.
    static bool IsShowBundlePopup() { return false; }
};

}  // namespace Tonvale::Helper
