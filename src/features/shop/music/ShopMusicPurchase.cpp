/*
 * Buys one music product or bundle in a coroutine that answers true only after the server has
 * accepted the purchase. Both flows await AffordAndConfirm, fetch the user again, send the request
 * under the loading overlay, then await either the failure message or the reward popup. The
 * balance check here just spares a pointless request; the response decides whether the purchase
 * stands. Arguments are taken by value so that they live in the coroutine frame across the awaits.
 */
#include "features/shop/music/ShopMusicPurchase.h"

#include <memory>
#include <utility>

#include "features/gacha/items/ItemHelper.h"
#include "features/shop/ProductHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/util/Global.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/shop/ApiBuyProduct.h"
#include "net/shop/ApiProductBundleBuy.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::Shop {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Enough of the currency, and yes to the question.
engine::Task<bool> AffordAndConfirm(std::string name, std::string moneyType, int64_t price) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return false;
    // The price may use up the whole balance: 100 held against a price of 100 goes on to the
    // question, 99 gets the prompt.
    if (user->GetItemAmount(moneyType) < price) {
        auto prompt = Helper::ProductHelper::ShowPopupNotEnoughMoney(moneyType);
        co_await prompt;
        co_return false;
    }
    const std::string text = L::Get("scene.shop.message.buy", name, L::Get("word." + moneyType), price);
    auto question = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(text), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // A missing popup object counts as a no, just like a popup whose result is false.
    co_return question.Popup() && question.Popup()->Result;
}

}  // namespace

engine::Task<bool> BuyMusicProductAsync(Models::Product product) {
    auto asked = AffordAndConfirm(product.ProductName(), product.MoneyType(), product.GetFinalPrice());
    if (!co_await asked) co_return false;
    // Fetched anew because the popups may have been open for a while and the user can be gone by
    // now; the request needs its token.
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return false;
    SceneManager::SetLoading(true, UI::LoadingType::BASIC);
    Api::ApiBuyProduct request(product.ProductID(), user->Token, 1, Api::ApiBuyProduct::NoSelection);
    co_await request.Send();
    // Taken down before the result is examined, so the failure message and the reward popup both
    // appear without the overlay.
    SceneManager::SetLoading(false, UI::LoadingType::BASIC);
    if (!request.Response || !request.Response->IsSucceed) {
        // The server may have sold it all the same: what it holds is read again before another tap.
        auto told = ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::PRODUCTS);
        co_await told;
        co_return false;
    }
    auto reward = ItemHelper::ShowPopupProductReward(product, 1);
    co_await reward;
    // Reached only on success and after the reward popup has been awaited, so declined and failed
    // attempts send no event.
    AmplitudeManager::Send(AmplitudeEventPurchaseEvent(product.ProductName(), std::to_string(static_cast<int32_t>(product.Category())),
                                                       product.MoneyType(), product.GetFinalPrice()));
    co_return true;
}

engine::Task<bool> BuyMusicProductBundleAsync(Models::ProductBundle bundle) {
    auto asked = AffordAndConfirm(bundle.ProductName(), bundle.MoneyType, bundle.GetFinalPrice());
    if (!co_await asked) co_return false;
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return false;
    SceneManager::SetLoading(true, UI::LoadingType::BASIC);
    // The request names the bundle and the user but carries no price; the amount shown in the
    // question is not sent.
    Api::ApiProductBundleBuy request(bundle.ProductBundleID, user->Token);
    co_await request.Send();
    SceneManager::SetLoading(false, UI::LoadingType::BASIC);
    if (!request.Response || !request.Response->IsSucceed) {
        // The server may have sold it all the same: what it holds is read again before another tap.
        auto told = ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::PRODUCTS);
        co_await told;
        co_return false;
    }
    auto reward = ItemHelper::ShopPopupPorductBundleReward(bundle);
    co_await reward;
    co_return true;
}

}  // namespace Tonvale::Shop
