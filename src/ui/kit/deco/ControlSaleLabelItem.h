#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::Models {
class Product;
class ProductBundle;
}  // namespace Tonvale::Models

namespace Tonvale::UI {
class CRichText;
}

// The sale label of a shop item: the price before the discount and the discount's percentage.
class ControlSaleLabelItem : public engine::Component {
public:
    static constexpr const char* CashMoneyType = "cash";

    engine::Ref<Tonvale::UI::CRichText> TextBeforeDiscountPrice;
    engine::Ref<Tonvale::UI::CRichText> TextDiscountRatio;

    // Shown only for a discounted product not yet purchased. A product sold for real money shows its
    // record's price with two decimals: there is no store to ask for its current price.
    void Setup(const Tonvale::Models::Product& product);
    // Always shown.
    void Setup(const Tonvale::Models::ProductBundle& productBundle);
};
