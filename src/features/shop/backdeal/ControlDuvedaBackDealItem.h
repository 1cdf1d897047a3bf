#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/RewardItem.h"
#include "models/shop/Product.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CRichText;
class ControlItem;
class ControlPurchaseButton;

// One row of the back-deal corner: the product's first item with its kind, name and count, and its
// price button, or the sold-out mark once bought.
class ControlDuvedaBackDealItem : public engine::Component {
public:
    // The word that follows the name and the count ("Star Stick 3 pcs").
    static constexpr std::string_view CountSuffixKey = "popup.duvedabackdeal.count_suffix";

    engine::Task<void> Setup(Models::Product product);

    engine::Ref<CRichText> TextCategory;
    engine::Ref<CRichText> TextNameAndCount;
    engine::Ref<CRichText> TextPurchaseLimit;
    engine::Ref<UI::ControlItem> ControlItem;
    engine::Ref<UI::ControlPurchaseButton> ControlPurchaseButton;
    engine::Ref<engine::GameObject> RectSoldOut;
    std::optional<Models::Product> ProductSelf;
    std::optional<Models::RewardItem> RewardItemSelf;

protected:
    // The slot shows no amount: the count is in the name.
    void Awake() override;
};

}  // namespace Tonvale::UI
