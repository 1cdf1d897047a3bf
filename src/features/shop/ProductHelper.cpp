#include "features/shop/ProductHelper.h"

#include "features/shop/PopupShopManager.h"
#include "frame/popups/PopupManager.h"
#include "models/account/RecordQueries.h"
#include "models/shop/Product.h"

namespace Tonvale::Helper {

float ProductHelper::GetBeforeDiscountPrice(float finalPrice, int32_t ratio) {
    return finalPrice * 100.0f / static_cast<float>(100 - ratio);
}

bool ProductHelper::IsProductPurchased(const Models::Product& product) { return Models::RecordQueries::IsProductPurchased(product); }

engine::Task<void> ProductHelper::ShowPopupShopFromProduct(Models::Product product) {
    auto shop = UI::PopupManager::ShowPopupAsync<UI::PopupShopManager>(
        UI::PopupShopManagerArgs(ShopTabType::TRADE, "none", product.ProductID()), true,
        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
}

}  // namespace Tonvale::Helper
