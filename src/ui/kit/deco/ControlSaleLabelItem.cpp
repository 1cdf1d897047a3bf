/*
 * Fills the sale label from either a product or a bundle. A product decides both whether the label
 * shows and what its two texts say; a bundle sets only the percentage and leaves the price text as
 * it was.
 */
#include "ui/kit/deco/ControlSaleLabelItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "models/account/RecordQueries.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "ui/kit/text/CRichText.h"

void ControlSaleLabelItem::Setup(const Tonvale::Models::Product& product) {
    const bool shown = product.IsDiscount() && !Tonvale::Models::RecordQueries::IsProductPurchased(product);
    // The texts below are filled even when the label is hidden.
    GetGameObject().SetActive(shown);
    if (TextDiscountRatio) TextDiscountRatio->SetText(engine::Format("-{0}%", product.DiscountRatio()));
    if (!TextBeforeDiscountPrice) return;
    // The money type picks the number format: a price of 12 reads 12.00 for cash and 12 for the
    // rest.
    if (product.MoneyType() == CashMoneyType) {
        TextBeforeDiscountPrice->SetText(engine::Format("{0:F2}", static_cast<double>(product.OriginalPrice())));
    } else {
        TextBeforeDiscountPrice->SetText(engine::Format("{0}", product.OriginalPrice()));
    }
}

void ControlSaleLabelItem::Setup(const Tonvale::Models::ProductBundle& productBundle) {
    GetGameObject().SetActive(true);
    if (TextDiscountRatio) TextDiscountRatio->SetText(engine::Format("-{0}%", productBundle.DiscountPercentage));
}
