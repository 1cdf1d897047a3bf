#include "features/shop/trade/ControlShopContentCurrency.h"

#include "features/shop/ShopHelper.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopContentCurrency::SetupAsync(std::string targetAction, int64_t) {
    using Helper::ShopHelper;
    if (targetAction == ShopHelper::SHOP_ACTION_CURRENCY_ENERGY) {
        selected = ShopCurrencyContentType::ENERGY;
        ShopHelper::SaveEnergyShopTime();
        ShowView("popup.shopmanager.currency.energy");
    } else if (targetAction == ShopHelper::SHOP_ACTION_CURRENCY_DARKMATTER) {
        selected = ShopCurrencyContentType::DARKMATTER;
        ShowView("popup.shopmanager.currency.darkmatter");
    } else {
        selected = ShopCurrencyContentType::FRAGMENT;
        ShowView("popup.shopmanager.currency.fragment");
    }
    co_return;
}

}  // namespace Tonvale::UI
