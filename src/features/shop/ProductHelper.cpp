/*
 * Takes a purchase from its price to its reward, and leads the player to where a missing currency
 * can be had. TryBuyProductAsync compares the balance and asks; BuyProduct sends the request,
 * reads the user's products again and shows what was gained. Each path that runs to its end in
 * these two calls the purchase callback once, with true only after a successful buy. The rest
 * answers questions about products or picks the shop tab for them. Catalogue and holdings come
 * from the global user, which may be null, and each function reading it directly has a result for
 * that case.
 */
#include "features/shop/ProductHelper.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Clock.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/TabShopHelper.h"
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
#include "models/gacha/Gacha.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/RandomProductPercentage.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/shop/ApiBuyProduct.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::Helper {

namespace {

using VodiVoza::UI::IndicatorFlags;

// The price of `amount` of a product; past 64 bits the largest, which no holding reaches.
int64_t PriceOfAmount(const Models::Product& product, int32_t amount) {
    // The built-in multiplies as if without a size limit and returns true when the result does not
    // fit the target, so the 64-bit price and 32-bit amount need no cast. A price of 300 and an
    // amount of 3 give 900.
    int64_t price = 0;
    if (__builtin_mul_overflow(product.GetFinalPrice(), amount, &price)) return std::numeric_limits<int64_t>::max();
    return price;
}

// The catalogue item paid with; none for "advertisement" or a key the catalogue lacks.
const Models::Item* MoneyItem(const std::string& moneyType) {
    // The result points at an entry of the user's item list, not at a copy. Use it at once and do
    // not keep it across a co_await, during which the list may be read again.
    const std::shared_ptr<User> user = Global::User();
    return user ? FirstOf(user->Items, [&moneyType](const Models::Item& item) { return item.Key == moneyType; }) : nullptr;
}

// The money item's name; a key the catalogue lacks shows no name rather than a key.
std::string MoneyItemName(const std::string& moneyType) {
    const Models::Item* item = MoneyItem(moneyType);
    return item ? item->Name() : std::string();
}

// The question before buying `total` of the product in its currency.
std::string ConfirmationText(const Models::Product& product, int64_t total) {
    // Keys are compared whole, so "fragment.hard" does not match "fragment" and takes the general
    // text. The currency-specific texts take the product name and the total; the general one takes
    // the currency name between them, so the argument order must fit the text.
    const std::string& money = product.MoneyType();
    const char* own = money == "fragment"          ? "popup.yesno.moneytype_fragment"
                      : money == "darkmatter"      ? "popup.yesno.moneytype_darkmatter"
                      : money == "energy.green"    ? "popup.yesno.moneytype_energy"
                      : money == "starbit.default" ? "popup.yesno.moneytype_starbit"
                                                   : nullptr;
    if (own) return L::Get(own, product.ProductName(), total);
    return L::Get("scene.shop.message.buy", product.ProductName(), MoneyItemName(money), total);
}

// Yes/no with the text; true on yes.
engine::Task<bool> AskYesNo(std::string text) {
    // The answer can be read only after the popup has been awaited. No popup counts as no, so a
    // purchase never goes ahead without an actual yes.
    auto question = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(std::move(text)), true,
                                                                     IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    co_return question.Popup() && question.Popup()->Result;
}

// The currency tab of the shop: an open shop only switches to it; otherwise one opens with the action
// and the task ends when it closes.
engine::Task<void> OpenCurrencyShop(std::string targetAction) {
    // With a shop already open the target action is dropped, since switching by type opens the
    // panel with "none". If the currency tab is already selected, nothing reloads. This branch
    // ends at once instead of waiting for the shop to close.
    if (UI::PopupShopManager* open = UI::PopupManager::GetPopupFromOpenPopup<UI::PopupShopManager>()) {
        open->ChangeShopTabFromTabType(ShopTabType::CURRENCY);
        co_return;
    }
    auto shop = UI::PopupManager::ShowPopupAsync<UI::PopupShopManager>(
        UI::PopupShopManagerArgs(ShopTabType::CURRENCY, std::move(targetAction), 0), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
}

// The prompt of a currency that the shop's currency tab sells.
engine::Task<void> NotEnoughOfShopCurrency(std::string textKey, std::string targetAction) {
    // The action is held by value because it is needed only after the question has been answered,
    // when a caller's temporary would be gone.
    auto ask = AskYesNo(L::Get(textKey));
    const bool yes = co_await ask;
    if (!yes) co_return;
    auto shop = OpenCurrencyShop(std::move(targetAction));
    co_await shop;
}

// Keeps the order of the bundle's keys and drops those without a released product; a key listed
// twice gives its product twice. For the keys of a music pack, a currency product and an unknown
// one, true returns just the pack and false just the currency product.
std::vector<Models::Product> BundleProducts(const Models::ProductBundle& bundle, bool musicPacks) {
    std::vector<Models::Product> products;
    const std::shared_ptr<User> user = Global::User();
    if (!user) return products;
    for (const std::string& key : bundle.ProductKeys) {
        const Models::Product* product =
            FirstOf(user->Products, [&key](const Models::Product& p) { return p.IsReleased() && p.ProductKey() == key; });
        if (!product) continue;
        if ((product->Category() == Models::ProductCategory::MUSIC_PACK) == musicPacks) products.push_back(*product);
    }
    return products;
}

}  // namespace

// Works back from the reduced price: 80 at 20 percent off is 80 * 100 / 80 = 100. The ratio has to
// stay below 100, because at 100 the divisor is zero.
float ProductHelper::GetBeforeDiscountPrice(float finalPrice, int32_t ratio) {
    return finalPrice * 100.0f / static_cast<float>(100 - ratio);
}

bool ProductHelper::IsReleased(const Models::Product& product) { return product.IsReleased(); }

bool ProductHelper::IsRequirdItemUnlock(const Models::Product& product) { return Models::RecordQueries::IsRequirdItemUnlock(product); }

bool ProductHelper::IsProductPurchased(const Models::Product& product) { return Models::RecordQueries::IsProductPurchased(product); }

int32_t ProductHelper::GetUserProductPurchaseCount(const Models::Product& product) {
    // The count travels in 64 bits and is read as 32, wrapping as the server's numbers never need.
    return static_cast<int32_t>(Models::RecordQueries::GetUserProductPurchaseCount(product));
}

int64_t ProductHelper::GetProductCommonPrice(const Models::Product& product) { return product.GetFinalPrice(); }

bool ProductHelper::IsVovireSaleProduct(const Models::Product& product) {
    return product.Category() == Models::ProductCategory::MUSIC_PACK || product.Category() == Models::ProductCategory::SINGLE_TRACK;
}

bool ProductHelper::IsMoneyTypeAdvertisment(const Models::Product& product) {
    return product.MoneyType() == Models::UserItem::ADVERTISMENT;
}

// The product plays no part in the choice; each one gets the same advert type.
RewardedAdType ProductHelper::GetRewardAdTypeFromProduct(const Models::Product&) { return RewardedAdType::ADPLAY; }

// Finds the smallest and largest amount a random product can give: entries of 5, 20 and 10 yield 5
// and 20. Both stay 0 without a user, a percentage list or an entry for the product.
void ProductHelper::ProductRandomMinMax(const Models::Product& product, int32_t& min, int32_t& max) {
    min = 0;
    max = 0;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->RandomProductPercentages) return;
    bool first = true;
    for (const Models::RandomProductPercentage& entry : *user->RandomProductPercentages) {
        if (entry.ProductID != product.ProductID()) continue;
        // The first match sets both ends. Comparing it with the initial 0 instead would hold the
        // minimum at 0 for positive amounts.
        if (first) {
            min = max = entry.Amount;
            first = false;
            continue;
        }
        min = std::min(min, entry.Amount);
        max = std::max(max, entry.Amount);
    }
}

// The step before BuyProduct that checks the held balance and asks for consent. Without a user it
// takes the same path as a balance that is too small. The check uses the amounts known here, so
// the request can still fail afterwards.
engine::Task<void> ProductHelper::TryBuyProductAsync(Models::Product curProduct, int32_t amount,
                                                     std::function<void(bool)> actionPurchased) {
    const std::shared_ptr<User> user = Global::User();
    const int64_t total = PriceOfAmount(curProduct, amount);
    // A balance equal to the total is enough; the callback hears "no" before the prompt shows.
    if (!user || user->GetItemAmount(curProduct.MoneyType()) < total) {
        if (actionPurchased) actionPurchased(false);
        auto notEnough = ShowPopupNotEnoughMoney(curProduct.MoneyType());
        co_await notEnough;
        co_return;
    }
    // The question names the same total that the balance was checked against: three at 300 need
    // 900 and show 900.
    auto ask = AskYesNo(ConfirmationText(curProduct, total));
    const bool yes = co_await ask;
    if (!yes) {
        if (actionPurchased) actionPurchased(false);
        co_return;
    }
    auto buy = BuyProduct(std::move(curProduct), amount, std::move(actionPurchased));
    co_await buy;
}

// Sends the purchase without a balance check or a question of its own, so a caller that needs
// those goes through TryBuyProductAsync. The parameters are taken by value because they are used
// after several waits.
engine::Task<void> ProductHelper::BuyProduct(Models::Product product, int32_t amount, std::function<void(bool)> actionPurchased) {
    using VodiVoza::UI::SceneManager;
    const std::shared_ptr<User> user = Global::User();
    if (!user) {
        if (actionPurchased) actionPurchased(false);
        co_return;
    }
    // Each path from here has to switch loading off again, and does so before its popup is shown.
    // On success it stays on while the products are read again.
    SceneManager::SetLoading(true, UI::LoadingType::BASIC);
    Api::ApiBuyProduct request(product.ProductID(), user->Token, amount, Api::ApiBuyProduct::NoSelection);
    co_await request.Send();
    // No response at all and a response that reports failure are handled alike; in the first case
    // the pointer passed on below is null.
    if (!request.Response || !request.Response->IsSucceed) {
        SceneManager::SetLoading(false, UI::LoadingType::BASIC);
        // The server may have sold it all the same: the balance and the purchase counts are read again
        // before the player can buy again.
        auto told = ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::PRODUCTS);
        co_await told;
        // Called after the wait above, so a listener that redraws its balance or limit does so
        // once the failure handling is done.
        if (actionPurchased) actionPurchased(false);
        co_return;
    }
    // The unit price, as the event counts it.
    AmplitudeManager::Send(AmplitudeEventPurchaseEvent(product.ProductName(), std::to_string(static_cast<int32_t>(product.Category())),
                                                       product.MoneyType(), product.GetFinalPrice()));
    // Awaited before the rewards and the callback, so that a view refreshed by either reads the
    // updated products.
    auto reread = user->UpdateUserProducts();
    co_await reread;
    SceneManager::SetLoading(false, UI::LoadingType::BASIC);
    auto reward = ItemHelper::ShowPopupProductReward(product, amount);
    co_await reward;
    // A random product shows a second popup with the items drawn by the server, after the one for
    // the product itself. The list is moved out of the request, which is not used again.
    if (product.IsRandomProduct()) {
        auto drawn = ShowPopupRewardFromUpdatedItems(std::move(request.RandomRewardItems));
        co_await drawn;
    }
    // Comes last, so the caller's refresh waits until the reward popups have been awaited.
    if (actionPurchased) actionPurchased(true);
}

engine::Task<void> ProductHelper::ShowPopupRewardFromUpdatedItems(std::vector<Models::RewardItem> rewardItemList) {
    auto popup = UI::PopupManager::ShowPopupAsync<UI::PopupReward3>(UI::PopupReward3Args(std::move(rewardItemList)), true,
                                                                    IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

// Matches the whole key. Fragments, hard fragments and dark matter lead to the shop's currency
// tab, and the astral melody to its own refill popup. Any other key, such as "energy.green", ends
// in a plain alert with the item's name, which is empty if the catalogue lacks it.
engine::Task<void> ProductHelper::ShowPopupNotEnoughMoney(std::string itemKey) {
    if (itemKey == "fragment") {
        auto prompt = ShowPopupNotEnoughFragment();
        co_await prompt;
    } else if (itemKey == "fragment.hard") {
        auto prompt = ShowPopupNotEnoughFragmentHard();
        co_await prompt;
    } else if (itemKey == "darkmatter") {
        auto prompt = ShowPopupNotEnoughDarkmatter();
        co_await prompt;
    } else if (itemKey == Models::UserItem::VEZIRADOVOVA_STRING) {
        auto prompt = ShowPopupNotEnoughVeziradovova();
        co_await prompt;
    } else {
        auto prompt = ShowPopupNotEnoughETC(MoneyItemName(itemKey));
        co_await prompt;
    }
}

engine::Task<void> ProductHelper::ShowPopupNotEnoughFragment() {
    auto prompt = NotEnoughOfShopCurrency("popup.notenoughmoney.fragment", "none");
    co_await prompt;
}

// Differs from the plain fragment prompt only in its text; both open the currency tab with "none".
engine::Task<void> ProductHelper::ShowPopupNotEnoughFragmentHard() {
    auto prompt = NotEnoughOfShopCurrency("popup.notenoughmoney.fragment_hard", "none");
    co_await prompt;
}

// Its action takes effect only when a new shop is opened; a shop that is already open just
// switches tabs.
engine::Task<void> ProductHelper::ShowPopupNotEnoughDarkmatter() {
    auto prompt = NotEnoughOfShopCurrency("popup.notenoughmoney.darkmatter", std::string(ShopHelper::SHOP_ACTION_CURRENCY_DARKMATTER));
    co_await prompt;
}

engine::Task<void> ProductHelper::ShowPopupNotEnoughVeziradovova() {
    auto ask = AskYesNo(L::Get("popup.notenoughmoney.veziradovova"));
    const bool yes = co_await ask;
    if (!yes) co_return;
    auto refill = UI::PopupManager::ShowPopupAsync<UI::PopupBuyVeziraDovova>(UI::PopupBuyVeziraDovovaArgs(), true,
                                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await refill;
}

// Only informs the player; there is no question and no way on to a shop.
engine::Task<void> ProductHelper::ShowPopupNotEnoughETC(std::string itemName) {
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("popup.notenoughmoney.etc", itemName)), true,
                                                                  IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

// Picks the shop view for a product in three ways. A single track goes straight to the music tab
// with its id, without looking up a sub-type. Fragments and dark matter reuse a shop that is
// already open. Everything else shows the shop popup with the route worked out from the sub-type.
engine::Task<void> ProductHelper::ShowPopupShopFromProduct(Models::Product product) {
    using UI::PopupManager;
    using UI::PopupShopManager;
    using UI::PopupShopManagerArgs;
    if (product.Category() == Models::ProductCategory::SINGLE_TRACK) {
        auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(
            PopupShopManagerArgs(ShopTabType::MUSIC, std::string(ShopHelper::SHOP_ACTION_MUSIC_SINGLE), product.ProductID()), false,
            IndicatorFlags::DO_NOT_OVERRIDE);
        co_await shop;
        co_return;
    }
    const TabShopSubItemType subType = TabShopHelper::GetSubitemTypeFromProductID(product.ProductID());
    ShopRoute route = GetShopRouteFromTabSubItemType(subType, product.ProductID());
    // Only the route's action is passed on here. Its other two values would add nothing, since for
    // these sub-types they are the currency tab and 0, which OpenCurrencyShop uses anyway.
    if (subType == TabShopSubItemType::FRAGMENT || subType == TabShopSubItemType::DARKMATTER) {
        auto shop = OpenCurrencyShop(std::move(route.TargetAction));
        co_await shop;
        co_return;
    }
    auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(route.Tab, std::move(route.TargetAction), route.TargetProductID),
                                                               true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
}

// Currency sub-types carry 0 because their tab is opened at a section and not at a product, and
// dark matter shares the fragment section here. The others pass the id on: a bundle with id 42
// gives the music tab, the bundle action and 42. A sub-type not listed goes to the trade tab.
ProductHelper::ShopRoute ProductHelper::GetShopRouteFromTabSubItemType(TabShopSubItemType subType, int64_t productID) {
    switch (subType) {
        case TabShopSubItemType::ENERGY: return {ShopTabType::CURRENCY, std::string(ShopHelper::SHOP_ACTION_CURRENCY_ENERGY), 0};
        case TabShopSubItemType::FRAGMENT:
        case TabShopSubItemType::DARKMATTER: return {ShopTabType::CURRENCY, std::string(ShopHelper::SHOP_ACTION_CURRENCY_FRAGMENT), 0};
        case TabShopSubItemType::BUNDLE: return {ShopTabType::MUSIC, std::string(ShopHelper::SHOP_ACTION_MUSIC_BUNDLE), productID};
        case TabShopSubItemType::MUSICPACK: return {ShopTabType::MUSIC, std::string(ShopHelper::SHOP_ACTION_MUSIC_PACK), productID};
        default: return {ShopTabType::TRADE, "-", productID};
    }
}

// Offers the item that opens a track: the pack's item while a pack that is not of the single
// category is still locked, otherwise the track's own item if the track is locked. A track whose
// pack is not found is treated by its own lock alone.
engine::Task<void> ProductHelper::UnlockTrack(Models::Track track, std::function<void()> actionRefresh) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
    const Models::Item* item = nullptr;
    // Once this branch is taken the track's own item is not tried, so a locked pack without an
    // item key leaves nothing to offer.
    if (pack && pack->PackCategory != Models::PackCategory::SINGLE && !user->GetPackUnlock(pack->PackID))
        item = pack->PackItemKey ? user->ItemOfKey(*pack->PackItemKey) : nullptr;
    else if (!user->GetTrackUnlock(track.TrackID))
        item = user->ItemOfKey(track.TrackItemKey);
    // Reached when track and pack are already open or the item cannot be found. The task then ends
    // without a popup and without calling actionRefresh.
    if (!item) co_return;
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, std::move(actionRefresh));
    co_await obtain;
}

std::vector<Models::Product> ProductHelper::GetPackProductListFromProductBundle(const Models::ProductBundle& productBundle) {
    return BundleProducts(productBundle, true);
}

// Returns whatever is not a music pack, so despite the name a single track in the bundle is
// included too. Together with the pack list it covers all released products of the bundle.
std::vector<Models::Product> ProductHelper::GetCurrencyProductListFromProductBundle(const Models::ProductBundle& productBundle) {
    return BundleProducts(productBundle, false);
}

// Gives the latest closing time among released temporary gachas: with one closing on the 3rd and
// one on the 10th, the 10th. Without any, or without a user, it stays at the minimum date.
engine::DateTime ProductHelper::GetGachaLimitCloseTime() {
    engine::DateTime latest = engine::DateTime::MinValue;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Gachas) return latest;
    for (const Models::Gacha& gacha : *user->Gachas)
        if (gacha.IsReleased() && gacha.IsTemporary && gacha.CloseDate > latest) latest = gacha.CloseDate;
    return latest;
}

// In seconds, and not clamped: 90 seconds before closing it gives 90, and afterwards it turns
// negative. With no temporary gacha the minimum date makes it a very large negative number, so a
// test for more than zero covers both cases.
double ProductHelper::GetGachaLimitRemainTime() {
    return (GetGachaLimitCloseTime() - engine::Clock::UtcNow()).TotalSeconds();
}

}  // namespace Tonvale::Helper
