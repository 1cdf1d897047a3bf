#include "features/shop/ProductHelper.h"

#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "models/account/RecordQueries.h"

namespace Tonvale::Helper {

float ProductHelper::GetBeforeDiscountPrice(float finalPrice, int32_t ratio) {
    return finalPrice * 100.0f / static_cast<float>(100 - ratio);
}

bool ProductHelper::IsProductPurchased(const Models::Product& product) { return Models::RecordQueries::IsProductPurchased(product); }

engine::Task<void> ProductHelper::ShowPopupNotEnoughMoney(std::string itemKey) {
    auto ask = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(L::Get("popup.notenoughmoney." + itemKey)), true,
                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
}

}  // namespace Tonvale::Helper
