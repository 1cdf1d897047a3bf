/*
 * Checks the shop's records: what a product reads from its node, the amounts and prices it works
 * out, and when it, a bundle or a group counts as purchased or released. Product and bundle nodes
 * are built with valid defaults and changed key by key, then turned into records. Prices and
 * purchase states also depend on the signed-in user's memberships, held items, purchases and
 * catalogue, which the tests replace between checks. A bundle names its products by key and finds
 * them through the user.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "models/RecordFixtures.h"
#include "models/account/RecordQueries.h"
#include "models/gacha/RandomBoxPercentage.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/ProductGroup.h"
#include "models/shop/ProductPack.h"
#include "models/shop/RandomProductPercentage.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;

const engine::DateTime Now(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

Json Line(const std::string& key, int64_t value) { return {{"key", key}, {"value", value}}; }

// A product node with every required key; `changes` overrides or adds keys.
Json ProductNode(int64_t pk, const std::string& key, ProductCategory category, Json changes = Json::object()) {
    Json node = {{"pk", pk},
                 {"key", key},
                 {"price", 100},
                 {"discountedPrice", 100},
                 {"category", static_cast<int32_t>(category)},
                 {"state", 1},
                 {"moneyType", "fragment"},
                 {"ProductGroupPk", 2},
                 {"order", 0},
                 {"items", Json::array()},
                 {"bonus", Json::array()}};
    // Existing keys are overwritten and new ones added, but nothing can be removed this way; tests
    // for a missing key erase it from the finished node.
    node.update(changes);
    return node;
}

Json Membership(int32_t type, const char* expireDate) {
    return {{"pk", 1}, {"membershipType", type}, {"startDate", "2024-01-01T00:00:00Z"}, {"expireDate", expireDate}, {"remainingTime", 60.0}};
}

TEST(Product, ReadsItsKeysWithDefaults) {
    // A null list for requiredItems or items reads as empty. Keys the node leaves out, such as
    // refreshPeriod and limitCount, take an empty text or 0.
    const Product product = Build<Product>(ProductNode(4, "fragment.pack", ProductCategory::ETC,
                                                       {{"requiredItems", nullptr}, {"items", nullptr}, {"bonus", {Line("fragment", 5)}}}));
    EXPECT_EQ(product.ProductID(), 4);
    EXPECT_EQ(product.ProductKey(), "fragment.pack");
    EXPECT_EQ(product.ProductGroupID, 2);
    EXPECT_EQ(product.MoneyType(), "fragment");
    EXPECT_EQ(product.RefreshPeriod(), "");
    EXPECT_EQ(product.LimitCount(), 0);
    EXPECT_EQ(product.EventBannerPkOrZero(), 0);
    EXPECT_TRUE(product.RequiredItems().empty());
    EXPECT_TRUE(product.ProductItems().empty());
    ASSERT_EQ(product.Bonuses().size(), 1u);
    EXPECT_EQ(product.Bonus(), 0);  // only the fragment categories take a bonus
    EXPECT_FALSE(product.PackItemKey().has_value());
    EXPECT_EQ(product.ProductName(), RecordQueries::Localized("product.name.fragment.pack"));
    EXPECT_EQ(product.ProductDescription(), RecordQueries::Localized("product.description.fragment.pack"));

    // Null and absent are different: items may be null but has to be there, while limitCount may
    // be absent but must not be null.
    Json withoutItems = ProductNode(4, "a", ProductCategory::ETC);
    withoutItems.erase("items");
    EXPECT_THROW(Build<Product>(withoutItems), RecordReadError);
    EXPECT_THROW(Build<Product>(ProductNode(4, "a", ProductCategory::ETC, {{"limitCount", nullptr}})), RecordReadError);
}

TEST(Product, DerivedAmountBonusAndPackKeyByCategory) {
    // The track line comes first with 9 so that a rule that simply takes the first line would be
    // noticed, and the two pack lines have different values to tell the first from the last.
    const Json items = {Line("track.1", 9), Line("pack.first", 1), Line("pack.second", 3)};
    struct Case {
        ProductCategory category;
        Json items;
        Json bonus;
        int64_t amount;
        int64_t bonusValue;
        std::optional<std::string> packItemKey;
    };
    // A music pack takes the last of the pack lines, so amount 3 and pack.second; the two package
    // categories take the first, 1 and pack.first. Without a pack line the amount is 0 and there
    // is no key. The fragment, dark matter and icon rows take the value of their item line, 50 for
    // dark matter although a second line follows, and a single track has amount 0 and ignores its
    // bonus of 5.
    const Case cases[] = {
        {ProductCategory::MUSIC_PACK, items, Json::array(), 3, 0, "pack.second"},
        {ProductCategory::PACKAGE, items, Json::array(), 1, 0, "pack.first"},
        {ProductCategory::DARK_PACKAGE, items, Json::array(), 1, 0, "pack.first"},
        {ProductCategory::MUSIC_PACK, Json{Line("track.1", 9)}, Json::array(), 0, 0, std::nullopt},
        {ProductCategory::STAR_FRAGMENT, Json{Line("fragment", 500)}, Json::array(), 500, 0, std::nullopt},
        {ProductCategory::DARKMATTER_PACKAGE, Json{Line("darkmatter", 50), Line("x", 1)}, Json{Line("darkmatter", 5)}, 50, 5,
         std::nullopt},
        {ProductCategory::STAR_FRAGMENT, Json::array(), Json::array(), 0, 0, std::nullopt},
        {ProductCategory::HALLOWEEN_ICON, Json{Line("icon.pumpkin", 1)}, Json::array(), 1, 0, std::nullopt},
        {ProductCategory::SINGLE_TRACK, items, Json{Line("fragment", 5)}, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.category));
        const Product product = Build<Product>(ProductNode(1, "p", c.category, {{"items", c.items}, {"bonus", c.bonus}}));
        EXPECT_EQ(product.Amount(), c.amount);
        EXPECT_EQ(product.Bonus(), c.bonusValue);
        EXPECT_EQ(product.PackItemKey(), c.packItemKey);
    }
    // ProductNode leaves items empty here. For these categories that fails the record, whereas a
    // star fragment without items reads with amount 0.
    for (const ProductCategory category : {ProductCategory::NOTE_SKIN, ProductCategory::WINTER_DECO, ProductCategory::HALLOWEEN_BACKGROUND}) {
        SCOPED_TRACE(static_cast<int32_t>(category));
        EXPECT_THROW(Build<Product>(ProductNode(1, "p", category)), RecordReadError);
    }
}

TEST(Product, DiscountRatioInWholePercent) {
    struct Case {
        int64_t price;
        int64_t discounted;
        int32_t ratio;
        bool isDiscount;
    };
    // (300 - 225) x 100 / 300 is 25. For 8 to 7 the exact 12.5 is shown as 12, and a price of 0
    // gives ratio 0 instead of a division by zero.
    const Case cases[] = {{300, 225, 25, true}, {8, 7, 12, true}, {200, 50, 75, true}, {100, 100, 0, false}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " -> " + std::to_string(c.discounted));
        const Product product =
            Build<Product>(ProductNode(1, "p", ProductCategory::ETC, {{"price", c.price}, {"discountedPrice", c.discounted}}));
        EXPECT_EQ(product.DiscountRatio(), c.ratio);
        EXPECT_EQ(product.IsDiscount(), c.isDiscount);
    }
}

// A price at the 64-bit ends showed a discount of 200 % and a price below 0.
TEST(Product, APriceBelowZeroFailsTheRecord) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // The failed path names the price that is below zero. The first pair would also overflow, as
    // max - min does not fit in 64 bits.
    const std::pair<Json, const char*> cases[] = {{{{"price", max}, {"discountedPrice", min}}, "discountedPrice"},
                                                  {{{"price", min}, {"discountedPrice", 0}}, "price"},
                                                  {{{"price", 100}, {"discountedPrice", -1}}, "discountedPrice"}};
    for (const auto& [prices, failed] : cases) {
        SCOPED_TRACE(prices.dump());
        EXPECT_EQ(Testing::FailedPath<Product>(ProductNode(1, "p", ProductCategory::ETC, prices)), failed);
    }
    // The largest price is still valid. Its reduction times 100 would pass 64 bits, so the ratio
    // has to be worked out without that overflow.
    const Product extreme = Build<Product>(ProductNode(1, "p", ProductCategory::ETC, {{"price", max}, {"discountedPrice", 0}}));
    EXPECT_EQ(extreme.DiscountRatio(), 100);
    EXPECT_EQ(extreme.GetFinalPrice(), 0);
}

TEST(Product, CosmicMembershipTakesAShareOffMusicPacksAndSingleTracks) {
    engine::Clock::SetFixed(Now);
    const Json track = ProductNode(1, "p", ProductCategory::SINGLE_TRACK, {{"price", 100}, {"discountedPrice", 80}});
    const Json pack = ProductNode(1, "p", ProductCategory::MUSIC_PACK, {{"price", 300}, {"discountedPrice", 300}});
    const Json fragment = ProductNode(1, "p", ProductCategory::STAR_FRAGMENT, {{"price", 100}, {"discountedPrice", 80}});
    EXPECT_EQ(Build<Product>(track).GetFinalPrice(), 80);  // no user

    const auto user = Testing::SignIn();
    user->UserMembershipRecords = Testing::CollectionOf<UserMembershipRecord>({Build<UserMembershipRecord>(Membership(1, "2024-07-01T00:00:00Z"))});
    // The share is a tenth of the full price and comes off the discounted one: 80 - 10 = 70, where
    // a tenth of 80 would give 72. The pack goes from 300 to 270, and a star fragment gets no
    // share.
    EXPECT_EQ(Build<Product>(track).GetFinalPrice(), 70);
    EXPECT_EQ(Build<Product>(pack).GetFinalPrice(), 270);
    EXPECT_EQ(Build<Product>(fragment).GetFinalPrice(), 80);
    // A share past the discounted price makes it free, never a price below 0.
    const Json almostFree = ProductNode(1, "p", ProductCategory::SINGLE_TRACK, {{"price", 100}, {"discountedPrice", 5}});
    EXPECT_EQ(Build<Product>(almostFree).GetFinalPrice(), 0);
    const Json largest = ProductNode(1, "p", ProductCategory::MUSIC_PACK,
                                     {{"price", std::numeric_limits<int64_t>::max()}, {"discountedPrice", 0}});
    EXPECT_EQ(Build<Product>(largest).GetFinalPrice(), 0);

    user->IsGuest = true;
    EXPECT_EQ(Build<Product>(track).GetFinalPrice(), 80);
    user->IsGuest = false;
    // The first record expires exactly at the fixed time, and that moment already counts as ended.
    user->UserMembershipRecords = Testing::CollectionOf<UserMembershipRecord>(
        {Build<UserMembershipRecord>(Membership(1, "2024-06-01T12:00:00Z")), Build<UserMembershipRecord>(Membership(0, "2024-07-01T00:00:00Z"))});
    EXPECT_EQ(Build<Product>(track).GetFinalPrice(), 80);  // the cosmic one has ended; a basic one does not count
    EXPECT_TRUE(Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC));
    EXPECT_FALSE(Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::VOVIRE));
}

TEST(Product, ReleasedStates) {
    // States 1 to 3 are released. An unknown number such as 57 still reads, but the product counts
    // as not released.
    const std::pair<int32_t, bool> cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {57, false}};
    for (const auto& [state, released] : cases) {
        SCOPED_TRACE(state);
        EXPECT_EQ(Build<Product>(ProductNode(1, "p", ProductCategory::ETC, {{"state", state}})).IsReleased(), released);
    }
}

// Signs in a user whose catalogue has two items but who holds just the first, icon.held, so a
// product that requires icon.other is not covered by held items. Tests then give this user
// purchases, products or draw tables and build the product or bundle against that state.
class ProductPurchase : public ::testing::Test {
protected:
    void SetUp() override {
        user = Testing::SignIn();
        user->Items = Testing::CollectionOf<Item>({Build<Item>(Testing::ItemNode(1, "icon.held")), Build<Item>(Testing::ItemNode(2, "icon.other"))});
        user->UserItems = Testing::CollectionOf<UserItem>({Build<UserItem>(Testing::HoldingNode(10, 1))});
    }

    // Replaces the purchase list with one record, so counts do not add up: Bought(5, 2, 0) after
    // Bought(5, 1, 0) means 2 purchases, not 3.
    void Bought(int64_t productID, int64_t buyCount, int64_t periodicBuyCount) {
        user->UserProducts = Testing::CollectionOf<UserProduct>(
            {Build<UserProduct>(Json{{"ProductPk", productID}, {"buyCount", buyCount}, {"periodicBuyCount", periodicBuyCount}})});
    }

    std::shared_ptr<User> user;
};

TEST_F(ProductPurchase, WithoutRefreshPeriodByTheShopRules) {
    // The braces wrap the line in a one-element array, as the node's lists expect; parentheses
    // would pass the bare object.
    const Json held = Json{Line("icon.held", 1)};
    const Json notHeld = Json{Line("icon.held", 1), Line("icon.other", 1)};
    // In state 1 a product is purchased once every required item is held. An empty requirement
    // does not count as met, and neither a star fragment nor a product in state 2 is purchased by
    // holding the item.
    EXPECT_TRUE(Build<Product>(ProductNode(1, "p", ProductCategory::ETC, {{"requiredItems", held}})).IsPurchased());
    EXPECT_FALSE(Build<Product>(ProductNode(1, "p", ProductCategory::ETC, {{"requiredItems", notHeld}})).IsPurchased());
    EXPECT_FALSE(Build<Product>(ProductNode(1, "p", ProductCategory::ETC)).IsPurchased());
    EXPECT_FALSE(Build<Product>(ProductNode(1, "p", ProductCategory::STAR_FRAGMENT, {{"requiredItems", held}})).IsPurchased());
    EXPECT_FALSE(Build<Product>(ProductNode(1, "p", ProductCategory::ETC, {{"state", 2}, {"requiredItems", held}})).IsPurchased());

    // State 3 goes by the limit instead: with limitCount 2, no purchase record and one purchase
    // both leave it open, and the second purchase closes it.
    const Json limited = ProductNode(5, "p", ProductCategory::ETC, {{"state", 3}, {"limitCount", 2}});
    EXPECT_FALSE(Build<Product>(limited).IsPurchased());
    Bought(5, 1, 0);
    EXPECT_FALSE(Build<Product>(limited).IsPurchased());
    Bought(5, 2, 0);
    EXPECT_TRUE(Build<Product>(limited).IsPurchased());
}

TEST_F(ProductPurchase, WithRefreshPeriodByHeldItemsOrTheCountOfThePeriod) {
    // A permanent product goes by buyCount, a weekly one by periodicBuyCount. With 3 in total and
    // 2 in the period against a limit of 3, the permanent one is used up and the weekly one is
    // not; the second Bought turns this round.
    const Json weekly = ProductNode(5, "p", ProductCategory::ETC, {{"refreshPeriod", "weekly"}, {"limitCount", 3}});
    const Json permanent = ProductNode(5, "p", ProductCategory::ETC, {{"refreshPeriod", "permanent"}, {"limitCount", 3}});
    Bought(5, 3, 2);
    EXPECT_FALSE(Build<Product>(weekly).IsPurchased());
    EXPECT_TRUE(Build<Product>(permanent).IsPurchased());
    Bought(5, 0, 3);
    EXPECT_TRUE(Build<Product>(weekly).IsPurchased());
    EXPECT_FALSE(Build<Product>(permanent).IsPurchased());

    Json heldFirst = weekly;
    heldFirst["requiredItems"] = Json{Line("icon.held", 1)};
    // With no purchases the limit of 3 is not reached, so the held item alone makes the product
    // purchased.
    user->UserProducts = nullptr;
    EXPECT_TRUE(Build<Product>(heldFirst).IsPurchased());
    // Without a purchase a limit of 0 is already reached.
    EXPECT_TRUE(Build<Product>(ProductNode(5, "p", ProductCategory::ETC, {{"refreshPeriod", "daily"}})).IsPurchased());
}

TEST_F(ProductPurchase, RandomProductWhenItHasADrawTable) {
    user->RandomProductPercentages = Testing::CollectionOf<RandomProductPercentage>(
        {Build<RandomProductPercentage>(R"({"ProductPk": 7, "appearProportion": 30, "value": 2})")});
    EXPECT_TRUE(Build<Product>(ProductNode(7, "p", ProductCategory::ETC)).IsRandomProduct());
    EXPECT_FALSE(Build<Product>(ProductNode(8, "p", ProductCategory::ETC)).IsRandomProduct());
}

Json BundleNode(Json productKeys, int32_t discount) {
    return {{"pk", 3},          {"key", "bundle.a"},     {"order", 1}, {"productKeys", std::move(productKeys)},
            {"moneyType", "x"}, {"discountPercentage", discount}, {"state", 1}, {"cashBundleStoreKeys", Json::array()}};
}

TEST_F(ProductPurchase, BundleTotalsLeaveOutWhatIsPurchased) {
    const Json held = Json{Line("icon.held", 1)};
    user->Products = Testing::CollectionOf<Product>({
        Build<Product>(ProductNode(1, "a", ProductCategory::ETC, {{"requiredItems", held}})),
        Build<Product>(ProductNode(2, "b", ProductCategory::ETC)),
        Build<Product>(ProductNode(3, "c", ProductCategory::ETC)),
    });
    // Product a is already held, so b and c count: 100 + 100 = 200, and 15 percent off leaves 170.
    // IsPurchased can therefore be true while the bundle still has a price.
    const ProductBundle bundle = Build<ProductBundle>(BundleNode({"a", "b", "c"}, 15));
    EXPECT_EQ(bundle.GetFinalPrice(), 170);
    EXPECT_EQ(bundle.GetOriginalPrice(), 200);
    EXPECT_TRUE(bundle.IsPurchased());  // products without required items do not hold it back
    EXPECT_TRUE(bundle.IsReleased());
    EXPECT_EQ(bundle.ProductName(), RecordQueries::Localized("product.name.bundle.a"));

    // A key without a product adds nothing to the price but keeps the bundle from counting as
    // purchased. Only b is left: 100, less 15 percent, is 85.
    const ProductBundle withUnknown = Build<ProductBundle>(BundleNode({"a", "b", "missing"}, 15));
    EXPECT_FALSE(withUnknown.IsPurchased());
    EXPECT_EQ(withUnknown.GetOriginalPrice(), 100);
    EXPECT_EQ(withUnknown.GetFinalPrice(), 85);

    const ProductBundle rounding = Build<ProductBundle>(BundleNode({"b", "c"}, 33));
    EXPECT_EQ(rounding.GetFinalPrice(), 134);  // 134.0: 67 x 200 / 100

    user->Products = Testing::CollectionOf<Product>({
        Build<Product>(ProductNode(1, "a", ProductCategory::ETC, {{"requiredItems", Json{Line("icon.other", 1)}}})),
        Build<Product>(ProductNode(2, "b", ProductCategory::ETC, {{"price", 99}})),
    });
    // Now a requires an item that is not held, so it is charged: 100 + 99 = 199, and 90 percent of
    // that is 179.1.
    const ProductBundle notBought = Build<ProductBundle>(BundleNode({"a", "b"}, 10));
    EXPECT_FALSE(notBought.IsPurchased());
    EXPECT_EQ(notBought.GetFinalPrice(), 179);  // 179.1 rounded down

    // Prices whose sum passes 64 bits give the largest price instead of wrapping below 0.
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    user->Products = Testing::CollectionOf<Product>({
        Build<Product>(ProductNode(1, "a", ProductCategory::ETC, {{"price", max}, {"requiredItems", Json{Line("icon.other", 1)}}})),
        Build<Product>(ProductNode(2, "b", ProductCategory::ETC, {{"price", max}, {"requiredItems", Json{Line("icon.other", 1)}}})),
    });
    // max + max would wrap to -2. With a discount of 0 the capped sum must also get through the
    // percent step without turning negative.
    const ProductBundle dearest = Build<ProductBundle>(BundleNode({"a", "b"}, 0));
    EXPECT_EQ(dearest.GetOriginalPrice(), max);
    EXPECT_GT(dearest.GetFinalPrice(), 0);
}

TEST(ProductBundle, KeyListsAreRequiredValueLists) {
    for (const char* key : {"productKeys", "cashBundleStoreKeys"}) {
        SCOPED_TRACE(key);
        Json absent = BundleNode({"a"}, 0);
        absent.erase(key);
        EXPECT_THROW(Build<ProductBundle>(absent), RecordReadError);
        Json notArray = BundleNode({"a"}, 0);
        notArray[key] = "a";
        EXPECT_THROW(Build<ProductBundle>(notArray), RecordReadError);
    }
    // Values outside 0 to 100 fail the record. The lowest 32-bit value is tried as well, since 100
    // minus it does not fit in 32 bits.
    for (const int32_t discount : {-1, 101, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(discount);
        EXPECT_EQ(Testing::FailedPath<ProductBundle>(BundleNode({"a"}, discount)), "discountPercentage");
    }
    const ProductBundle bundle = Build<ProductBundle>(BundleNode({"a", "b"}, 0));
    EXPECT_EQ(bundle.ProductKeys, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(bundle.IsPurchased());  // no user: no product
}

TEST(ProductGroup, TimeLimitedGroupIsOpenFromOpenToCloseBothIncluded) {
    const ProductGroup group = Build<ProductGroup>(R"({"pk": 1, "key": "g", "isTimeLimited": true,
        "openDate": "2024-06-01T00:00:00Z", "closeDate": "2024-06-10T00:00:00Z"})");
    // The closing moment is 10 June 00:00 itself, so the group is open at that instant and closed
    // for the rest of the day.
    Testing::ExpectReleasedFromTo(group, engine::DateTime(2024, 6, 1, engine::DateTimeKind::Utc), engine::DateTime(2024, 6, 10, engine::DateTimeKind::Utc));
    // The dates of a group that is not time-limited are not read.
    const ProductGroup always = Build<ProductGroup>(R"({"pk": 1, "key": "g", "isTimeLimited": false, "openDate": 5})");
    EXPECT_TRUE(always.IsReleased());
    // A time-limited group needs both dates; without closeDate the record fails.
    EXPECT_THROW(Build<ProductGroup>(R"({"pk": 1, "key": "g", "isTimeLimited": true, "openDate": "2024-06-01T00:00:00Z"})"),
                 RecordReadError);
}

TEST(ShopRecords, SmallRecordsReadTheirKeys) {
    const UserProduct bought = Build<UserProduct>(R"({"ProductPk": 4, "buyCount": 2, "periodicBuyCount": 1})");
    EXPECT_EQ(bought.ProductID(), 4);
    EXPECT_EQ(bought.BuyCount(), 2);
    EXPECT_EQ(bought.PeriodicBuyCount(), 1);
    EXPECT_THROW(Build<UserProduct>(R"({"ProductPk": 4, "buyCount": 2})"), RecordReadError);

    const ProductPack pack = Build<ProductPack>(R"({"packKey": "pack.a", "value": 1})");
    EXPECT_EQ(pack.Key(), "pack.a");
    EXPECT_EQ(pack.Value(), 1);

    const RandomProductPercentage entry = Build<RandomProductPercentage>(R"({"ProductPk": 4, "appearProportion": 25, "value": 3})");
    EXPECT_EQ(entry.ProductID, 4);
    EXPECT_EQ(entry.AppearProportion, 25);
    EXPECT_EQ(entry.Amount, 3);

    const RandomBoxPercentage box = Build<RandomBoxPercentage>(R"({"appearProportion": 12.5, "appearItemKey": "icon.a",
        "value": 1, "ItemPk": 9})");
    // The box's proportion keeps its fraction.
    EXPECT_FLOAT_EQ(box.AppearProportion, 12.5f);
    EXPECT_EQ(box.AppearItemKey, "icon.a");
    EXPECT_EQ(box.Value, 1);
    EXPECT_EQ(box.ItemID, 9);
}

}  // namespace
}  // namespace Tonvale::Models
