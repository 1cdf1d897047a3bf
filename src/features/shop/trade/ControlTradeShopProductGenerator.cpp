#include "features/shop/trade/ControlTradeShopProductGenerator.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/TabShopHelper.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlGridShardItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) {
            if (actionPurchase && currentProduct) actionPurchase(*this);
        }));
}

void ControlGridShardItem::Setup(Models::Product product, Action action) {
    currentProduct = std::move(product);
    actionPurchase = std::move(action);
    refreshCount = 0;
    Redraw();
}

engine::Task<void> ControlGridShardItem::RefreshUIAsync() {
    ++refreshCount;
    Redraw();
    co_return;
}

void ControlGridShardItem::Redraw() {
    if (!currentProduct) return;
    const Models::Product& product = *currentProduct;
    const bool bought = product.IsPurchased();
    if (TextName) TextName->SetText(product.ProductName());
    if (TextPrice) {
        std::string money = product.MoneyType();
        if (const std::shared_ptr<User> user = Global::User())
            if (const Models::Item* item = user->ItemOfKey(money)) money = item->Name();
        TextPrice->SetText(std::to_string(product.GetFinalPrice()) + " " + money);
    }
    if (TextLimit) TextLimit->SetText(Helper::TabShopHelper::GetProductLimitPurchaseString(product));
    if (ObjectSoldOut) ObjectSoldOut->SetActive(bought);
}

void ControlTradeShopProductGenerator::InitGridLayoutList() {
    if (ItemTemplate) ItemTemplate->GetGameObject().SetActive(false);
}

engine::Task<void> ControlTradeShopProductGenerator::SetItemsAsync(TabShopSubItemType subType, TabShopType tabType) {
    ++LoadCount;
    for (const auto& item : items)
        if (item) item->GetGameObject().SetActive(false);
    std::vector<Models::Product> products = Helper::TabShopHelper::GetProductListFromTabSubItemType(subType, tabType);
    engine::GameObject* parent = Content ? Content.Get() : &GetGameObject();
    for (size_t i = 0; i < products.size(); ++i) {
        if (i >= items.size()) {
            if (!ItemTemplate) break;
            engine::Ref<engine::GameObject> made = engine::Instantiate(ItemTemplate->GetGameObject(), parent);
            if (!made) break;
            made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            items.push_back(made->GetComponent<ControlGridShardItem>());
        }
        const engine::Ref<ControlGridShardItem>& item = items[i];
        if (!item) continue;
        item->GetGameObject().SetActive(true);
        item->Setup(std::move(products[i]), [this](ControlGridShardItem& cell) {
            if (actionPurchase) actionPurchase(cell);
        });
    }
    co_return;
}

std::vector<engine::Ref<ControlGridShardItem>> ControlTradeShopProductGenerator::ShownItems() const {
    std::vector<engine::Ref<ControlGridShardItem>> shown;
    for (const auto& item : items)
        if (item && item->GetGameObject().ActiveSelf()) shown.push_back(item);
    return shown;
}

}  // namespace Tonvale::UI
