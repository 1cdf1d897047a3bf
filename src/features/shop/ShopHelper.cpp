/*
 * Works out which shop badges to show from the current User's products and bundles and from two
 * saved settings, and holds no state of its own. The tab checks run a per-product test over the
 * released products of one category; music tests look the key up in the saved list, currency tests
 * compare the purchase count with the limit. Broader checks join the narrower ones with "or", up
 * to the home scene's button. SaveShown and SaveEnergyShopTime write the settings that later turn
 * badges off.
 */
#include "features/shop/ShopHelper.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/shop/ProductHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// False for a missing user as well as for a guest, so callers may use the pointer once this
// returns true.
bool IsMember(const std::shared_ptr<User>& user) { return user && !user->IsGuest; }

// The matcher runs last, after the release and category tests, because the music matcher reads and
// parses the saved list again for each product it is given. Guests are not filtered out here;
// callers that want members only test that first.
bool AnyReleasedProduct(Models::ProductCategory category, bool (*matches)(const Models::Product&)) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Products) return false;
    return std::any_of(user->Products->begin(), user->Products->end(), [category, matches](const Models::Product& product) {
        return product.IsReleased() && product.Category() == category && matches(product);
    });
}

bool IsAdvertProductWithPurchasesLeft(const Models::Product& product) {
    return product.MoneyType() == Models::UserItem::ADVERTISMENT && ShopHelper::IsNeedShowCurrencyShopProductAlarm(product);
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::vector<std::string> ShopHelper::ShownKeys() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return {};
    const std::optional<std::string> text = UserConfigs::GetData(UserConfigs::ShopProductShown, std::to_string(user->ID));
    if (!text) return {};
    // With exceptions turned off, malformed text yields a discarded value instead of throwing, and
    // that value fails the array test below like any other non-list.
    const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    std::vector<std::string> keys;
    if (!list.is_array()) {
        engine::Logger::Warning("setting \"ShopProductShown\" holds no list for this account; reading it as empty");
        return keys;
    }
    // Entries that are not strings are dropped one by one, so a stray number does not cost the
    // player the rest of the list.
    for (const nlohmann::json& key : list)
        if (key.is_string()) keys.push_back(key.get<std::string>());
    return keys;
}

void ShopHelper::SaveShown(const std::string& key) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return;
    std::vector<std::string> shown = ShownKeys();
    // Skips both the duplicate entry and the write when the key is already known. Products and
    // bundles share this one list.
    if (Contains(shown, key)) return;
    shown.push_back(key);
    UserConfigs::SaveData(UserConfigs::ShopProductShown, std::to_string(user->ID), nlohmann::json(shown).dump());
}

bool ShopHelper::IsNeedShowMusicProductAlarm(const Models::Product& product) {
    if (product.IsPurchased()) return false;
    return !Contains(ShownKeys(), product.ProductKey());
}

bool ShopHelper::IsNeedShowPorductBundleAlarm(const Models::ProductBundle& productBundle) {
    if (productBundle.IsPurchased()) return false;
    return !Contains(ShownKeys(), productBundle.Key);
}

void ShopHelper::SaveMusicProductShown(const Models::Product& product) { SaveShown(product.ProductKey()); }

void ShopHelper::SaveProductBundleShown(const Models::ProductBundle& productBundle) { SaveShown(productBundle.Key); }

bool ShopHelper::IsNeedShowMusicBundleAlarm() {
    const std::shared_ptr<User> user = Global::User();
    if (!IsMember(user) || !user->ProductBundles) return false;
    return std::any_of(user->ProductBundles->begin(), user->ProductBundles->end(), [](const Models::ProductBundle& bundle) {
        return bundle.IsReleased() && IsNeedShowPorductBundleAlarm(bundle);
    });
}

bool ShopHelper::IsNeedShowMusicPackAlarm() {
    if (!IsMember(Global::User())) return false;
    return AnyReleasedProduct(Models::ProductCategory::MUSIC_PACK, &IsNeedShowMusicProductAlarm);
}

bool ShopHelper::IsNeedShowMusicSingleAlarm() {
    if (!IsMember(Global::User())) return false;
    return AnyReleasedProduct(Models::ProductCategory::SINGLE_TRACK, &IsNeedShowMusicProductAlarm);
}

bool ShopHelper::IsNeedShowMusicShopAlarm() {
    return IsNeedShowMusicBundleAlarm() || IsNeedShowMusicPackAlarm() || IsNeedShowMusicSingleAlarm();
}

bool ShopHelper::IsNeedShowCurrencyShopProductAlarm(const Models::Product& product) {
    // The comparison is strict: with a limit of 3, a count of 2 still shows the badge and a count
    // of 3 does not. A limit of 0 never shows it.
    return ProductHelper::GetUserProductPurchaseCount(product) < product.LimitCount();
}

bool ShopHelper::IsNeedShowCurrencyShopFragmentTabAlarm() {
    return AnyReleasedProduct(Models::ProductCategory::STAR_FRAGMENT, &IsAdvertProductWithPurchasesLeft);
}

bool ShopHelper::IsNeedShowCurrencyShopDarkmatterTabAlarm() {
    return AnyReleasedProduct(Models::ProductCategory::DARKMATTER_PACKAGE, &IsAdvertProductWithPurchasesLeft);
}

bool ShopHelper::IsNeedShowCurrencyShopAlarm() { return IsNeedShowCurrencyShopFragmentTabAlarm() || IsNeedShowCurrencyShopDarkmatterTabAlarm(); }

// A visit on Thursday stores tomorrow's day number N; on Friday the next Friday is N + 7, so N is
// smaller and the badge returns. A visit that Friday stores N + 7, which keeps it off through the
// following Thursday.
bool ShopHelper::IsNeedShowEnergyShopAlarm() { return UserConfigs::EnergyShopTime.Value() < GetNextFridayDays(); }

bool ShopHelper::IsNeedShowLobbyShopAlarm() {
    if (!IsMember(Global::User())) return false;
    return IsNeedShowMusicShopAlarm() || IsNeedShowCurrencyShopAlarm() || IsNeedShowEnergyShopAlarm() ||
           GachaHelper::IsNeedShowLobbyGachaAlarm();
}

int32_t ShopHelper::GetNextFridayDays() {
    engine::DateTime day = engine::Clock::UtcNow();
    // Steps forward before testing, so a Friday gives the Friday a week later and not itself; the
    // weekly return of the energy badge depends on this.
    do {
        day = day.AddDays(1);
    } while (day.DayOfWeek() != engine::DayOfWeek::Friday);
    return day.DayNumber();
}

void ShopHelper::SaveEnergyShopTime() { UserConfigs::EnergyShopTime.SetValue(GetNextFridayDays()); }

bool ShopHelper::IsProductBundleAllPurchased() {
    const std::shared_ptr<User> user = Global::User();
    // Without a user or a bundle list nothing is left to buy, so the answer is true, as it is for
    // an empty list.
    if (!user || !user->ProductBundles) return true;
    return std::none_of(user->ProductBundles->begin(), user->ProductBundles->end(),
                        [](const Models::ProductBundle& bundle) { return bundle.IsReleased() && !bundle.IsPurchased(); });
}

bool ShopHelper::IsShowBundlePopup() {
    const std::shared_ptr<User> user = Global::User();
    if (!IsMember(user)) return false;
    const auto bundleOf = [&user](std::string_view key) {
        return FirstOf(user->ProductBundles, [key](const Models::ProductBundle& bundle) { return bundle.Key == key; });
    };
    const Models::ProductBundle* first = bundleOf(PRODUCT_BUNDLE_BEGINNER_1);
    if (!first) return false;
    if (!first->IsPurchased()) return true;
    const Models::ProductBundle* second = bundleOf(PRODUCT_BUNDLE_BEGINNER_2);
    // Reached only once the first bundle is bought; a second bundle that cannot be found counts as
    // nothing to offer.
    return second && !second->IsPurchased();
}

}  // namespace Tonvale::Helper
