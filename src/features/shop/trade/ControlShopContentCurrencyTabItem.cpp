/*
 * Decides whether a currency sub-tab shows its badge by asking ShopHelper for the rule of its
 * type, then switches the RectAlarm object to match; a button without RectAlarm is left alone.
 */
#include "features/shop/trade/ControlShopContentCurrencyTabItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/shop/ShopHelper.h"

namespace Tonvale::UI {

bool ControlShopContentCurrencyTabItem::IsNeedShowAlarm(Tonvale::ShopCurrencyContentType type) {
    switch (type) {
        case Tonvale::ShopCurrencyContentType::FRAGMENT: return Helper::ShopHelper::IsNeedShowCurrencyShopFragmentTabAlarm();
        case Tonvale::ShopCurrencyContentType::DARKMATTER: return Helper::ShopHelper::IsNeedShowCurrencyShopDarkmatterTabAlarm();
        case Tonvale::ShopCurrencyContentType::ENERGY: return Helper::ShopHelper::IsNeedShowEnergyShopAlarm();
    }
    // Reached only by a value outside the three cases, which gets no badge.
    return false;
}

void ControlShopContentCurrencyTabItem::RefreshUI() {
    if (RectAlarm) RectAlarm->GetGameObject().SetActive(IsNeedShowAlarm(Type));
}

}  // namespace Tonvale::UI
