// The tab shops against the loopback server: where a pressed product goes (the amount chooser, the
// question, a rewarded ad or nowhere), the amount chooser's limits and prices, the trade shop's
// time-limited tabs, first sub-tab and top-bar slots; and a screenshot of the trade shop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/HeldRewardAds.h"
#include "features/shop/tabshop/PopupCurrencyShop.h"
#include "features/shop/tabshop/PopupEnergyShop.h"
#include "features/shop/tabshop/PopupProductBuyAmount.h"
#include "features/shop/tabshop/PopupTradeShop.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlGridShardItemUI.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "features/shop/trade/PopupChangeToStarbit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/services/AdBase.h"
#include "frame/services/AdManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/gacha/Gacha.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductGroup.h"
#include "models/shop/RandomProductPercentage.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "features/lobby/MainDialogHelper.h"
#include "features/shop/preview/PopupPreviewCharacter.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::TabShopSubItemType;
using Tonvale::TabShopType;
using Tonvale::UI::ControlGridShardItem;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupProductBuyAmount;
using Tonvale::UI::PopupProductBuyAmountArgs;
using Tonvale::UI::PopupTradeShop;
using Tonvale::UI::PopupTradeShopArgs;
using Tonvale::UI::PopupYesNo;
using VodiVoza::UI::IndicatorFlags;

using HeldShopAds = shoptest::HeldRewardAds;

// A stardust outfit (group 2, category 4) at `price` stardust, with the fields given.
nlohmann::json Outfit(int pk, nlohmann::json fields = nlohmann::json::object()) {
    // The defaults describe a permanent product that costs 30 and can be bought once. The pk also
    // serves as the order, so products with lower pks sort first.
    nlohmann::json node = {{"pk", pk}, {"key", "product.outfit" + std::to_string(pk)}, {"category", 4}, {"ProductGroupPk", 2},
                           {"order", pk}, {"moneyType", "stardust.default"}, {"price", 30}, {"discountedPrice", 30}, {"state", 1},
                           {"refreshPeriod", "permanent"}, {"limitCount", 1},
                           {"items", nlohmann::json::array({{{"key", "gachaticket.basic"}, {"value", 1}}})}};
    // The given fields replace whole top-level values and the rest keep their defaults. Passing
    // {"limitCount", 3} leaves the price at 30, while passing "items" replaces the complete array.
    node.update(fields);
    return node;
}

// Fixture for the tab shops, with a loopback server that records the requests. A test calls Player
// first, since the shop, the cells and ProductOf read the global user. Then Open brings up the
// trade shop, and ShowIn can put another product into one of its cells. Purchases are judged by
// what reached the server, not by what the popups show.
class TabShop : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
    }
    // A player holding `stardust`, with the products, their purchase counts and the product groups.
    std::shared_ptr<Tonvale::User> Player(int64_t stardust, const nlohmann::json& products, const char* userProducts = "[]",
                                          const std::string& groups = "[]") {
        // The signed-in user is the one that ProductOf later finds through Global::User(), so the
        // lists filled in below are also what the shop reads.
        auto user = SignedInUser();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 2, "key": "stardust.default"}, {"pk": 3, "key": "starbit.default"}, {"pk": 6, "key": "gachaticket.basic"},
                {"pk": 7, "key": "stardust.idol"}])",
            tests::nodes::Item);
        // Holdings refer to items by ItemPk: 2 is stardust.default with the requested amount and 7
        // is stardust.idol, of which the player holds 5. The joined string is a temporary, but it
        // lives until Records has returned.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            ("[{\"pk\": 1, \"ItemPk\": 2, \"amount\": " + std::to_string(stardust) + "}, {\"pk\": 2, \"ItemPk\": 7, \"amount\": 5}]").c_str(),
            tests::nodes::Holding);
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(products.dump().c_str(), tests::nodes::Product);
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(userProducts, tests::nodes::UserProduct);
        user->ProductGroups = tests::nodes::Records<Tonvale::Models::ProductGroup>(groups.c_str());
        return user;
    }
    // Opens the trade shop in three waits: until the popup exists, until its first fill is
    // finished, and 20 steps for the opening clips. It returns null if the popup did not open, so
    // callers assert it.
    PopupTradeShop* Open(PopupTradeShopArgs args) {
        // The operation is kept in the fixture because the wait below reads it and a test can
        // later ask it whether the shop has finished closing.
        operation = PopupManager::ShowPopupAsync<PopupTradeShop>(args, true, IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([this] { return operation->Popup() != nullptr || PopupManager::IsPopupOpend<PopupTradeShop>(); });
        PopupTradeShop* shop = PopupManager::GetPopupFromOpenPopup<PopupTradeShop>();
        if (shop) StepUntil([shop] { return shop->IsInitialized(); });
        host.Step(20);  // the opening clips
        return shop;
    }
    // Gives the topmost popup if it is a T, and null if it is another type or if none is open.
    // That makes it usable as a wait condition as well as a lookup.
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Returns a copy, so the product stays usable after a test replaces the user's product list.
    // An unknown id throws and fails the test at once.
    static Tonvale::Models::Product ProductOf(int64_t id) {
        for (const auto& product : *Tonvale::Global::User()->Products)
            if (product.ProductID() == id) return product;
        throw std::runtime_error("no such product");
    }
    // Counts the purchase requests sent for one product. It compares the full path, so product 1
    // does not pick up requests for product 10. One request may buy several units; the amount is
    // in its "amount" field.
    size_t Purchases(int64_t id) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == "POST" && request.Path == "/api/buy/product/" + std::to_string(id)) ++count;
        return count;
    }
    // Puts a reward-ad provider under the test's control into the AdManager. It records the
    // requests and holds the callbacks, which the test then calls in place of an ad service.
    HeldShopAds& InstallAds() {
        auto ads = Tonvale::AdManager::Instance;
        EXPECT_TRUE(ads);
        auto& provider = ads->GetGameObject().AddComponent<HeldShopAds>();
        // Inserted at the front so that this provider comes before those already in the list. The
        // list keeps a plain pointer, and the component itself belongs to the AdManager's game
        // object.
        ads->RewardAdList.insert(ads->RewardAdList.begin(), &provider);
        return provider;
    }
    // The cell set up again with `product`, to its end.
    void ShowIn(ControlGridShardItem& cell, Tonvale::Models::Product product, TabShopSubItemType sub = TabShopSubItemType::STARDUST_CHARACTERSKIN) {
        // The flag is shared and not a local of this call, because the coroutine may still be
        // running if the wait gives up. Its own reference keeps the flag valid.
        auto ended = std::make_shared<bool>(false);
        VodiVoza::LoomTaskExtension::Run(Ended(cell.SetupAsync(std::move(product), sub), ended));
        EXPECT_TRUE(StepUntil([ended] { return *ended; }));
    }
    // Sets the flag after the task has completed, so an exception in the task leaves it false.
    // Both parameters live in the coroutine's frame until then.
    static engine::Task<void> Ended(engine::Task<void> task, std::shared_ptr<bool> ended) {
        co_await task;
        *ended = true;
    }
    // The item keys in the shop's top bar, in the order shown, for comparing the currencies of the
    // selected tab.
    static std::vector<std::string> Slots(const PopupTradeShop& shop) {
        std::vector<std::string> keys;
        for (const auto& item : shop.MultiPurposeItemKey.MultiPurposeItemKeyList()) keys.push_back(item.Key);
        return keys;
    }

    // Empty until Open is called, and replaced by each later Open.
    std::optional<Tonvale::UI::PopupAsyncOperation<PopupTradeShop>> operation;
};

// Presses one cell with seven products in turn and checks which popup ends up on top. Each chooser
// or question is dismissed again, so the shop must be on top after every round and no purchase may
// reach the server.
TEST_F(TabShop, APressedProductGoesToTheAmountChooserTheQuestionOrNowhere) {
    enum class Route { AMOUNT, QUESTION, NOTHING };
    struct Case {
        const char* name;
        nlohmann::json fields;
        int bought;
        bool amountAllowed;
        Route route;
    };
    // A consumable (state 2) goes to the chooser if amounts are allowed, even with a limit of 1,
    // and to the question otherwise. For other products the units left decide: limit 3 with 1
    // bought leaves 2 and opens the chooser, limit 2 with 1 bought leaves 1 and asks the question.
    // Packs, packages and products bought to their limit open nothing.
    const Case cases[] = {
        {"consumable with one left, amounts allowed", {{"state", 2}, {"limitCount", 1}}, 0, true, Route::AMOUNT},
        {"consumable, amounts not allowed", {{"state", 2}, {"limitCount", 1}}, 0, false, Route::QUESTION},
        {"two left", {{"limitCount", 3}}, 1, false, Route::AMOUNT},
        {"one left", {{"limitCount", 2}}, 1, false, Route::QUESTION},
        {"a music pack", {{"category", 1}, {"limitCount", 3}}, 0, true, Route::NOTHING},
        {"a package", {{"category", 3}, {"limitCount", 3}}, 0, true, Route::NOTHING},
        {"bought to its limit", {{"state", 3}, {"limitCount", 2}}, 2, true, Route::NOTHING},
    };
    // Product 1 is an ordinary outfit that gives the grid a cell to work with. The cases use ids
    // from 10 upwards, in the order of the table.
    nlohmann::json products = nlohmann::json::array({Outfit(1)});
    std::string counts = "[";
    for (size_t i = 0; i < std::size(cases); ++i) {
        products.push_back(Outfit(static_cast<int>(10 + i), cases[i].fields));
        // Both counts get the same value, so the number of units left does not depend on which of
        // them is read.
        counts += (i ? ", " : "") + tests::nodes::UserProduct({{"ProductPk", 10 + i}, {"buyCount", cases[i].bought}, {"periodicBuyCount", cases[i].bought}}).dump();
    }
    counts += "]";
    // With 1000 stardust against a price of 30, no case runs into the message about a short
    // balance.
    Player(1000, products, counts.c_str());
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->TradeShopProductGenerator->ShownItems().empty());
    // The same cell serves all cases: ShowIn sets it up again with the next product, so the grid
    // need not be reloaded.
    ControlGridShardItem& cell = *shop->TradeShopProductGenerator->ShownItems().front();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Set before the press because it belongs to the shop and not to the product, and would
        // otherwise carry over from the previous case.
        shop->IsCanProductBuyAmount = c.amountAllowed;
        ShowIn(cell, ProductOf(static_cast<int64_t>(10 + i)));
        shop->PurchaseProduct(cell);
        host.Step(10);
        if (c.route == Route::AMOUNT) {
            auto* chooser = Top<PopupProductBuyAmount>();
            ASSERT_TRUE(chooser);
            EXPECT_EQ(chooser->CurrentProduct()->ProductID(), static_cast<int64_t>(10 + i));
            chooser->ClosePopup();
        } else if (c.route == Route::QUESTION) {
            auto* question = Top<PopupYesNo>();
            ASSERT_TRUE(question);
            // One unit: the question names one unit's price.
            EXPECT_NE(question->TxtContent->GetText().find("30"), std::string::npos);
            // The answer is put into Result before closing, so the question ends as a refusal.
            question->Result = false;
            question->Close();
        } else {
            EXPECT_EQ(PopupManager::GetCurrentPopup(), shop);
        }
        host.Step(5);
        // Confirms that the popup of this round is gone. A leftover one would be taken for the
        // result of the next case.
        EXPECT_EQ(PopupManager::GetCurrentPopup(), shop);
    }
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Purchases(static_cast<int64_t>(10 + i)), 0u);
}

// Twenty stardust do not cover one unit at 30. With 3 units left the press would lead to the
// chooser, but the balance is checked first, so an alert naming the currency appears and the
// chooser stays closed.
TEST_F(TabShop, AShortBalanceOnTheAmountRouteIsToldBeforeTheChooserOpens) {
    Player(20, nlohmann::json::array({Outfit(1, {{"limitCount", 3}})}));
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    shop->PurchaseProduct(*shop->TradeShopProductGenerator->ShownItems().front());
    ASSERT_TRUE(StepUntil([this] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<PopupAlert>()->TxtContent->GetText(),
              Tonvale::L::Get("scene.dirodivo.less", Tonvale::Global::User()->ItemOfKey("stardust.default")->Name()));
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupProductBuyAmount>());
}

// An advert product has no price to confirm: the press asks for an ad, and the purchase is sent
// when the ad reports a reward. A failed or unready ad gives an alert and buys nothing.
TEST_F(TabShop, AnAdvertProductIsBoughtOnlyForEachRewardOneUnitAtATime) {
    // A balance of 0 shows that no stardust is needed. Five units are left, which would open the
    // amount chooser for a product with a price.
    Player(0, nlohmann::json::array({Outfit(1, {{"moneyType", "advertisement"}, {"limitCount", 5}, {"refreshPeriod", "daily"}})}));
    // Answers for the purchase and for reading the purchase counts. The count list comes back
    // empty, so this product still has units left for the second reward.
    server.On("POST", "/api/buy/product/1", apitest::Reply(nlohmann::json::object()));
    server.On("GET", "/api/userproduct", apitest::Reply({{"userproducts", nlohmann::json::array()}}));
    HeldShopAds& ads = InstallAds();
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    ControlGridShardItem& cell = *shop->TradeShopProductGenerator->ShownItems().front();
    struct Case {
        Tonvale::RewardedAdDisplayResultState state;
        const char* alert;
    };
    const Case cases[] = {{Tonvale::RewardedAdDisplayResultState::AD_FAIL, "global.ad.fail"},
                          {Tonvale::RewardedAdDisplayResultState::AD_NOT_READY, "global.ad.not_ready"}};
    int asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        shop->PurchaseProduct(cell);
        host.Step(3);
        // Each press must ask for exactly one more ad. The counter is raised inside the macro,
        // which evaluates its arguments once.
        EXPECT_EQ(static_cast<int>(ads.requests.size()), ++asked);
        // No amount chooser for an advert, even with five left.
        EXPECT_FALSE(PopupManager::IsPopupOpend<PopupProductBuyAmount>());
        // Reports the outcome of the ad by hand, as the held callback would otherwise wait for an
        // ad that is never shown.
        ads.displayed(c.state);
        ASSERT_TRUE(StepUntil([this] { return Top<PopupAlert>() != nullptr; }));
        EXPECT_EQ(Top<PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get(c.alert));
        // The alert is closed before the next case, whose wait for an alert would otherwise be met
        // by this one.
        Top<PopupAlert>()->Close();
        host.Step(3);
    }
    // Checked before the successful ad so that the count of 2 below can come from the two rewards
    // alone.
    EXPECT_EQ(Purchases(1), 0u);
    // Each reward buys one unit, without a question.
    shop->PurchaseProduct(cell);
    host.Step(3);
    ads.displayed(Tonvale::RewardedAdDisplayResultState::AD_SUCCESS);
    // One shown ad gives two rewards here. Each must send its own request, so the server sees two
    // purchases of 1 unit and not one purchase of 2.
    ads.reward();
    ads.reward();
    // The requests travel to the server asynchronously, so the count is awaited and not read
    // straight away.
    ASSERT_TRUE(StepUntil([this] { return Purchases(1) == 2; }));
    for (const auto& request : server.Requests()) {
        if (request.Path == "/api/buy/product/1") {
            EXPECT_EQ(request.Field("amount"), "1");
        }
    }
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupYesNo>());
}

// LoadCount tells how often the grid has been filled. Pressing what is already selected must leave
// it unchanged, while another tab raises it by exactly one although both the tab and its sub-tab
// change.
TEST_F(TabShop, PressingTheSelectedTabOrSubTabAgainReloadsNothingAndAnotherTabOpensOnItsFirstSubTab) {
    Player(1000, nlohmann::json::array({Outfit(1)}));
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_ROOTCHARACTER));
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->CurrentSelectedTab());
    EXPECT_EQ(shop->CurrentSelectedTab()->tabShopType, TabShopType::STARDUST);
    EXPECT_EQ(shop->CurrentSelectedTabSubItem()->tradeShopTapItemType, TabShopSubItemType::STARDUST_ROOTCHARACTER);
    auto& grid = *shop->TradeShopProductGenerator;
    // Read after opening, because the opening fill itself counts as a load.
    const int loads = grid.LoadCount;
    shop->OnClickTab(*shop->CurrentSelectedTab());
    shop->OnClickTabSubItem(*shop->CurrentSelectedTabSubItem());
    host.Step(3);
    EXPECT_EQ(grid.LoadCount, loads);
    shop->OnClickTab(*shop->ControlTradeShopTabList[1]);
    host.Step(3);
    EXPECT_EQ(grid.LoadCount, loads + 1);
    EXPECT_EQ(shop->CurrentSelectedTab()->tabShopType, TabShopType::GLIMPSE_OF_STAR);
    // No sub-tab was pressed on this tab, so it must open on its first one.
    EXPECT_EQ(shop->CurrentSelectedTabSubItem()->tradeShopTapItemType, TabShopSubItemType::GLIMPSE_OF_STAR_PROFILE_BORDER);
    EXPECT_TRUE(shop->ControlTradeShopTabList[1]->IsOpen());
    EXPECT_FALSE(shop->ControlTradeShopTabList[0]->IsOpen());
    // The top bar follows the tab: this one trades in star bits, so its single slot shows
    // starbit.default.
    EXPECT_EQ(Slots(*shop), std::vector<std::string>{"starbit.default"});
}

// Checks the two bounds of the amount. The plus button stops at the units left, whatever the
// balance, while the max button also respects what the player can afford. Both count with the
// original price and not the discounted one.
TEST_F(TabShop, TheChooserLimitsItsAmountAndPricesByTheOriginalPrice) {
    struct Case {
        const char* name;
        nlohmann::json fields;
        int64_t balance;
        int bought;
        int32_t limit;
        std::string remainText;
        int32_t max;
    };
    // The limit is 100 for a consumable and otherwise the limit count less the units bought, as in
    // 5 - 2 = 3. The maximum is the balance divided by the original price, held between 1 and the
    // limit: 1000 / 30 gives 33, 10 / 30 gives 0 and is raised to 1, and 120 / 50 gives 2, where
    // the discounted 25 would give 4.
    const Case cases[] = {
        {"consumable", {{"state", 2}, {"limitCount", 1}}, 1000, 0, 100, Tonvale::L::Get("popup.productbuyamount.remain_consumable", 100), 33},
        {"five, two bought", {{"limitCount", 5}}, 1000, 2, 3, Tonvale::L::Get("popup.productbuyamount.remain", 3), 3},
        {"less than one unit", {{"limitCount", 5}}, 10, 0, 5, Tonvale::L::Get("popup.productbuyamount.remain", 5), 1},
        {"discounted: the original price counts", {{"limitCount", 9}, {"price", 50}, {"discountedPrice", 25}}, 120, 0, 9,
         Tonvale::L::Get("popup.productbuyamount.remain", 9), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.balance, nlohmann::json::array({Outfit(1, c.fields)}),
               ("[" + tests::nodes::UserProduct({{"ProductPk", 1}, {"buyCount", c.bought}, {"periodicBuyCount", c.bought}}).dump() + "]").c_str());
        const Tonvale::Models::Product product = ProductOf(1);
        // The operation is kept because the end of the case waits for it and reads the popup's
        // Result through it.
        auto chooser = PopupManager::ShowPopupAsync<PopupProductBuyAmount>(PopupProductBuyAmountArgs(product), true, IndicatorFlags::DO_NOT_OVERRIDE);
        ASSERT_TRUE(StepUntil([&chooser] { return PopupManager::IsPopupOpend<PopupProductBuyAmount>(); }));
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupProductBuyAmount>();
        host.Step(2);
        EXPECT_EQ(popup->LimitCount(), c.limit);
        EXPECT_EQ(popup->TextRemain->GetText(), c.remainText);
        EXPECT_EQ(popup->BuyAmount, 1);
        // The amount starts at 1, so limit - 1 presses reach the limit and the last three must do
        // nothing. With a limit of 3, two of the five presses count.
        for (int i = 0; i < c.limit + 2; ++i) popup->OnClickPlusButton();
        EXPECT_EQ(popup->BuyAmount, c.limit);
        // The price shown covers the whole amount at the original price. The discounted case shows
        // 50 * 9 = 450, and the consumable shows 3000 although the player holds 1000.
        EXPECT_EQ(popup->TextPrice->GetText(), std::to_string(product.OriginalPrice() * c.limit));
        popup->OnClickMinButton();
        // The amount is already back at 1, and the minus button must not take it below that.
        popup->OnClickMinusButton();
        EXPECT_EQ(popup->BuyAmount, 1);
        popup->OnClickMaxButton();
        EXPECT_EQ(popup->BuyAmount, c.max);
        EXPECT_EQ(popup->TextAmount->GetText(), std::to_string(c.max));
        popup->ClosePopup();
        ASSERT_TRUE(StepUntil([&chooser] { return chooser.IsFinished(); }));
        // Closing without applying counts as no purchase.
        EXPECT_FALSE(chooser.Popup()->Result);
    }
}

// One unit costs 30 and the player holds 10. The max button still leaves an amount of 1, so it is
// applying that has to notice the shortage: an alert appears, the chooser stays open and no
// request is sent.
TEST_F(TabShop, ApplyingAnAmountBeyondTheBalanceIsToldAndSendsNothing) {
    Player(10, nlohmann::json::array({Outfit(1, {{"limitCount", 5}})}));
    auto chooser = PopupManager::ShowPopupAsync<PopupProductBuyAmount>(PopupProductBuyAmountArgs(ProductOf(1)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupProductBuyAmount>(); }));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupProductBuyAmount>();
    popup->OnClickMaxButton();
    popup->OnClickApply();
    ASSERT_TRUE(StepUntil([this] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("scene.dirodivo.less", Tonvale::Global::User()->ItemOfKey("stardust.default")->Name()));
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupProductBuyAmount>());
    EXPECT_EQ(Purchases(1), 0u);
}

// The full way of a purchase: choose an amount, confirm the question, let the server answer, and
// see the chooser close itself with a true Result.
TEST_F(TabShop, ABoughtAmountClosesTheChooserWithItsResult) {
    Player(1000, nlohmann::json::array({Outfit(1, {{"limitCount", 5}})}));
    // The purchase is followed by reading the purchase counts again, so both requests need an
    // answer.
    server.On("POST", "/api/buy/product/1", apitest::Reply(nlohmann::json::object()));
    server.On("GET", "/api/userproduct", apitest::Reply({{"userproducts", nlohmann::json::array()}}));
    auto chooser = PopupManager::ShowPopupAsync<PopupProductBuyAmount>(PopupProductBuyAmountArgs(ProductOf(1)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupProductBuyAmount>(); }));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupProductBuyAmount>();
    // Two presses raise the amount from 1 to 3, which makes the price in the question 3 * 30 = 90.
    popup->OnClickPlusButton();
    popup->OnClickPlusButton();
    popup->OnClickApply();
    ASSERT_TRUE(StepUntil([this] { return Top<PopupYesNo>() != nullptr; }));
    // The question asks the final price of the three units.
    EXPECT_NE(Top<PopupYesNo>()->TxtContent->GetText().find("90"), std::string::npos);
    // The answer has to be in Result before Close, which ends the question with whatever is stored
    // there.
    Top<PopupYesNo>()->Result = true;
    Top<PopupYesNo>()->Close();
    // The reward popup, then the chooser closes itself.
    ASSERT_TRUE(StepUntil([&chooser] {
        // Closes whatever covers the chooser on each pass, but leaves the chooser alone. If the
        // wait closed it too, the test could not tell that it closes by itself.
        if (auto* top = PopupManager::GetCurrentPopup(); top && !dynamic_cast<PopupProductBuyAmount*>(top)) top->Close();
        return chooser.IsFinished();
    }));
    EXPECT_TRUE(chooser.Popup()->Result);
    // Three units must go out as a single request with amount 3, not as three requests.
    ASSERT_EQ(Purchases(1), 1u);
    for (const auto& request : server.Requests()) {
        if (request.Path == "/api/buy/product/1") {
            EXPECT_EQ(request.Field("amount"), "3");
        }
    }
}

// A group of `key` that is time-limited and open now (or not time-limited).
std::string Group(int pk, const char* key, bool limited = true, const char* closeDate = "2999-01-01T00:00:00Z") {
    // Returns one JSON object without the surrounding brackets, so that callers can join several
    // with commas into a list. The shop recognises a group by its key, so the keys must be spelt
    // exactly as the shop's own lookup has them.
    return std::string(R"({"pk": )") + std::to_string(pk) + R"(, "key": ")" + key + R"(", "isTimeLimited": )" + (limited ? "true" : "false") +
           R"(, "openDate": "2024-01-01T00:00:00Z", "closeDate": ")" + closeDate + R"("})";
}

// Tabs 2 to 5 are the time-limited ones and show when their group is on sale. The cases also
// settle which tab opens: a target product comes first, then a tab on sale, and after that the
// requested sub-tab.
TEST_F(TabShop, TheTradeShopShowsTheTimeLimitedTabsOnSaleAndOpensOnTheRightSubTab) {
    struct Case {
        const char* name;
        std::string groups;
        PopupTradeShopArgs args;
        std::vector<bool> limitedShown;
        size_t tab;
        TabShopSubItemType sub;
    };
    // In the second case tabs 3 and 4 are on sale, and the shop opens on the stardust tab 4
    // although the star bit tab 3 comes earlier and another sub-tab was requested. In the third
    // case tab 4 is on sale too, but target product 3 leads to tab 1.
    const Case cases[] = {
        {"nothing on sale", "[]", PopupTradeShopArgs(TabShopSubItemType::PIECE_ROOTCHARACTER), {false, false, false, false}, 6,
         TabShopSubItemType::PIECE_ROOTCHARACTER},
        {"star bits of the first and stardust of the second",
         "[" + Group(5, "TimeLimitStarbitShop_IDOL1") + ", " + Group(7, "TimeLimitStarductShop_IDOL2") + "]",
         PopupTradeShopArgs(TabShopSubItemType::PIECE_ROOTCHARACTER), {false, true, true, false}, 4, TabShopSubItemType::GACHA_LIMIT_STARDUST},
        {"a target product wins", "[" + Group(7, "TimeLimitStarductShop_IDOL2") + "]", PopupTradeShopArgs(3), {false, false, true, false}, 1,
         TabShopSubItemType::GLIMPSE_OF_STAR_PROFILE_BORDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Product 3 has category 16, which belongs to the profile-border sub-tab. It is the target
        // of the last case and is merely present in the others.
        Player(1000, nlohmann::json::array({Outfit(1), Outfit(3, {{"category", 16}})}), "[]", c.groups);
        PopupTradeShop* shop = Open(c.args);
        ASSERT_TRUE(shop);
        // The four time-limited tabs start at index 2, so limitedShown[0] describes tab 2.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(shop->ControlTradeShopTabList[2 + i]->GetGameObject().ActiveSelf(), c.limitedShown[i]) << i;
        EXPECT_EQ(shop->CurrentSelectedTab().Get(), shop->ControlTradeShopTabList[c.tab].Get());
        EXPECT_EQ(shop->CurrentSelectedTabSubItem()->tradeShopTapItemType, c.sub);
        // Each case needs a newly opened shop, since the player and the groups on sale are
        // replaced at the start of the next one.
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
}

// A time-limited tab shows the currency named by the running gacha, and an ordinary tab shows its
// fixed one. Changing from the first kind to the second must replace the slot and not add another.
TEST_F(TabShop, TheTopBarShowsTheCurrencyOfTheSelectedTab) {
    auto user = Player(1000, nlohmann::json::array({Outfit(1)}), "[]", "[" + Group(5, "TimeLimitStarductShop_IDOL1") + "]");
    // The gacha is open and temporary, and its stardustItemKey names the currency that the
    // time-limited tab has to show.
    user->Gachas = tests::nodes::Records<Tonvale::Models::Gacha>(
        ("[" + tests::nodes::Gacha({{"pk", 1}, {"state", 1}, {"isTemporary", true}, {"openDate", "2024-01-01T00:00:00Z"},
                                    {"closeDate", "2999-01-01T00:00:00Z"}, {"stardustItemKey", "stardust.idol"}})
                   .dump() +
         "]")
            .c_str());
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    // The group on sale chose its tab.
    EXPECT_EQ(shop->CurrentSelectedTab()->tabShopType, TabShopType::GACHA_LIMIT_STARDUST_IDOL1);
    // Asserted first because the next lines read the front of the list.
    ASSERT_EQ(shop->MultiPurposeItemKey.MultiPurposeItemKeyList().size(), 1u);
    EXPECT_EQ(shop->MultiPurposeItemKey.MultiPurposeItemKeyList().front().Key, "stardust.idol");
    EXPECT_TRUE(shop->MultiPurposeItemKey.MultiPurposeItemKeyList().front().IsTemporary);
    shop->OnClickTab(*shop->ControlTradeShopTabList[0]);
    host.Step(3);
    EXPECT_EQ(Slots(*shop), std::vector<std::string>{"stardust.default"});
    // The list holds the base type, and the remaining time belongs to the time-limited tabs. Tab 2
    // is one, so the cast must succeed.
    auto* limit = dynamic_cast<Tonvale::UI::ControlTradeShopTabLimit*>(shop->ControlTradeShopTabList[2].Get());
    ASSERT_TRUE(limit);
    EXPECT_GT(limit->RemainTime, 0.0);
    EXPECT_FALSE(limit->TextRemainTime->GetText().empty());
}

// The group carries the same dates as a limited one, but isTimeLimited is false. The tab must
// therefore show, while its remaining time stays at or below 0 and its text stays empty.
TEST_F(TabShop, AGroupOnSaleThatIsNotTimeLimitedShowsItsTabWithoutARemainingTime) {
    Player(1000, nlohmann::json::array({Outfit(1)}), "[]", "[" + Group(6, "TimeLimitStarbitShop_IDOL1", false) + "]");
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    auto* limit = dynamic_cast<Tonvale::UI::ControlTradeShopTabLimit*>(shop->ControlTradeShopTabList[3].Get());
    ASSERT_TRUE(limit);
    EXPECT_TRUE(limit->GetGameObject().ActiveSelf());
    EXPECT_LE(limit->RemainTime, 0.0);
    EXPECT_EQ(limit->TextRemainTime->GetText(), "");
    EXPECT_EQ(PopupTradeShop::GetTabIndexFromProductGorupKey("TimeLimitStarbitShop_IDOL1"), 3);
    // An unknown key gives 0, the same index as the first tab, so the result alone does not say
    // that a group was recognised.
    EXPECT_EQ(PopupTradeShop::GetTabIndexFromProductGorupKey("elsewhere"), 0);
}

// ClosePopup, which the back key uses, is ignored by this shop. Its own back button ends it, and
// the operation kept by Open then reports that it has finished.
TEST_F(TabShop, TheBackKeyLeavesTheTradeShopOpenAndItsBackButtonClosesIt) {
    Player(1000, nlohmann::json::array({Outfit(1)}));
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->PopupTitle(), "tradeshop");
    EXPECT_EQ(shop->IndicatorFlags(), IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    shop->ClosePopup();
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupTradeShop>());
    shop->OnClickButtonBack();
    // Waits on the operation and not on the shop pointer, which must not be used once the popup
    // has closed.
    ASSERT_TRUE(StepUntil([this] { return operation->IsFinished(); }));
}

TEST_F(TabShop, ScreenshotOfTheTradeShop) {
    // Keys whose names the shop's table has.
    const char* keys[] = {"product.sample_nightfall", "product.sample_open_sea", "track.sample_neon_drift", "track.sample_switchback",
                          "product.sample_darkmatter_bonus", "productbundle.sample_night_and_sea"};
    nlohmann::json products = nlohmann::json::array();
    // The limits run 1, 2, 3, 1, 2, 3 and the prices rise from 120 to 320, all within the balance
    // of 2400, so the picture shows a mix of cells.
    for (int i = 0; i < 6; ++i)
        products.push_back(Outfit(1 + i, {{"key", keys[i]}, {"limitCount", 1 + i % 3}, {"price", 120 + 40 * i}, {"discountedPrice", 120 + 40 * i}}));
    // Product 2 has a limit of 2 with 1 bought, and product 5 a limit of 2 with 2 bought. The
    // picture thus has one partly bought and one used-up cell.
    Player(2400, products, R"([{"ProductPk": 2, "buyCount": 1, "periodicBuyCount": 1}, {"ProductPk": 5, "buyCount": 2, "periodicBuyCount": 2}])",
           "[" + Group(5, "TimeLimitStarbitShop_IDOL1", true, "2027-01-12T00:00:00Z") + "]");
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    // A group on sale can make the shop open on its time-limited tab, so the stardust tab is
    // chosen explicitly.
    shop->OnClickTab(*shop->ControlTradeShopTabList[0]);
    host.Step(30);
    const std::string name = "shop_trade_shop.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    EXPECT_TRUE(engine::Texture::Load(path));
    // The used-up product must still be listed, which makes six cells for six products.
    EXPECT_EQ(shop->TradeShopProductGenerator->ShownItems().size(), 6u);
}


// A product of `category` paid in `money`, with its first item.
nlohmann::json Priced(int pk, int category, const char* money, int64_t price, const char* item, int64_t value, nlohmann::json fields = {}) {
    // Starts from an outfit, so group, order and state come from there, and raises the limit to 3.
    // The given fields are applied last and win over everything set here.
    nlohmann::json node = Outfit(pk, {{"category", category}, {"moneyType", money}, {"price", price}, {"discountedPrice", price},
                                      {"items", nlohmann::json::array({{{"key", item}, {"value", value}}})}, {"limitCount", 3}});
    // Left out, fields is a JSON null, and update would throw on that. The check makes an omitted
    // argument mean no changes.
    if (fields.is_object()) node.update(fields);
    return node;
}

// Pieces held against pieces needed: the count and the bar while short, the piece-buy button once
// enough, the unlocked mark and a faded name once owned.
TEST_F(TabShop, APieceCellCountsItsPiecesOrOffersThePieceBuy) {
    struct Case {
        int64_t held;
        int bought;
        bool need;
        bool pieceBuy;
        bool unlocked;
        const char* count;
        float bar;
        float nameAlpha;
    };
    // Twenty pieces are needed. With 5 held the cell shows "5/20" and a bar of 40, and with 0 the
    // bar still keeps a width of 15. With 25 held the buy button takes the place of the count. A
    // bought product counts as owned even though 5 pieces would not be enough, and its name fades
    // to half.
    const Case cases[] = {{5, 0, true, false, false, "5/20", 40.0f, 1.0f},
                          {0, 0, true, false, false, "0/20", 15.0f, 1.0f},
                          {25, 0, false, true, false, nullptr, 0.0f, 1.0f},
                          {5, 1, false, false, true, nullptr, 0.0f, 0.5f}};
    // The shop is opened with an ordinary product just to obtain a cell. The lists are then
    // replaced per case and the cell is set up again.
    Player(1000, nlohmann::json::array({Outfit(1)}));
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    ControlGridShardItem& cell = *shop->TradeShopProductGenerator->ShownItems().front();
    const Tonvale::UI::ControlGridShardItemUI& ui = *cell.UI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        auto user = Tonvale::Global::User();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 2, "key": "stardust.default"}, {"pk": 8, "key": "character.zove"}, {"pk": 9, "key": "characterpiece.zove"}])", tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            ("[{\"pk\": 1, \"ItemPk\": 9, \"amount\": " + std::to_string(c.held) + "}]").c_str(), tests::nodes::Holding);
        // Product 40 costs 20 pieces of characterpiece.zove, gives character.zove and can be
        // bought once, so a single purchase means the character is owned.
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(
            nlohmann::json::array({Priced(40, 4, "characterpiece.zove", 20, "character.zove", 1, {{"limitCount", 1}})}).dump().c_str(), tests::nodes::Product);
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(
            ("[{\"ProductPk\": 40, \"buyCount\": " + std::to_string(c.bought) + ", \"periodicBuyCount\": " + std::to_string(c.bought) + "}]").c_str(),
            tests::nodes::UserProduct);
        ShowIn(cell, ProductOf(40), TabShopSubItemType::PIECE_CHARACTERSKIN);
        // A product paid in pieces uses the piece part of the cell in place of the normal purchase
        // part, whatever the count.
        EXPECT_TRUE(ui.RectPiece->ActiveSelf());
        EXPECT_FALSE(ui.RectPurchase->ActiveSelf());
        EXPECT_EQ(ui.RectNeedPiece->ActiveSelf(), c.need);
        EXPECT_EQ(ui.RectPurchaseWithPiece->ActiveSelf(), c.pieceBuy);
        EXPECT_EQ(ui.RectPieceUnlock->ActiveSelf(), c.unlocked);
        // Without an expected count the need-piece part is hidden, so its text and bar are not
        // compared.
        if (c.count) {
            EXPECT_EQ(ui.TextNeedPiece->GetText(), c.count);
            EXPECT_FLOAT_EQ(ui.RectProgressBar->SizeDelta().x, c.bar);
        }
        EXPECT_FLOAT_EQ(ui.TextCharacterName->color.a, c.nameAlpha);
    }
}

// The amount line of a currency product, its price and the colour of a price the balance cannot meet.
TEST_F(TabShop, ACurrencyCellShowsItsAmountAndAPriceTheBalanceCannotMeetInRed) {
    // The opened shop supplies a cell; the player's lists are then replaced with the currency
    // products, which are shown in that cell one after another.
    Player(1000, nlohmann::json::array({Outfit(1)}));
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    auto user = Tonvale::Global::User();
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 2, "key": "darkmatter"}, {"pk": 3, "key": "fragment"}])", tests::nodes::Item);
    // A balance of 40 lies between the two real prices: it is too little for 50 and enough for 30,
    // so both price colours appear.
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 2, "amount": 40}])", tests::nodes::Holding);
    // Four ways of showing a price or amount: product 50 has a bonus, 51 a random amount, 52 costs
    // nothing, and 53 is paid by an advert.
    user->Products = tests::nodes::Records<Tonvale::Models::Product>(
        nlohmann::json::array({Priced(50, 0, "darkmatter", 50, "fragment", 100, {{"bonus", nlohmann::json::array({{{"key", "fragment"}, {"value", 20}}})}}),
                               Priced(51, 0, "darkmatter", 30, "fragment", 10), Priced(52, 0, "darkmatter", 0, "fragment", 5),
                               Priced(53, 0, "advertisement", 0, "fragment", 5)})
            .dump()
            .c_str(),
        tests::nodes::Product);
    user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>("[]", tests::nodes::UserProduct);
    // The possible values of product 51 are listed out of order. The cell must show the lowest and
    // the highest, "x5 ~ 90", and not the first and the last or the fixed 10 of its item.
    user->RandomProductPercentages = tests::nodes::Records<Tonvale::Models::RandomProductPercentage>(
        R"([{"ProductPk": 51, "appearProportion": 50, "value": 20}, {"ProductPk": 51, "appearProportion": 30, "value": 5},
            {"ProductPk": 51, "appearProportion": 20, "value": 90}])");
    ControlGridShardItem& cell = *shop->TradeShopProductGenerator->ShownItems().front();
    const Tonvale::UI::ControlGridShardItemUI& ui = *cell.UI;
    const engine::Color red = ControlGridShardItem::colorCanNotPurchaseColor;

    ShowIn(cell, ProductOf(50), TabShopSubItemType::FRAGMENT);
    EXPECT_TRUE(ui.RectAmount->ActiveSelf());
    // The bonus is added in smaller, coloured text after the amount and is not summed into it: 100
    // and +20, not 120.
    EXPECT_EQ(ui.TextAmount->GetText(), "x 100 <size=20><color=#96FFEC>+20</color></size>");
    EXPECT_TRUE(ui.RectTextPrice->ActiveSelf());
    EXPECT_EQ(ui.TextPrice->GetText(), "50");
    EXPECT_EQ(ui.TextPrice->color, red) << "40 held against 50";

    ShowIn(cell, ProductOf(51), TabShopSubItemType::FRAGMENT);
    EXPECT_EQ(ui.TextAmount->GetText(), "x5 ~ 90");
    EXPECT_EQ(ui.TextPrice->GetText(), "30");
    EXPECT_EQ(ui.TextPrice->color, engine::Color::Black());

    ShowIn(cell, ProductOf(52), TabShopSubItemType::FRAGMENT);
    // A price of 0 is shown as the word for free and not as a number.
    EXPECT_EQ(ui.TextPrice->GetText(), Tonvale::L::Get("word.free"));

    ShowIn(cell, ProductOf(53), TabShopSubItemType::FRAGMENT);
    // An advert product swaps the price text for the advert mark, and no discount is shown either.
    EXPECT_TRUE(ui.RectAdPrice->ActiveSelf());
    EXPECT_FALSE(ui.RectTextPrice->ActiveSelf());
    EXPECT_FALSE(ui.RectDiscount->ActiveSelf());

    // Under a trade sub-tab the same product has no amount line.
    ShowIn(cell, ProductOf(50), TabShopSubItemType::STARDUST_ETC);
    EXPECT_FALSE(ui.RectAmount->ActiveSelf());
}

// The fragment sub-tab draws wide items, the energy one small ones; opening the energy shop stores the
// visit before the grid loads.
TEST_F(TabShop, TheFragmentShopDrawsWideItemsAndTheEnergyShopStoresItsVisitFirst) {
    // The two products differ in their group, 1 and 4. Each shop must list its own one alone, so
    // each grid is expected to hold exactly one item.
    Player(1000, nlohmann::json::array({Priced(60, 0, "stardust.default", 10, "fragment", 100, {{"ProductGroupPk", 1}}),
                                        Priced(61, 0, "stardust.default", 10, "energy.green", 5, {{"ProductGroupPk", 4}})}));
    auto currency = PopupManager::ShowPopupAsync<Tonvale::UI::PopupCurrencyShop>(Tonvale::UI::PopupCurrencyShopArgs(TabShopSubItemType::FRAGMENT), true,
                                                                                 IndicatorFlags::DO_NOT_OVERRIDE);
    StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupCurrencyShop>(); });
    auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupCurrencyShop>();
    ASSERT_TRUE(shop);
    StepUntil([shop] { return shop->IsInitialized(); });
    EXPECT_EQ(shop->PopupTitle(), "shop_currency");
    EXPECT_EQ(shop->CurrentSelectedTabSubItem()->tradeShopTapItemType, TabShopSubItemType::FRAGMENT);
    ASSERT_EQ(shop->TradeShopProductGenerator->ShownItems().size(), 1u);
    // Fragment products are drawn at size 2, while the energy product below is drawn at size 1.
    EXPECT_EQ(shop->TradeShopProductGenerator->ShownItems().front()->ItemSize, 2);
    // The currency shop is closed completely before the energy shop opens, so the checks below
    // concern a single open shop.
    shop->OnClickButtonBack();
    StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupCurrencyShop>(); });

    // Starting from 0 means that any other value found later was stored by opening the energy
    // shop.
    Tonvale::UserConfigs::EnergyShopTime.SetValue(0);
    auto energy = PopupManager::ShowPopupAsync<Tonvale::UI::PopupEnergyShop>(Tonvale::UI::PopupEnergyShopArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupEnergyShop>(); });
    auto* energyShop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupEnergyShop>();
    ASSERT_TRUE(energyShop);
    // A single step, taken before waiting for IsInitialized. The visit must already be stored by
    // then and not after the products have loaded.
    host.Step(1);
    EXPECT_NE(Tonvale::UserConfigs::EnergyShopTime.Value(), 0) << "stored before the grid's first fill ends";
    StepUntil([energyShop] { return energyShop->IsInitialized(); });
    EXPECT_EQ(energyShop->CurrentSelectedTabSubItem()->tradeShopTapItemType, TabShopSubItemType::ENERGY);
    ASSERT_EQ(energyShop->TradeShopProductGenerator->ShownItems().size(), 1u);
    EXPECT_EQ(energyShop->TradeShopProductGenerator->ShownItems().front()->ItemSize, 1);
}

// 1 day 1 h 1 min 1.5 s left reads 1, 01, 01, 01 and counts down; at 0 the text empties.
TEST_F(TabShop, ALimitTabCountsDownInDaysHoursMinutesAndSeconds) {
    // This group belongs to tab 3, which gives a time-limited tab whose countdown the test can
    // set.
    Player(1000, nlohmann::json::array({Outfit(1)}), "[]", "[" + Group(5, "TimeLimitStarbitShop_IDOL1") + "]");
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    auto* limit = dynamic_cast<Tonvale::UI::ControlTradeShopTabLimit*>(shop->ControlTradeShopTabList[3].Get());
    ASSERT_TRUE(limit);
    // 90061.5 is 86400 + 3600 + 60 + 1.5 seconds. The extra half second absorbs the time of one
    // step, so the seconds still read 1 after it. Setting the value directly keeps the expected
    // text independent of today's date.
    limit->RemainTime = 90061.5;
    host.Step(1);
    EXPECT_EQ(limit->TextRemainTime->GetText(), engine::Format(Tonvale::Util::GetRemainTimeFormat(false), 1, 1, 1, 1));
    EXPECT_LT(limit->RemainTime, 90061.5);
    // The text is refreshed as the tab is stepped, so one more step is needed before it empties.
    limit->RemainTime = 0.0;
    host.Step(1);
    EXPECT_EQ(limit->TextRemainTime->GetText(), "");
}

// Each piece is worth one star bit, so both counts in a row are equal and the total is 2 + 5 + 1 =
// 8. The three entries have the same key but must stay separate rows, in the order given.
TEST_F(TabShop, TheStarbitExchangeListsEveryPieceWithItsStarbitsAndTheTotal) {
    Player(0, nlohmann::json::array());
    std::vector<Tonvale::Models::RewardItem> pieces;
    for (int64_t value : {2, 5, 1}) {
        pieces.emplace_back("characterpiece.zove", value);
    }
    auto exchange = PopupManager::ShowPopupAsync<Tonvale::UI::PopupChangeToStarbit>(Tonvale::UI::PopupChangeToStarbitArgs(pieces), true,
                                                                                    IndicatorFlags::DO_NOT_OVERRIDE);
    // The popup is taken from the operation, which has none until the popup has been created.
    StepUntil([&exchange] { return exchange.Popup() != nullptr; });
    auto* popup = exchange.Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "changestarbit");
    EXPECT_EQ(popup->TextTotal->GetText(), Tonvale::L::Get("popup.changetostarbit.changeallcount", 8));
    std::vector<std::string> rows;
    // Reads the rows from the scroll content, in the order in which they are laid out there.
    for (const auto& row : popup->Scroll->content->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlChangeToStarbitItem>()) {
        EXPECT_EQ(row->TextPieceCount->GetText(), row->TextStarbitCount->GetText());
        rows.push_back(row->TextPieceCount->GetText());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"x2", "x5", "x1"}));
    popup->ButtonClose->onClick.Invoke();
    EXPECT_TRUE(StepUntil([&exchange] { return exchange.IsFinished(); }));
}

}  // namespace

namespace {

// The preview button of a cell opens its sample character full size; a cell without one opens nothing.
TEST_F(TabShop, TheCharacterPreviewButtonOpensTheCellsCharacterFullSize) {
    // The first product gives a cell to press. Afterwards the lists are replaced so that the same
    // cell shows a product with a character.
    Player(1000, nlohmann::json::array({Outfit(1)}));
    PopupTradeShop* shop = Open(PopupTradeShopArgs(TabShopSubItemType::STARDUST_CHARACTERSKIN));
    ASSERT_TRUE(shop);
    ControlGridShardItem& cell = *shop->TradeShopProductGenerator->ShownItems().front();
    // Whether this outfit has a sample character depends on the cell. If it has none, pressing the
    // preview must open nothing.
    if (!cell.CharacterView()) {
        cell.OnClickPreviewCharacter();
        host.Step(5);
        EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewCharacter>());
    }
    auto user = Tonvale::Global::User();
    // The character item names its root character, and the product set below gives this character
    // in exchange for pieces.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 2, "key": "stardust.default"}, {"pk": 8, "key": "character.zove", "category": 404, "rootCharacterKey": "rootcharacter.zove"},
            {"pk": 9, "key": "characterpiece.zove"}])",
        tests::nodes::Item);
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 9, "amount": 5}])", tests::nodes::Holding);
    user->Products = tests::nodes::Records<Tonvale::Models::Product>(
        nlohmann::json::array({Priced(40, 4, "characterpiece.zove", 20, "character.zove", 1, {{"limitCount", 1}})}).dump().c_str(), tests::nodes::Product);
    user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>("[]", tests::nodes::UserProduct);
    ShowIn(cell, ProductOf(40), TabShopSubItemType::PIECE_CHARACTERSKIN);
    // The character view may appear after the cell's setup has ended, so it is awaited before the
    // button is pressed.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(cell.CharacterView()); }));
    cell.UI->ButtonPreivewCharacter->onClick.Invoke();
    // The popup opens before its character has been loaded. The condition therefore first checks
    // that there is a popup and then waits for the character's object, since the key is read from
    // that character below.
    ASSERT_TRUE(StepUntil([] {
        auto* preview = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPreviewCharacter>();
        return preview && Tonvale::Story::CharacterViewHelper::ObjectOf(Tonvale::UI::MainDialogHelper::CharacterOf(preview->ControlMainDialog.Get()));
    }));
    auto* preview = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPreviewCharacter>();
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::CharacterKey(Tonvale::UI::MainDialogHelper::CharacterOf(preview->ControlMainDialog.Get())),
              "character.zove");
}

}  // namespace
