#include "features/shop/ShopHelper.h"

#include "features/gacha/lottery/GachaHelper.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool ShopHelper::IsNeedShowLobbyShopAlarm() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return GachaHelper::IsNeedShowLobbyGachaAlarm();
}

}  // namespace Tonvale::Helper
