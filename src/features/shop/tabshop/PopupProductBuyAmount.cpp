/*
 * Lets the player choose a quantity of one product and buy it. SetupAsync stores the product and
 * InitUI derives the purchase limit from it. The four amount buttons all end in SetUIBuyAmount,
 * which keeps BuyAmount within that limit and redraws the amount and the total price. Apply starts
 * BuyProductAsync, which compares the balance with the total, runs the purchase and reports back
 * through OnPurchase; a success sets Result and closes the popup.
 */
#include "features/shop/tabshop/PopupProductBuyAmount.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/shop/ProductHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/shop/ProductState.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

std::string PopupProductBuyAmount::MoneyName(const std::string& moneyType) {
    const std::shared_ptr<User> user = Global::User();
    const Models::Item* item = user ? user->ItemOfKey(moneyType) : nullptr;
    return item ? item->Name() : moneyType;
}

void PopupProductBuyAmount::Awake() {
    IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    const auto on = [this](const engine::Ref<CButton>& button, auto action) {
        // Buttons absent from the template are skipped. The action is a member function pointer
        // called on this popup, so each handler must take no arguments and return void.
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this, action](engine::Unit) { (this->*action)(); }));
    };
    on(ButtonMinAmount, &PopupProductBuyAmount::OnClickMinButton);
    on(ButtonAmountMinus, &PopupProductBuyAmount::OnClickMinusButton);
    on(ButtonAmountPlus, &PopupProductBuyAmount::OnClickPlusButton);
    on(ButtonAmountMax, &PopupProductBuyAmount::OnClickMaxButton);
    on(ButtonApply, &PopupProductBuyAmount::OnClickApply);
    on(ButtonClose, &PopupProductBuyAmount::ClosePopup);
}

engine::Task<void> PopupProductBuyAmount::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupProductBuyAmount>> popupArgs) {
    // Null or foreign arguments give a null pointer here; product then stays empty and InitUI
    // returns at once, leaving limitCount at 0.
    const auto* args = dynamic_cast<const PopupProductBuyAmountArgs*>(popupArgs.get());
    if (args) product = args->Product;
    InitUI();
    co_return;
}

int64_t PopupProductBuyAmount::Balance() const {
    const std::shared_ptr<User> user = Global::User();
    return user && product ? user->GetItemAmount(product->MoneyType()) : 0;
}

void PopupProductBuyAmount::InitUI() {
    if (!product) return;
    const int32_t count = Helper::ProductHelper::GetUserProductPurchaseCount(*product);
    if (product->State() == Models::ProductState::RELEASED_CONSUMABLE) {
        limitCount = ConsumableLimit;
        if (TextRemain) TextRemain->SetText(L::Get("popup.productbuyamount.remain_consumable", ConsumableLimit));
    } else {
        // Earlier purchases count against the limit: with a limit of 5 and 2 already bought, 3
        // remain. The result may be 0 or less, which SetUIBuyAmount treats as sold out.
        limitCount = product->LimitCount() - count;
        if (TextRemain) TextRemain->SetText(L::Get("popup.productbuyamount.remain", limitCount));
    }
    if (ImageMoneyType) ImageMoneyType->SetSprite(Util::GetSpriteItemIcon(product->MoneyType()));
    AddMultiPurposeItem(product->MoneyType(), false, engine::DateTime::MinValue);
    // The 0 is raised to 1 while something is left to buy, so the popup opens on one unit; when
    // sold out it stays 0.
    SetUIBuyAmount(0);
}

int64_t PopupProductBuyAmount::UnitPrice() const { return product ? product->GetFinalPrice() : 0; }

// Callers may pass values out of range: with a limit of 3, a plus press at 3 asks for 4 and gets
// 3, and a minus press at 1 asks for 0 and gets 1. The limit is tested first because std::clamp
// needs its upper bound to be no lower than its lower one.
void PopupProductBuyAmount::SetUIBuyAmount(int32_t buyAmount) {
    // Nothing left to buy: the amount is 0 and the purchase is not offered.
    BuyAmount = limitCount < 1 ? 0 : std::clamp(buyAmount, 1, limitCount);
    if (ButtonApply) ButtonApply->SetInteractable(BuyAmount > 0);
    if (TextAmount) TextAmount->SetText(std::to_string(BuyAmount));
    if (TextPrice) TextPrice->SetText(std::to_string(UnitPrice() * BuyAmount));
}

void PopupProductBuyAmount::OnClickMinButton() {
    SceneManager::PlaySfx("sfx/sfx_scroll_zuzu");
    SetUIBuyAmount(1);
}

void PopupProductBuyAmount::OnClickMinusButton() {
    SceneManager::PlaySfx("sfx/sfx_next");
    SetUIBuyAmount(BuyAmount - 1);
}

void PopupProductBuyAmount::OnClickPlusButton() {
    SceneManager::PlaySfx("sfx/sfx_next");
    SetUIBuyAmount(BuyAmount + 1);
}

void PopupProductBuyAmount::OnClickMaxButton() {
    SceneManager::PlaySfx("sfx/sfx_scroll_zuzu");
    SetMaxBuyAmount();
}

void PopupProductBuyAmount::SetMaxBuyAmount() {
    if (!product) return;
    const int64_t balance = Balance();
    // The largest affordable amount is the balance over the price the purchase charges, within the limit.
    int64_t n = limitCount;
    // A free product skips the division, so only the limit counts. With a limit of 100, a balance
    // of 950 and a price of 100, the result is 9.
    if (UnitPrice() > 0) n = std::min<int64_t>(n, balance / UnitPrice());
    // A balance too small for one unit still asks for 1, so Apply stays enabled and leads to the
    // alert about missing money.
    SetUIBuyAmount(static_cast<int32_t>(std::max<int64_t>(n, 1)));
}

void PopupProductBuyAmount::OnClickApply() { StartTask(BuyProductAsync()); }

engine::Task<void> PopupProductBuyAmount::BuyProductAsync() {
    // isBuying turns away further presses while a purchase is awaited, so one popup runs one
    // purchase at a time.
    if (!product || isBuying || BuyAmount < 1) co_return;
    // A balance equal to the total passes. Three units at 300 need 900, so 899 brings up the alert
    // and the popup stays open for a smaller amount.
    if (Balance() < UnitPrice() * BuyAmount) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.dirodivo.less", MoneyName(product->MoneyType()))), true,
                                            IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    // The popup can close before the purchase ends, since OnPurchase itself calls Close. Both the
    // callback and the code after the await test this reference before touching members.
    engine::Ref<PopupProductBuyAmount> self(*this);
    isBuying = true;
    auto purchase = Helper::ProductHelper::TryBuyProductAsync(*product, BuyAmount, [self](bool isPurchased) {
        if (self) self->OnPurchase(isPurchased);
    });
    co_await purchase;
    if (self) isBuying = false;
}

void PopupProductBuyAmount::OnPurchase(bool isPurchased) {
    if (!isPurchased) return;
    // Set before Close, so the result is already true when closing begins. A failed purchase
    // returns above and leaves the popup open for another try.
    Result = true;
    Close();
}

void PopupProductBuyAmount::ClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
