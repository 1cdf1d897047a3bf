/*
 * Holds what the product panels share: running their clips, buying the product shown and closing.
 * PurchaseProduct goes from the balance check through the question and the request to the
 * refreshes, the reward and Close, calling the virtual RefreshItems and close that each kind
 * supplies. Both the panel and the shop popup can disappear during a wait, so they are held as
 * references and tested again, and what is needed later is copied to locals.
 */
#include "features/shop/products/ControlProductDetailItem.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/products/PopupShop.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/shop/ApiBuyProduct.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

// Panels only set isAnimating; the touch blocker follows at the next update. The comparison avoids
// setting the same state every frame.
void ControlProductDetailItem::Update() {
    if (ImageBlockAnimating && ImageBlockAnimating->GetGameObject().ActiveSelf() != isAnimating)
        ImageBlockAnimating->GetGameObject().SetActive(isAnimating);
}

void ControlProductDetailItem::Run(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

bool ControlProductDetailItem::IsActive() const { return GetGameObject().ActiveSelf(); }

std::vector<ControlProductDetailItem::PanelClip> ControlProductDetailItem::Clips(const std::vector<engine::Ref<::AnimationController>>& list,
                                                                                 const std::string_view* names, size_t count, size_t from, size_t to) {
    std::vector<PanelClip> clips;
    // Empty slots are left out, but the name still goes by the original index, so a gap does not
    // shift the later names. With 4 names, a part at index 4 gets the clip name "4".
    for (size_t i = from; i < list.size() && i < to; ++i)
        if (list[i]) clips.push_back({list[i], i < count ? std::string(names[i]) : std::to_string(i)});
    return clips;
}

void ControlProductDetailItem::InitClips(const std::vector<PanelClip>& clips, float speed) {
    for (const PanelClip& part : clips)
        if (part.controller) part.controller->AnimationInit(0.0f, part.clip, speed);
}

// Takes the clips by value so that they live in the coroutine for as long as it runs, even if the
// caller's list is gone.
engine::Task<void> ControlProductDetailItem::PlayClips(std::vector<PanelClip> clips, float speed, bool force) {
    std::vector<engine::Task<void>> plays;
    for (const PanelClip& part : clips) {
        if (!part.controller) continue;
        plays.push_back(force ? part.controller->ForcePlay(speed, part.clip, true, {}) : part.controller->Play(speed, part.clip, true, {}));
    }
    engine::WhenAll all(std::move(plays));
    co_await all;
}

engine::Task<void> ControlProductDetailItem::PurchaseProduct(bool darkPackage) {
    engine::Ref<ControlProductDetailItem> self(*this);
    const std::shared_ptr<User> user = Global::User();
    if (!product || !user) co_return;
    // A copy, so the price, key and category stay the same through the waits below. The dark
    // package is used only if one is set.
    const Models::Product curProduct = darkPackage && darkPackageProduct ? *darkPackageProduct : *product;
    const int64_t price = curProduct.GetFinalPrice();
    // A balance equal to the price is enough: with a price of 100, 100 goes on to the question and
    // 99 gets the prompt.
    if (user->GetItemAmount(curProduct.MoneyType()) < price) {
        auto prompt = Helper::ProductHelper::ShowPopupNotEnoughMoney(curProduct.MoneyType());
        co_await prompt;
        co_return;
    }
    const std::string text = L::Get("scene.shop.message.buy", curProduct.ProductName(), L::Get("word." + curProduct.MoneyType()), price);
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(text), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // A question closed without an answer counts as a no.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    // Taken from the member while the panel is known to exist; the paths that go on after it is
    // gone still need the shop to lower its overlay.
    engine::Ref<PopupShop> shop = popupShop;
    if (shop) shop->ActiveLoading();
    Api::ApiBuyProduct request(curProduct.ProductID(), user->Token, 1, Api::ApiBuyProduct::NoSelection);
    co_await request.Send();
    if (!request.Response || !request.Response->IsSucceed) {
        if (shop) shop->InActiveLoading();
        // The server may have sold it all the same: the balance and the purchase counts are read again and
        // the shop's tab drawn from them.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::PRODUCTS);
        if (shop) co_await shop->RefreshTabAsync(curProduct.Category());
        co_return;
    }
    if (!self) {
        if (shop) shop->InActiveLoading();
        co_return;
    }
    // Copied before the next waits, since the tab refresh and the purchase event need it even if
    // the panel is destroyed by then.
    const Models::Product shown = *product;
    if (shop) shop->isPurchased = true;
    // Runs before the tab is redrawn, so the tab can draw on whatever the panel has re-read.
    auto refresh = RefreshItems();
    co_await refresh;
    if (shop) {
        auto tab = shop->RefreshTabAsync(shown.Category());
        co_await tab;
    }
    // Lowered before the reward popup opens, so the loading overlay does not stay up with it.
    if (shop) shop->InActiveLoading();
    auto reward = ItemHelper::ShowPopupProductReward(curProduct, 1);
    co_await reward;
    AmplitudeManager::Send(AmplitudeEventPurchaseEvent(shown.ProductName(), PopupShop::CategoryName(shown.Category()), shown.MoneyType(),
                                                       shown.GetFinalPrice()));
    if (!self) co_return;
    auto closing = Close();
    co_await closing;
}

// Not to be confused with close(), which only hides the panel. On the way back to an origin
// product the shop takes over entirely, and neither close() nor CloseShopPopup is called here.
engine::Task<void> ControlProductDetailItem::Close() {
    engine::Ref<ControlProductDetailItem> self(*this);
    engine::Ref<PopupShop> shop = popupShop;
    if (shop && shop->OriginProductForBackTrace && product) {
        auto back = shop->BackToOriginProduct(*product);
        co_await back;
        co_return;
    }
    auto closing = close();
    co_await closing;
    if (self && shop) shop->CloseShopPopup();
}

// Hides the panel and leaves the shop popup open, even when there is an origin product to go back
// to.
engine::Task<void> ControlProductDetailItem::DoClose() {
    auto closing = close();
    co_await closing;
}

}  // namespace Tonvale::UI
