// The tab shops' rules: a sub-tab's group and category, its ordered product list, the purchase-limit
// text, the sub-tab that sells a product and the character piece balances.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/shop/TabShopHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductGroup.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::TabShopSubItemType;
using Tonvale::TabShopType;
using Tonvale::Helper::TabShopHelper;
using Tonvale::Models::ProductCategory;
using Tonvale::Models::ProductGroupType;

// Fixture for the static TabShopHelper rules. They take no player argument, so each test first
// installs one with Player and then asks the helper.
class TabShopRules : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    // A player with the products and purchase records; a bought product is a permanent one of limit 1
    // bought once.
    std::shared_ptr<Tonvale::User> Player(const nlohmann::json& products, const nlohmann::json& userProducts = nlohmann::json::array()) {
        // A new user replaces the global one on each call, so tests that loop over cases start
        // each pass without records from the one before. Lists that Player does not fill, such as
        // groups and items, must be set on the returned user afterwards.
        auto user = std::make_shared<Tonvale::User>();
        user->ID = 5;
        nlohmann::json nodes = nlohmann::json::array();
        // Each short record passes through the node builder, so a test writes only the fields its
        // rule depends on.
        for (const auto& p : products) nodes.push_back(tests::nodes::Product(p));
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(nodes.dump().c_str());
        nlohmann::json records = nlohmann::json::array();
        for (const auto& r : userProducts) records.push_back(tests::nodes::UserProduct(r));
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(records.dump().c_str());
        // The helper finds its products through the global user; without this call it would not
        // see the records built above.
        Tonvale::Global::SetUser(user);
        return user;
    }
    // Keeps the order of the list, so comparing the ids checks the sorting as well as the
    // selection.
    static std::vector<int64_t> Ids(const std::vector<Tonvale::Models::Product>& products) {
        std::vector<int64_t> ids;
        for (const auto& p : products) ids.push_back(p.ProductID());
        return ids;
    }
};

TEST_F(TabShopRules, UnboughtProductsComeFirstThenByOrderWithTiesInCatalogueOrder) {
    // 1: bought, order 1; 2 and 3: unbought, order 99 (a tie); 4: unbought, order 5; 5: unreleased;
    // 6: another group; 7: another category.
    Player(nlohmann::json::array({
               {{"pk", 1}, {"order", 1}, {"category", 1}, {"ProductGroupPk", 1}, {"refreshPeriod", "permanent"}, {"limitCount", 1}},
               {{"pk", 2}, {"order", 99}, {"category", 1}, {"ProductGroupPk", 1}},
               {{"pk", 3}, {"order", 99}, {"category", 1}, {"ProductGroupPk", 1}},
               {{"pk", 4}, {"order", 5}, {"category", 1}, {"ProductGroupPk", 1}},
               {{"pk", 5}, {"order", 0}, {"category", 1}, {"ProductGroupPk", 1}, {"state", 0}},
               {{"pk", 6}, {"order", 0}, {"category", 1}, {"ProductGroupPk", 3}},
               {{"pk", 7}, {"order", 0}, {"category", 0}, {"ProductGroupPk", 1}},
           }),
           nlohmann::json::array({{{"ProductPk", 1}, {"buyCount", 1}}}));
    // Product 4 leads with order 5, then 2 and 3 share order 99 and keep their catalogue order,
    // which requires a stable sort. Product 1 comes last despite order 1, because its limit of 1
    // is used up. Products 5, 6 and 7 have order 0 and would come near the front if a filter let
    // them through.
    EXPECT_EQ(Ids(TabShopHelper::GetProductListFromTabSubItemType(TabShopSubItemType::MUSICPACK, TabShopType::MUSICPACK)),
              (std::vector<int64_t>{4, 2, 3, 1}));
    // The same group as the music pack sub-tab but category 0, so product 7, left out above, is
    // the one listed here.
    EXPECT_EQ(Ids(TabShopHelper::GetProductListFromTabSubItemType(TabShopSubItemType::FRAGMENT, TabShopType::FRAGMENT)),
              (std::vector<int64_t>{7}));
}

TEST_F(TabShopRules, TheEnergySubTabListsItsGroupOfEveryCategory) {
    // Products 1 and 2 share group 4 but differ in category; product 3 has the category of product
    // 2 but another group. The expected list {1, 2} therefore shows that the group alone decides.
    Player(nlohmann::json::array({{{"pk", 1}, {"category", 900}, {"ProductGroupPk", 4}},
                                  {{"pk", 2}, {"category", 0}, {"ProductGroupPk", 4}},
                                  {{"pk", 3}, {"category", 0}, {"ProductGroupPk", 1}}}));
    EXPECT_EQ(TabShopHelper::GetProductGroupFromTabSubItemType(TabShopSubItemType::ENERGY, TabShopType::ENERGY), ProductGroupType::ENERGY);
    EXPECT_FALSE(TabShopHelper::IsCheckProductCategory(TabShopSubItemType::ENERGY));
    EXPECT_TRUE(TabShopHelper::IsCheckProductCategory(TabShopSubItemType::FRAGMENT));
    // A category is still returned for this sub-tab, but the list does not filter by it, as
    // IsCheckProductCategory is false here.
    EXPECT_EQ(TabShopHelper::GetProductCategoryFromTradeShopTabSubItemType(TabShopSubItemType::ENERGY), ProductCategory::ETC);
    EXPECT_EQ(Ids(TabShopHelper::GetProductListFromTabSubItemType(TabShopSubItemType::ENERGY, TabShopType::ENERGY)),
              (std::vector<int64_t>{1, 2}));
}

TEST_F(TabShopRules, TheLimitedSubTabsFollowTheTabTheyAreAskedFor) {
    // One expectation: the sub-tab and the tab it is asked for under, with the group that must
    // result.
    struct Case {
        TabShopSubItemType sub;
        TabShopType tab;
        ProductGroupType group;
    };
    // The first two rows ask for the same sub-tab under two tabs and get two groups. The third
    // asks under a tab that is not a limited one and falls back to the first idol's Starbit group.
    // The fifth does the same for Stardust: a Starbit tab does not count as a match, so the first
    // Stardust group is used.
    const Case cases[] = {
        {TabShopSubItemType::GACHA_LIMIT_PLAY_NOTE, TabShopType::GACHA_LIMIT_STARBIT_IDOL1, ProductGroupType::GACHA_LIMIT_STARBIT_IDOL1},
        {TabShopSubItemType::GACHA_LIMIT_PLAY_NOTE, TabShopType::GACHA_LIMIT_STARBIT_IDOL2, ProductGroupType::GACHA_LIMIT_STARBIT_IDOL2},
        {TabShopSubItemType::GACHA_LIMIT_PLAY_NOTE, TabShopType::PIECE, ProductGroupType::GACHA_LIMIT_STARBIT_IDOL1},
        {TabShopSubItemType::GACHA_LIMIT_STARDUST, TabShopType::GACHA_LIMIT_STARDUST_IDOL2, ProductGroupType::GACHA_LIMIT_STARDUST_IDOL2},
        {TabShopSubItemType::GACHA_LIMIT_STARDUST_ETC, TabShopType::GACHA_LIMIT_STARBIT_IDOL2, ProductGroupType::GACHA_LIMIT_STARDUST_IDOL1},
        {TabShopSubItemType::STARDUST_ETC, TabShopType::STARDUST, ProductGroupType::STARDUST},
        {TabShopSubItemType::GLIMPSE_OF_CHARACTER_PEICE, TabShopType::PIECE, ProductGroupType::GLIMPSE_OF_STAR},
        // The piece sub-tabs and values out of range have no group.
        {TabShopSubItemType::PIECE_ROOTCHARACTER, TabShopType::PIECE, ProductGroupType::NONE},
        {static_cast<TabShopSubItemType>(39), TabShopType::PIECE, ProductGroupType::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sub));
        EXPECT_EQ(TabShopHelper::GetProductGroupFromTabSubItemType(c.sub, c.tab), c.group);
    }
    // A value below the range gives the ETC category instead of failing.
    EXPECT_EQ(TabShopHelper::GetProductCategoryFromTradeShopTabSubItemType(static_cast<TabShopSubItemType>(-1)), ProductCategory::ETC);
    EXPECT_EQ(TabShopHelper::GetProductCategoryFromTradeShopTabSubItemType(TabShopSubItemType::GACHA_LIMIT_TITLE), ProductCategory::PROFILE_TITLE);
    // This lookup has no tab to go by, so a limited sub-tab leads to one fixed tab.
    EXPECT_EQ(TabShopHelper::GetTabTypeFromTabSubItemType(TabShopSubItemType::GACHA_LIMIT_ICON), TabShopType::GACHA_LIMIT_STARBIT_IDOL2);
    // A value past the range falls back to the PIECE tab.
    EXPECT_EQ(TabShopHelper::GetTabTypeFromTabSubItemType(static_cast<TabShopSubItemType>(40)), TabShopType::PIECE);
}

TEST_F(TabShopRules, TheLimitTextCountsWhatIsLeftOfThePeriod) {
    // Both counters are given in each case, so that using the wrong one changes the text.
    struct Case {
        const char* period;
        int64_t periodic;
        int64_t total;
        std::string text;
    };
    // The limit is 3 throughout. Monthly, daily and weekly subtract the periodic count: monthly
    // has 3 - 1 = 2 left, and its total of 9 is ignored. Permanent subtracts the total instead: 3
    // - 1 = 2, although the periodic count is 2. An empty period gives an empty text. The expected
    // texts come from the same localisation keys, so rewording a translation does not break the
    // test.
    const Case cases[] = {
        {"monthly", 1, 9, Tonvale::L::Get("popup.tradeshop.limit_month", 2, 3)},
        {"daily", 0, 0, Tonvale::L::Get("popup.tradeshop.limit_daily", 3, 3)},
        {"weekly", 2, 0, Tonvale::L::Get("popup.tradeshop.limit_weekly", 1, 3)},
        {"permanent", 2, 1, Tonvale::L::Get("popup.tradeshop.limit_permanent", 2, 3)},
        {"", 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        Player(nlohmann::json::array({{{"pk", 1}, {"refreshPeriod", c.period}, {"limitCount", 3}}}),
               nlohmann::json::array({{{"ProductPk", 1}, {"periodicBuyCount", c.periodic}, {"buyCount", c.total}}}));
        EXPECT_EQ(TabShopHelper::GetProductLimitPurchaseString(Tonvale::Global::User()->Products->front()), c.text);
    }
}

TEST_F(TabShopRules, ATimeLimitedRootCharacterIsSoldInTheLimitedStardustTab) {
    // The two passes differ only in the group's isTimeLimited flag, so the flag alone must move
    // product 3 from one sub-tab to the other.
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited);
        auto user = Player(nlohmann::json::array({{{"pk", 3}, {"category", 14}, {"ProductGroupPk", 6}}}));
        // Set after Player, which makes a new user each pass. The opening dates span from 2024 to
        // 2999, so the group counts as open while the test runs.
        user->ProductGroups = tests::nodes::Records<Tonvale::Models::ProductGroup>(
            (std::string(R"([{"pk": 6, "key": "group", "isTimeLimited": )") + (limited ? "true" : "false") +
             R"(, "openDate": "2024-01-01T00:00:00Z", "closeDate": "2999-01-01T00:00:00Z"}])")
                .c_str());
        EXPECT_EQ(TabShopHelper::GetSubitemTypeFromProductID(3),
                  limited ? TabShopSubItemType::GACHA_LIMIT_STARDUST : TabShopSubItemType::PIECE_ROOTCHARACTER);
    }
    // No product has the id 77, and an unknown id gives PIECE_CHARACTERSKIN.
    EXPECT_EQ(TabShopHelper::GetSubitemTypeFromProductID(77), TabShopSubItemType::PIECE_CHARACTERSKIN);
}

TEST_F(TabShopRules, ThePieceBalancesReadTheCharactersPieceItems) {
    auto user = Player(nlohmann::json::array());
    // The items are found by key: character.vizi leads to characterpiece.vizi for the ordinary
    // piece and rootcharacterpiece.vizi for the root one.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 2, "key": "characterpiece.vizi"}, {"pk": 3, "key": "rootcharacterpiece.vizi"}])", tests::nodes::Item);
    // A holding refers to its item by ItemPk, not by its own pk. Holding 1 points at item 2 with
    // 12 pieces and holding 2 at item 3 with 4, so mixing up the two keys would give wrong
    // balances.
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
        R"([{"pk": 1, "ItemPk": 2, "amount": 12}, {"pk": 2, "ItemPk": 3, "amount": 4}])", tests::nodes::Holding);
    EXPECT_EQ(TabShopHelper::GetCharacterPieceCount("character.vizi"), 12);
    EXPECT_EQ(TabShopHelper::GetRootCharacterPieceCount("character.vizi"), 4);
    // There is no piece item for this character, and the balance is then 0.
    EXPECT_EQ(TabShopHelper::GetCharacterPieceCount("character.zove"), 0);
}

}  // namespace
