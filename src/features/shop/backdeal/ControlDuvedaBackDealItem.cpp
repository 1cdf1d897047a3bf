/*
 * Fills one row of the back-deal list from a product. Setup stores the product and its first item,
 * writes the texts from them, shows either the sold-out mark or the purchase button, and last
 * waits for the item slot to be set up. Awake hides the slot's amount text beforehand, and a
 * missing widget is skipped.
 */
#include "features/shop/backdeal/ControlDuvedaBackDealItem.h"

#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "features/gacha/items/ItemHelper.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "frame/localisation/L.h"
#include "models/items/RewardState.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlDuvedaBackDealItem::Awake() {
    if (ControlItem && ControlItem->TextAmount) ControlItem->TextAmount->GetGameObject().SetActive(false);
}

engine::Task<void> ControlDuvedaBackDealItem::Setup(Models::Product product) {
    // self refers to the stored copy, because the parameter is moved from here and must not be
    // read again.
    ProductSelf = std::move(product);
    const Models::Product& self = *ProductSelf;
    // Cleared first, so a row reused for a product without items doesn't keep the earlier item;
    // the texts then fall back to the product's own name.
    RewardItemSelf.reset();
    if (!self.ProductItems().empty()) RewardItemSelf = self.ProductItems().front();
    if (TextCategory) TextCategory->SetText(RewardItemSelf ? ItemHelper::GetRewardItemCategoryNameString(*RewardItemSelf) : "");
    if (TextNameAndCount) {
        const std::string name = RewardItemSelf ? ItemHelper::GetRewardItemNameString(*RewardItemSelf) : self.ProductName();
        const int64_t count = RewardItemSelf ? RewardItemSelf->Value : 0;
        TextNameAndCount->SetText(engine::Format("{0} {1}", name, count) + " " + L::Get(CountSuffixKey));
    }
    if (TextPurchaseLimit) TextPurchaseLimit->SetText("");
    const bool bought = self.IsPurchased();
    if (RectSoldOut) RectSoldOut->SetActive(bought);
    if (ControlPurchaseButton) {
        ControlPurchaseButton->GetGameObject().SetActive(!bought);
        ControlPurchaseButton->Setup(self, false);
    }
    if (ControlItem && RewardItemSelf) {
        engine::Ref<ControlDuvedaBackDealItem> alive(*this);
        auto slot = ControlItem->SetupAsync(*RewardItemSelf, Models::RewardState::NEXT_STEPS, nullptr);
        co_await slot;
        if (!alive) co_return;
    }
}

}  // namespace Tonvale::UI
