/*
 * Checks the shop's rules without opening any popup: prices, purchase counts, bought state, the
 * routes between sub-tabs, and the badges that call the player to the shop. Most tests build a
 * small catalogue with PlayerWith, which makes it the global user's, and then ask the static
 * helpers, which read that user. Tables of cases run through one body, and a trace names the case
 * that failed. The badge tests also depend on saved settings and on the engine clock, so the order
 * of saving, moving the clock and asking matters there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/TabShopHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/ProductGroup.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

using Tonvale::Helper::ProductHelper;
using Tonvale::Helper::ShopHelper;

TEST(ProductHelper, TheUndiscountedPriceOfADiscountedOne) {
    struct Case {
        float finalPrice;
        int ratio;
        float before;
    };
    const Case cases[] = {{80.0f, 20, 100.0f}, {9.99f, 0, 9.99f}, {4.5f, 50, 9.0f}, {0.0f, 30, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ProductHelper::GetBeforeDiscountPrice(c.finalPrice, c.ratio), c.before) << c.ratio;
}

namespace {

using Tonvale::ShopTabType;
using Tonvale::TabShopSubItemType;

// Replaces the global user with a fresh one that holds the given products and purchase records.
// The returned pointer is the same object, so a test can still add groups or bundles, or turn it
// into a guest, and the helpers will see the change.
std::shared_ptr<Tonvale::User> PlayerWith(const nlohmann::json& products, const char* userProducts = "[]", bool member = false) {
    auto user = std::make_shared<Tonvale::User>();
    user->ID = 5;
    user->Products = tests::nodes::Records<Tonvale::Models::Product>(products.dump().c_str(), tests::nodes::Product);
    user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(userProducts, tests::nodes::UserProduct);
    // An empty list stands for a player without a membership; a member gets one record with an
    // expiry date far ahead.
    user->UserMembershipRecords = std::make_shared<std::vector<Tonvale::Models::UserMembershipRecord>>();
    if (member)
        user->UserMembershipRecords = tests::nodes::Records<Tonvale::Models::UserMembershipRecord>(
            nlohmann::json::array({tests::nodes::UserMembership({{"membershipType", 1}, {"expireDate", "2999-01-01T00:00:00Z"}})}).dump().c_str());
    Tonvale::Global::SetUser(user);
    return user;
}

}  // namespace

// A cosmic member pays a tenth of the price less for music, cut toward zero; other products and other
// players pay the discounted price.
TEST(ProductHelper, TheFinalPriceTakesTheMembershipSaleOnMusicOnly) {
    struct Case {
        int category;
        int64_t price;
        int64_t discounted;
        bool member;
        int64_t finalPrice;
    };
    // The tenth is taken from the list price and subtracted from the discounted one. For 155 it is
    // 15.5, cut to 15, leaving 140; for 199 discounted to 150 it is 19, leaving 131. A price of 9
    // gives a tenth of 0 and stays 9. For 100 discounted to 5 the result would be -5 and is held
    // at 0.
    const Case cases[] = {{1, 155, 155, true, 140},  {1, 199, 150, true, 131}, {51, 199, 150, true, 131}, {1, 199, 150, false, 150},
                          {0, 199, 150, true, 150},  {5, 155, 155, true, 155}, {1, 9, 9, true, 9},       {1, 100, 5, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.price << "/" << c.discounted << (c.member ? " member" : ""));
        PlayerWith(nlohmann::json::array({{{"pk", 1}, {"category", c.category}, {"price", c.price}, {"discountedPrice", c.discounted}}}), "[]",
                   c.member);
        // Refers into the global user's list, so it is valid only until the next PlayerWith call
        // replaces that user.
        const auto& product = Tonvale::Global::User()->Products->front();
        EXPECT_EQ(ProductHelper::GetProductCommonPrice(product), c.finalPrice);
        EXPECT_EQ(product.GetFinalPrice(), c.finalPrice);
        // Depends on the category alone; a player who is not a member gets the same answer.
        EXPECT_EQ(ProductHelper::IsVovireSaleProduct(product), c.category == 1 || c.category == 51);
    }
}

TEST(ProductHelper, PurchaseCountsFollowTheRefreshPeriod) {
    struct Case {
        const char* period;
        int32_t count;
    };
    // The record has 5 purchases in total and 2 in the current period. "permanent" reads the
    // total, while the other periods, the empty one included, read the periodic count.
    const Case cases[] = {{"weekly", 2}, {"daily", 2}, {"monthly", 2}, {"", 2}, {"permanent", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        PlayerWith(nlohmann::json::array({{{"pk", 1}, {"refreshPeriod", c.period}, {"limitCount", 5}}}),
                   R"([{"ProductPk": 1, "buyCount": 5, "periodicBuyCount": 2}])");
        EXPECT_EQ(ProductHelper::GetUserProductPurchaseCount(Tonvale::Global::User()->Products->front()), c.count);
    }
    // Without a purchase record the count is 0.
    PlayerWith(nlohmann::json::array({{{"pk", 1}, {"refreshPeriod", "permanent"}}}));
    EXPECT_EQ(ProductHelper::GetUserProductPurchaseCount(Tonvale::Global::User()->Products->front()), 0);
}

TEST(ProductHelper, WhatCountsAsBought) {
    struct Case {
        const char* name;
        nlohmann::json product;
        const char* userProducts;
        bool bought;
    };
    // The limit decides for the limited-time products: 2 of 2 is bought, no record is not. The
    // consumable and the fragment product stay available with 9 purchases against a limit of 1. A
    // non-consumable goes by its required items, and having none does not make it bought.
    const Case cases[] = {
        {"limited time without a record", {{"state", 3}, {"limitCount", 1}}, "[]", false},
        {"limited time at its limit", {{"state", 3}, {"limitCount", 2}}, R"([{"ProductPk": 1, "buyCount": 2}])", true},
        {"consumable", {{"state", 2}, {"limitCount", 1}}, R"([{"ProductPk": 1, "buyCount": 9}])", false},
        {"fragments", {{"category", 0}, {"state", 3}, {"limitCount", 1}}, R"([{"ProductPk": 1, "buyCount": 9}])", false},
        {"non-consumable without required items", {{"state", 1}}, "[]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const, so the pk is added to a copy. It has to be 1 to match the ProductPk
        // in the purchase records.
        nlohmann::json product = c.product;
        product["pk"] = 1;
        PlayerWith(nlohmann::json::array({product}), c.userProducts);
        EXPECT_EQ(ProductHelper::IsProductPurchased(Tonvale::Global::User()->Products->front()), c.bought);
    }
}

TEST(ProductHelper, TheShopRouteOfEachSubTab) {
    struct Case {
        TabShopSubItemType sub;
        ShopTabType tab;
        const char* action;
        int64_t product;
    };
    // The currency routes drop the product id that is passed in and return 0, and dark matter
    // shares the fragment action. The music and trade routes hand on the 42, trade with "-" as its
    // action.
    const Case cases[] = {
        {TabShopSubItemType::ENERGY, ShopTabType::CURRENCY, "currency_energy", 0},
        {TabShopSubItemType::FRAGMENT, ShopTabType::CURRENCY, "currency_fragment", 0},
        {TabShopSubItemType::DARKMATTER, ShopTabType::CURRENCY, "currency_fragment", 0},
        {TabShopSubItemType::BUNDLE, ShopTabType::MUSIC, "music_bundle", 42},
        {TabShopSubItemType::MUSICPACK, ShopTabType::MUSIC, "music_pack", 42},
        {TabShopSubItemType::STARDUST_CHARACTERSKIN, ShopTabType::TRADE, "-", 42},
        {TabShopSubItemType::GACHA_LIMIT_TITLE, ShopTabType::TRADE, "-", 42},
        {TabShopSubItemType::PIECE_CHARACTERSKIN, ShopTabType::TRADE, "-", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sub));
        const auto route = ProductHelper::GetShopRouteFromTabSubItemType(c.sub, 42);
        EXPECT_EQ(route.Tab, c.tab);
        EXPECT_EQ(route.TargetAction, c.action);
        EXPECT_EQ(route.TargetProductID, c.product);
    }
}

// The sub-tab that sells a product by its category and whether its group is time-limited.
TEST(ProductHelper, TheSubTabThatSellsAProduct) {
    struct Case {
        int category;
        bool limited;
        TabShopSubItemType sub;
    };
    // Category 17 appears twice to show that the time limit of the group changes the sub-tab for
    // the same category.
    const Case cases[] = {{0, false, TabShopSubItemType::FRAGMENT},    {5, false, TabShopSubItemType::DARKMATTER},
                          {3, false, TabShopSubItemType::BUNDLE},      {1, false, TabShopSubItemType::MUSICPACK},
                          {4, true, TabShopSubItemType::GACHA_LIMIT_STARDUST}, {17, false, TabShopSubItemType::PIECE_CHARACTERSKIN},
                          {17, true, TabShopSubItemType::GACHA_LIMIT_TITLE},   {900, false, TabShopSubItemType::GLIMPSE_OF_STAR_ETC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        auto user = PlayerWith(nlohmann::json::array({{{"pk", 3}, {"category", c.category}, {"ProductGroupPk", 6}}}));
        // Product 3 finds its time limit through group 6. The wide span of dates keeps the group
        // open whenever the test runs.
        user->ProductGroups = tests::nodes::Records<Tonvale::Models::ProductGroup>(
            (std::string(R"([{"pk": 6, "key": "group", "isTimeLimited": )") + (c.limited ? "true" : "false") +
             R"(, "openDate": "2024-01-01T00:00:00Z", "closeDate": "2999-01-01T00:00:00Z"}])")
                .c_str());
        EXPECT_EQ(Tonvale::Helper::TabShopHelper::GetSubitemTypeFromProductID(3), c.sub);
    }
    // No product 99 exists, and the answer is a fixed fallback sub-tab.
    EXPECT_EQ(Tonvale::Helper::TabShopHelper::GetSubitemTypeFromProductID(99), TabShopSubItemType::PIECE_CHARACTERSKIN);
    EXPECT_EQ(Tonvale::Helper::TabShopHelper::GetTabTypeFromTabSubItemType(TabShopSubItemType::GACHA_LIMIT_STARDUST),
              Tonvale::TabShopType::GACHA_LIMIT_STARDUST_IDOL2);
    EXPECT_EQ(Tonvale::Helper::TabShopHelper::GetTabTypeFromTabSubItemType(TabShopSubItemType::GLIMPSE_OF_CHARACTER_PEICE),
              Tonvale::TabShopType::PIECE);
}

// The energy badge: off after a visit until the next Friday (UTC) begins.
TEST(ShopHelper, AVisitOnAThursdayKeepsTheEnergyBadgeOffUntilFriday) {
    auto user = PlayerWith(nlohmann::json::array());
    // 6 June 2024 is a Thursday, and one hour is left before the Friday that brings the badge
    // back. Fixing the clock makes the result independent of the day of the run.
    engine::Clock::SetFixed(engine::DateTime(2024, 6, 6, 23, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_TRUE(ShopHelper::IsNeedShowEnergyShopAlarm());
    ShopHelper::SaveEnergyShopTime();
    EXPECT_EQ(Tonvale::UserConfigs::EnergyShopTime.Value(), 739043);
    EXPECT_FALSE(ShopHelper::IsNeedShowEnergyShopAlarm());
    // The first moment of Friday is enough; the badge does not wait for a full day after the
    // visit.
    engine::Clock::SetFixed(engine::DateTime(2024, 6, 7, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_TRUE(ShopHelper::IsNeedShowEnergyShopAlarm());
    // A visit on a Friday lasts until the next one.
    ShopHelper::SaveEnergyShopTime();
    // Seven more than the value saved on Thursday: a visit on the Friday itself counts toward the
    // following Friday, not the current one.
    EXPECT_EQ(Tonvale::UserConfigs::EnergyShopTime.Value(), 739050);
    // The last second of the Thursday before that Friday, so the badge must still be off.
    engine::Clock::SetFixed(engine::DateTime(2024, 6, 13, 23, 59, 59, engine::DateTimeKind::Utc));
    EXPECT_FALSE(ShopHelper::IsNeedShowEnergyShopAlarm());
    // A guest never sees the home badge, whatever the energy rule says.
    user->IsGuest = true;
    engine::Clock::SetFixed(engine::DateTime(2024, 6, 14, 0, 0, 0, engine::DateTimeKind::Utc));
    // The new Friday has begun, so the energy rule says yes, and the home badge stays off for the
    // guest all the same.
    EXPECT_TRUE(ShopHelper::IsNeedShowEnergyShopAlarm());
    EXPECT_FALSE(ShopHelper::IsNeedShowLobbyShopAlarm());
    // The clock is shared by the whole process, so the fixed time must not carry over into later
    // tests.
    engine::Clock::Reset();
}

// A music product keeps its badge until looked at or bought; a second look does not grow the list.
TEST(ShopHelper, AMusicPackKeepsItsBadgeUntilLookedAt) {
    PlayerWith(nlohmann::json::array({{{"pk", 1}, {"key", "product.pack"}, {"category", 1}, {"state", 1}}}));
    const auto& pack = Tonvale::Global::User()->Products->front();
    // One unseen pack lights the badges from the product up to the home scene, through the pack
    // tab and the music shop.
    EXPECT_TRUE(ShopHelper::IsNeedShowMusicProductAlarm(pack));
    EXPECT_TRUE(ShopHelper::IsNeedShowMusicPackAlarm());
    EXPECT_TRUE(ShopHelper::IsNeedShowMusicShopAlarm());
    EXPECT_TRUE(ShopHelper::IsNeedShowLobbyShopAlarm());
    ShopHelper::SaveMusicProductShown(pack);
    ShopHelper::SaveMusicProductShown(pack);
    // Compares the whole list, so a key saved twice or left over from elsewhere would fail here.
    EXPECT_EQ(ShopHelper::ShownKeys(), std::vector<std::string>{"product.pack"});
    EXPECT_FALSE(ShopHelper::IsNeedShowMusicPackAlarm());
    EXPECT_FALSE(ShopHelper::IsNeedShowMusicShopAlarm());
}

// An advert fragment product shows the fragment tab's badge while purchases remain in its period.
TEST(ShopHelper, AnAdvertFragmentProductShowsItsBadgeWhilePurchasesRemain) {
    const nlohmann::json products = nlohmann::json::array(
        {{{"pk", 1}, {"category", 0}, {"state", 2}, {"moneyType", "advertisement"}, {"refreshPeriod", "daily"}, {"limitCount", 3}}});
    // The daily count of 3 has reached the limit of 3. The total of 7 is above the limit in both
    // cases and has no effect; with a daily count of 2 the badge returns.
    PlayerWith(products, R"([{"ProductPk": 1, "buyCount": 7, "periodicBuyCount": 3}])");
    EXPECT_FALSE(ShopHelper::IsNeedShowCurrencyShopFragmentTabAlarm());
    PlayerWith(products, R"([{"ProductPk": 1, "buyCount": 7, "periodicBuyCount": 2}])");
    EXPECT_TRUE(ShopHelper::IsNeedShowCurrencyShopFragmentTabAlarm());
    EXPECT_TRUE(ShopHelper::IsNeedShowCurrencyShopAlarm());
    // The dark matter tab has its own rule and is not lit by a fragment product.
    EXPECT_FALSE(ShopHelper::IsNeedShowCurrencyShopDarkmatterTabAlarm());
}

TEST(ShopHelper, TheBeginnerBundlesDecideTheHomeSceneBundleOffer) {
    struct Case {
        const char* name;
        const char* bundles;
        bool offer;
    };
    // A bundle naming a product that is not in the catalogue is not bought; one naming none is.
    const Case cases[] = {
        {"no beginner bundle", "[]", false},
        {"bundle 1 to buy", R"([{"key": "productbundle.beginner1", "productKeys": ["missing"]}])", true},
        {"bundle 1 bought, no bundle 2", R"([{"key": "productbundle.beginner1", "productKeys": []}])", false},
        {"bundle 1 bought, bundle 2 to buy",
         R"([{"key": "productbundle.beginner1", "productKeys": []}, {"key": "productbundle.beginner2", "productKeys": ["missing"]}])", true},
    };
    // Bundle 2 comes into play only after bundle 1 has been bought; while bundle 1 can still be
    // bought, it makes the offer by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = PlayerWith(nlohmann::json::array());
        nlohmann::json bundles = nlohmann::json::parse(c.bundles);
        // Adds the fields that are the same for the bundles of the table. Both get pk 1, so they
        // are told apart by their key.
        for (auto& bundle : bundles)
            bundle.update({{"pk", 1}, {"order", 0}, {"moneyType", "fragment"}, {"discountPercentage", 0}, {"state", 1}, {"cashBundleStoreKeys", nlohmann::json::array()}});
        user->ProductBundles = tests::nodes::Records<Tonvale::Models::ProductBundle>(bundles.dump().c_str());
        EXPECT_EQ(ShopHelper::IsShowBundlePopup(), c.offer);
        // The same user object is turned into a guest, and the offer goes away whatever the
        // bundles say.
        user->IsGuest = true;
        EXPECT_FALSE(ShopHelper::IsShowBundlePopup());
    }
}
