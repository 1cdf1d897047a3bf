#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/shop/Product.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupProductBuyAmount;

struct PopupProductBuyAmountArgs : VodiVoza::IPopupArgs<PopupProductBuyAmount> {
    explicit PopupProductBuyAmountArgs(Models::Product product) : Product(std::move(product)) {}
    Models::Product Product;
};

// Chooses how many units of one product to buy, then runs the purchase with its question. It prices
// by the product's original price; the question that follows shows the final price. Result is true
// once a purchase succeeded.
class PopupProductBuyAmount : public Popup, public VodiVoza::IPopupSetupAsync<PopupProductBuyAmount> {
public:
    static constexpr std::string_view TypeName = "PopupProductBuyAmount";
    // The most units of a consumable product one purchase takes.
    static constexpr int32_t ConsumableLimit = 100;

    std::string PopupTitle() const override { return "productbuyamount"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupProductBuyAmount>> popupArgs) override;
    // The close button and the back key.
    void ClosePopup() override;

    void OnClickMinButton();
    void OnClickMinusButton();
    void OnClickPlusButton();
    void OnClickMaxButton();
    void OnClickApply();
    void OnPurchase(bool isPurchased);
    engine::Task<void> BuyProductAsync();

    int32_t LimitCount() const { return limitCount; }
    const std::optional<Models::Product>& CurrentProduct() const { return product; }
    // The catalogue name of a money item; the key itself when the catalogue lacks it.
    static std::string MoneyName(const std::string& moneyType);

    int32_t BuyAmount = 1;
    bool Result = false;
    engine::Ref<CButton> ButtonMinAmount;
    engine::Ref<CButton> ButtonAmountMinus;
    engine::Ref<CButton> ButtonAmountPlus;
    engine::Ref<CButton> ButtonAmountMax;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonApply;
    engine::Ref<CRichText> TextRemain;
    engine::Ref<CRichText> TextAmount;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<engine::Image> ImageMoneyType;

protected:
    void Awake() override;

private:
    void InitUI();
    void SetUIBuyAmount(int32_t buyAmount);
    void SetMaxBuyAmount();
    int64_t Balance() const;
    // What one unit costs as the purchase charges it (the discount and the membership taken off).
    int64_t UnitPrice() const;

    std::optional<Models::Product> product;
    int32_t limitCount = 0;
    bool isBuying = false;
};

}  // namespace Tonvale::UI
