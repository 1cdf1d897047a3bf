#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/shop/Product.h"

class AnimationController;

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class ControlPreventTouch;

// One astral melody product of the refill strip: its price (a currency or an advert), the held amount
// of its currency, its purchase limit and contents, and a look that marks it bought.
class ControlVeziraDovovaProduct : public engine::Component {
public:
    void SetProduct(Models::Product product, std::function<void(Models::Product)> actionPurchase);
    void RefreshUI();
    // The tooltip of the paying currency; nothing for an advert.
    void OnClickShowTooltip();
    const std::optional<Models::Product>& CurrentProduct() const { return currentProduct; }

    engine::Ref<engine::GameObject> ObjectCostAd;
    engine::Ref<engine::GameObject> ObjectCostCurrency;
    engine::Ref<engine::Image> ImageCostIcon;
    engine::Ref<engine::Text> TextCost;
    engine::Ref<engine::GameObject> ObjectOwn;
    engine::Ref<engine::Image> ImageOwnIcon;
    engine::Ref<engine::Text> TextOwn;
    engine::Ref<engine::Text> TextLimit;
    engine::Ref<engine::Text> TextContent;
    engine::Ref<engine::UiEffect> EffectPurchased;
    engine::Ref<engine::Button> ButtonPurchase;
    engine::Ref<engine::Button> ButtonTooltip;

protected:
    void Awake() override;

private:
    std::optional<Models::Product> currentProduct;
    std::function<void(Models::Product)> actionPurchase;
};

class PopupBuyVeziraDovova;
struct PopupBuyVeziraDovovaArgs : VodiVoza::IPopupArgs<PopupBuyVeziraDovova> {};

// The astral melody refill: a strip of the shop's astral melody products, bought with a currency or
// by watching a rewarded advert. Only the back button closes it, through its closing animation.
class PopupBuyVeziraDovova : public Popup, public VodiVoza::IPopupSetupAsync<PopupBuyVeziraDovova> {
public:
    static constexpr std::string_view TypeName = "PopupBuyVeziraDovova";
    // Clip names of the animation controllers, by position.
    enum class AnimationType { POPUP_BUY_VEZIRADOVOVA = 0, CTR_BACKBUTTON = 1 };
    static std::string AnimationClipName(size_t index);

    std::string PopupTitle() const override { return "buy_astral_melody"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBuyVeziraDovova>> popupArgs) override;
    // The back key does nothing here.
    void ClosePopup() override {}
    // The released astral melody products of the shop's group, by order.
    static std::vector<Models::Product> ProductsShown();

    void ActionPurchaseProduct(Models::Product product);
    void RefreshAllProduct(bool isPurchased);
    const std::vector<engine::Ref<ControlVeziraDovovaProduct>>& Rows() const { return rows; }

    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::ScrollRect> ScrollProducts;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;
    std::vector<engine::Ref<::AnimationController>> AnimationControllers;
    engine::Ref<ControlVeziraDovovaProduct> ProductTemplate;

protected:
    void Awake() override;

private:
    engine::Task<void> ShowRewardAsPurchasePorduct(Models::Product product);
    engine::Task<void> PlayAnimations(float speed);
    engine::Task<void> CloseAsync();
    void SetPreventTouch(bool on);

    std::vector<engine::Ref<ControlVeziraDovovaProduct>> rows;
};

}  // namespace Tonvale::UI
