#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/shop/Product.h"
#include "ui/kit/lists/ControlGridItemBase.h"

namespace Tonvale::UI {

class CButton;
class CRichText;

// One product of a tab shop's grid. Stand-in until the tab shop's grid and tabs land: the product's
// name, price and purchases left, or its bought mark; a press hands the cell to the grid's handler.
class ControlGridShardItem : public ControlGridItemBase {
public:
    using Action = std::function<void(ControlGridShardItem&)>;

    void Setup(Models::Product product, Action actionPurchase);
    // Redraws the counts, the price and the bought state from the current User.
    engine::Task<void> RefreshUIAsync();
    const std::optional<Models::Product>& CurrentProduct() const { return currentProduct; }
    // How many times RefreshUIAsync ran since the last Setup.
    int32_t RefreshCount() const { return refreshCount; }

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> TextName;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<CRichText> TextLimit;
    engine::Ref<engine::GameObject> ObjectSoldOut;

protected:
    void Awake() override;

private:
    void Redraw();

    std::optional<Models::Product> currentProduct;
    Action actionPurchase;
    int32_t refreshCount = 0;
};

}  // namespace Tonvale::UI
