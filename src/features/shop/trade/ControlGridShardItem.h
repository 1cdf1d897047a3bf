#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/shop/TabShopSubItemType.h"
#include "models/shop/Product.h"
#include "ui/kit/lists/ControlGridItemBase.h"

namespace engine {
class Component;
}

namespace Tonvale::UI {

// One product of a tab shop's grid: a character with its pieces, or the product's picture, name,
// amount, price or discount, purchase limit and badges; a press of its buy or piece-buy button goes to
// the grid's purchase.
class ControlGridShardItem : public ControlGridItemBase {
public:
    using Action = std::function<void(ControlGridShardItem&)>;

    static constexpr float MaxPieceProgress = 100.0f;
    static constexpr float DefaultPieceProgress = 15.0f;
    static constexpr float MaxProductImageSize = 144.0f;
    static constexpr float MaxBonusImageSize = 200.0f;
    static constexpr float MaxBigSlotProductImageSize = 400.0f;
    static constexpr float CurrencyPricePositionX = 10.0f;
    static constexpr engine::Color colorCanNotPurchaseColor{0.98f, 0.29f, 0.41f, 1.0f};

    engine::Task<void> SetupAsync(Models::Product product, TabShopSubItemType tradeShopTabSubItemType);
    // Redraws everything from the product and the current User.
    engine::Task<void> RefreshUIAsync();
    void SetOnClickAction(Action action) { actionPurchase = std::move(action); }
    void OnClickPreviewCharacter();

    const std::optional<Models::Product>& CurrentProduct() const { return currentProduct; }
    TabShopSubItemType CurrentTradeShopTabSubItemType() const { return currentSubItemType; }
    // The character view shown, or empty.
    engine::Ref<engine::Component> CharacterView() const { return characterView; }
    // How many times RefreshUIAsync ran since the last SetupAsync.
    int32_t RefreshCount() const { return refreshCount; }

protected:
    void Awake() override;

private:
    engine::Task<void> PieceMode();
    engine::Task<void> ProductMode();
    void SetPrice();
    engine::Task<void> LoadPicture();
    engine::Task<void> LoadPictureByCategory();
    engine::Task<void> ProductCharacter();
    engine::Task<void> LoadCharacter(std::string key);
    void RefreshTrackCount();

    std::optional<Models::Product> currentProduct;
    TabShopSubItemType currentSubItemType = TabShopSubItemType::PIECE_CHARACTERSKIN;
    engine::Ref<engine::Component> characterView;
    Action actionPurchase;
    int32_t refreshCount = 0;
};

}  // namespace Tonvale::UI
