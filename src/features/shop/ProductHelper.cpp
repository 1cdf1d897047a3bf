#include "features/shop/ProductHelper.h"

#include <limits>
#include <memory>
#include <utility>

#include "features/gacha/items/ItemHelper.h"
#include "net/shop/ApiBuyProduct.h"
#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/util/Global.h"
#include "models/account/RecordQueries.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::Helper {

namespace {
// The price of `amount` of a product; one past 64 bits is the largest, which no holding reaches.
int64_t PriceOfAmount(const Models::Product& product, int32_t amount) {
    int64_t price = 0;
    if (__builtin_mul_overflow(product.GetFinalPrice(), amount, &price)) return std::numeric_limits<int64_t>::max();
    return price;
}
}  // namespace

float ProductHelper::GetBeforeDiscountPrice(float finalPrice, int32_t ratio) {
    return finalPrice * 100.0f / static_cast<float>(100 - ratio);
}

bool ProductHelper::IsProductPurchased(const Models::Product& product) { return Models::RecordQueries::IsProductPurchased(product); }

engine::Task<void> ProductHelper::ShowPopupNotEnoughMoney(std::string itemKey) {
    using VodiVoza::UI::IndicatorFlags;
    if (itemKey == Models::UserItem::VEZIRADOVOVA_STRING) {
        auto question = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(
            UI::PopupYesNoArgs(L::Get("popup.notenoughmoney.veziradovova")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await question;
        if (!question.Popup() || !question.Popup()->Result) co_return;
        auto refill = UI::PopupManager::ShowPopupAsync<UI::PopupBuyVeziraDovova>(UI::PopupBuyVeziraDovovaArgs(), true,
                                                                                 IndicatorFlags::DO_NOT_OVERRIDE);
        co_await refill;
        co_return;
    }
    auto itemLess = UI::PopupManager::ShowItemLessPopup(std::move(itemKey));
    co_await itemLess;
}

engine::Task<void> ProductHelper::TryBuyProductAsync(Models::Product curProduct, int32_t amount,
                                                     std::function<void(bool)> actionPurchased) {
    const std::shared_ptr<User> user = Global::User();
    const int64_t price = PriceOfAmount(curProduct, amount);
    if (!user || user->GetItemAmount(curProduct.MoneyType()) < price) {
        if (actionPurchased) actionPurchased(false);
        auto notEnough = ShowPopupNotEnoughMoney(curProduct.MoneyType());
        co_await notEnough;
        co_return;
    }
    auto ask = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(
        UI::PopupYesNoArgs(L::Get("scene.shop.message.buy", curProduct.ProductName(), L::Get("word." + curProduct.MoneyType()), price)),
        true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    if (!ask.Popup() || !ask.Popup()->Result) co_return;
    auto buy = BuyProduct(std::move(curProduct), amount, std::move(actionPurchased));
    co_await buy;
}

engine::Task<void> ProductHelper::BuyProduct(Models::Product product, int32_t amount, std::function<void(bool)> actionPurchased) {
    using VodiVoza::UI::SceneManager;
    const std::shared_ptr<User> user = Global::User();
    if (!user) {
        if (actionPurchased) actionPurchased(false);
        co_return;
    }
    SceneManager::SetLoading(true, UI::LoadingType::BASIC);
    Api::ApiBuyProduct request(product.ProductID(), user->Token, amount, Api::ApiBuyProduct::NoSelection);
    co_await request.Send();
    SceneManager::SetLoading(false, UI::LoadingType::BASIC);
    if (!request.Response || !request.Response->IsSucceed) {
        auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(
            UI::PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        if (actionPurchased) actionPurchased(false);
        co_return;
    }
    AmplitudeManager::Send(AmplitudeEventPurchaseEvent(product.ProductName(), std::to_string(static_cast<int32_t>(product.Category())),
                                                       product.MoneyType(), PriceOfAmount(product, amount)));
    co_await user->UpdateUserProducts();
    co_await ItemHelper::ShowPopupProductReward(product, amount);
    if (actionPurchased) actionPurchased(true);
}

engine::Task<void> ProductHelper::UnlockTrack(Models::Track track, std::function<void()> endAction) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
    const Models::Item* item = nullptr;
    if (pack && pack->PackCategory != Models::PackCategory::SINGLE && !user->GetPackUnlock(pack->PackID))
        item = pack->PackItemKey ? user->ItemOfKey(*pack->PackItemKey) : nullptr;
    else if (!user->GetTrackUnlock(track.TrackID))
        item = user->ItemOfKey(track.TrackItemKey);
    if (!item) co_return;
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, std::move(endAction));
    co_await obtain;
}

engine::Task<void> ProductHelper::ShowPopupShopFromProduct(Models::Product product) {
    auto shop = UI::PopupManager::ShowPopupAsync<UI::PopupShopManager>(
        UI::PopupShopManagerArgs(ShopTabType::TRADE, "none", product.ProductID()), true,
        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
}

}  // namespace Tonvale::Helper
