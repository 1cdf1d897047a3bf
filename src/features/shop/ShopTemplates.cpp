#include "features/shop/ShopTemplates.h"

#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/PopupShopManager.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Shop {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupShopManager>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupBuyVeziraDovova>(registry);
}

}  // namespace Tonvale::Shop
