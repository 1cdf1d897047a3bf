#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ControlSaleLabelItem;

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class Product;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;

// Stand-in until the shop's screens land: a product's price button with its currency icon, the bonus
// panel and the sale label.
class ControlPurchaseButton : public engine::Component {
public:
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> LabelPrice;
    engine::Ref<CImage> ImagePriceIcon;        // optional
    engine::Ref<engine::RectTransform> RectBonus;  // optional
    engine::Ref<::ControlSaleLabelItem> CtrSale;   // optional

    // The final price with the icon of its currency ("sprite/itemicon/itemicon_{0}"), the bonus panel
    // when asked and the product has a bonus, and the sale label.
    void Setup(const Models::Product& product, bool setBonus);
};

}  // namespace Tonvale::UI
