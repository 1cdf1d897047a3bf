#include "features/shop/products/ControlProductDetailItem.h"

#include "engine/core/GameObject.h"
#include "features/shop/products/ControlShopTabItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopTabItem::SetupAsync(PopupShop& popup) {
    popupShop = &popup;
    GetGameObject().SetActive(true);
    co_return;
}

engine::Task<void> ControlShopTabItem::RefreshAsync() {
    ++RefreshCount;
    co_return;
}

bool ControlShopTabItem::IsActive() const { return GetGameObject().ActiveSelf(); }

void ControlShopTabItem::Hide() { GetGameObject().SetActive(false); }

engine::Task<void> ControlProductDetailItem::SetupAsync(Models::Product product, PopupShop& popup) {
    popupShop = &popup;
    if (TextName) TextName->SetText(product.ProductName());
    if (TextDescription) TextDescription->SetText(product.ProductDescription());
    currentProduct = std::move(product);
    GetGameObject().SetActive(true);
    co_return;
}

engine::Task<void> ControlProductDetailItem::DoClose() {
    GetGameObject().SetActive(false);
    co_return;
}

void ControlProductDetailItem::DestoryDetailItem() { currentProduct.reset(); }

bool ControlProductDetailItem::IsActive() const { return GetGameObject().ActiveSelf(); }

engine::Task<void> ControlProductPackDetailItem::SetupLab(Models::LabProduct labProduct, PopupShop& popup) {
    popupShop = &popup;
    if (TextName) TextName->SetText(labProduct.Name());
    if (TextDescription) TextDescription->SetText("");
    currentLabProduct = std::move(labProduct);
    GetGameObject().SetActive(true);
    co_return;
}

}  // namespace Tonvale::UI
