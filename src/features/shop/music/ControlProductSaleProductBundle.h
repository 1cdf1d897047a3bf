#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/shop/ProductBundle.h"

namespace Tonvale::Models {
class Product;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// The mark on a product that belongs to a bundle: the bundle's discount, and a tap that moves the shop
// to that bundle.
class ControlProductSaleProductBundle : public engine::Component {
public:
    void Awake() override;
    // Hidden for a bought product; else shown with the discount of the first bundle (any state) that
    // names the product, hidden when none does.
    void Setup(const Models::Product& product);
    void SetAction(std::function<void(const Models::ProductBundle&)> action) { actionSelf = std::move(action); }
    // What a tap does: the action with the bundle of the last set-up, when both are there.
    void OnClickMoveProductBundle();

    engine::Ref<CRichText> TextSale;
    engine::Ref<CButton> ButtonSelf;
    std::function<void(const Models::ProductBundle&)> actionSelf;
    std::optional<Models::ProductBundle> productBundleSelf;
};

}  // namespace Tonvale::UI
