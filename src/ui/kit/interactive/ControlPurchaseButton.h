#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ControlSaleLabelItem;

namespace engine {
class GameObject;
}

namespace Tonvale::Models {
class Product;
class ProductBundle;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class RectRebuildLayout;

// The dark matter and energy a product gives, each with its bonus, beside a purchase button.
class ControlDirodivoBonus : public engine::Component {
public:
    // Shown only when the product gives some dark matter or energy, as items or as bonuses.
    void Setup(const Models::Product& product);

    engine::Ref<CImage> ImageDarkMatter;
    engine::Ref<CRichText> TextDarkMatterAmount;
    engine::Ref<CRichText> TextDarkMatterBonus;
    engine::Ref<CImage> ImageEnergy;
    engine::Ref<CRichText> TextEnergyAmount;
    engine::Ref<CRichText> TextEnergyBonus;
};

// A product's or bundle's price and buy button: the currency's icon, the final price, the price before
// a discount, the bonus panel and the sale label. It buys nothing itself: its owner listens to ButtonSelf.
class ControlPurchaseButton : public engine::Component {
public:
    // The final price ("word.free" below 1), the former price of a discounted product, the bonus panel
    // when `setBonus` allows it and the product gives some, and the sale label.
    void Setup(const Models::Product& product, bool setBonus);
    // The bundle's price of what is left to buy and, always, its price before the discount; no sale label.
    void Setup(const Models::ProductBundle& productBundle);

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CImage> ImagePriceKey;                           // optional
    engine::Ref<CRichText> LabelPrice;
    engine::Ref<CRichText> LabelPriceSecond;                     // optional: the same text as LabelPrice
    engine::Ref<CRichText> LabelFormerPrice;                     // optional
    engine::Ref<ControlDirodivoBonus> ControlDirodivoBonusPack;  // optional
    engine::Ref<::ControlSaleLabelItem> CtrSale;                 // optional
    engine::Ref<RectRebuildLayout> Rebuild;                      // optional

private:
    void ShowPrice(int64_t price, const std::string& moneyType);
    void ShowFormerPrice(bool shown, int64_t price);
    void RebuildLayout();
};

}  // namespace Tonvale::UI
