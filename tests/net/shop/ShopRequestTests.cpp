// The shop's requests on the wire, and how their replies are read.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "models/shop/Product.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/ApiTestKit.h"
#include "net/shop/ApiBuyEventProduct.h"
#include "net/shop/ApiBuyProduct.h"
#include "net/shop/ApiBuyVeziraDovova.h"
#include "net/shop/ApiGetVeziraDovova.h"
#include "net/shop/ApiProductBundleBuy.h"
#include "net/shop/ApiProductListGet.h"
#include "net/shop/ApiPurchaseProductBuy.h"
#include "net/shop/ApiPurchaseProductGetList.h"
#include "net/shop/ApiPurchaseTrackExtremeUnlock.h"
#include "net/shop/ApiSupplyEnergy.h"
#include "net/shop/ApiUserMembershipGet.h"
#include "net/shop/ApiUserProductListGet.h"

namespace {

using namespace Tonvale::Api;
using apitest::Make;

class ShopRequests : public apitest::ApiTest {};

TEST_F(ShopRequests, PathsMethodsFieldsTokensAndTimeouts) {
    const std::string tok = "tok";
    ExpectShapes({
        {"buy", Make<ApiBuyProduct>(int64_t{7}, tok, 5, ApiBuyProduct::NoSelection), "POST", "/api/buy/product/7",
         {{"isSubscription", "0"}, {"amount", "5"}}, "tok", 30},
        {"buy with a choice", Make<ApiBuyProduct>(int64_t{7}, tok, 1, 2), "POST", "/api/buy/product/7",
         {{"isSubscription", "0"}, {"amount", "1"}, {"selection", "2"}}, "tok", 30},
        {"bundle", Make<ApiProductBundleBuy>(3, tok), "POST", "/api/productbundle/buy/3", {}, "tok", 30},
        {"products", Make<ApiProductListGet>(tok), "GET", "/api/product", {}, "tok", 30},
        {"purchase counts", Make<ApiUserProductListGet>(tok), "GET", "/api/userproduct", {}, "tok", 30},
        {"memberships", Make<ApiUserMembershipGet>(tok), "GET", "/api/userMembership", {}, "tok", 30},
        {"astral melody", Make<ApiGetVeziraDovova>(tok), "GET", "/api/veziradovova", {}, "tok", 30},
        {"astral melody for money", Make<ApiBuyVeziraDovova>(tok), "POST", "/api/veziradovova/buy", {}, "tok", 30},
        {"event product", Make<ApiBuyEventProduct>(int64_t{9}, tok), "POST", "/api/buy/mossgate/product/9", {}, "tok", 30},
        {"product for money", Make<ApiPurchaseProductBuy>(int64_t{9}, 2, tok), "POST", "/api/purchase/product/9", {{"amount", "2"}},
         "tok", 30},
        {"products for money", Make<ApiPurchaseProductGetList>(tok), "GET", "/api/purchase/product", {}, "tok", 30},
        {"energy supply", Make<ApiSupplyEnergy>(int64_t{4}, std::string("energy.green"), int64_t{3}, tok), "POST",
         "/api/userpack/supply/energy", {{"packID", "4"}, {"energyType", "energy.green"}, {"amount", "3"}}, "tok", 30},
    });
}

TEST_F(ShopRequests, ABuyReplyWithoutRandomItemsGivesAnEmptyListAndOneWithThemReadsThem) {
    SignedInUser();
    server.On("POST", "/api/buy/product/7", apitest::Reply(nlohmann::json::object()));
    ApiBuyProduct plain(7, "tok", 1, ApiBuyProduct::NoSelection);
    ASSERT_TRUE(Run(plain));
    EXPECT_TRUE(plain.Response->IsSucceed);
    EXPECT_TRUE(plain.RandomRewardItems.empty());
    server.On("POST", "/api/buy/product/8", apitest::Reply({{"randomItems", {{{"key", "fragment"}, {"value", 30}}}}}));
    ApiBuyProduct random(8, "tok", 1, ApiBuyProduct::NoSelection);
    ASSERT_TRUE(Run(random));
    ASSERT_EQ(random.RandomRewardItems.size(), 1u);
    EXPECT_EQ(random.RandomRewardItems[0].Key(), "fragment");
    EXPECT_EQ(random.RandomRewardItems[0].Value, 30);
}

TEST_F(ShopRequests, AMembershipReplyWithoutTheListEmptiesTheRecords) {
    SignedInUser();
    server.On("GET", "/api/userMembership", apitest::Reply(nlohmann::json::object()));
    ApiUserMembershipGet memberships("tok");
    ASSERT_TRUE(Run(memberships));
    ASSERT_TRUE(memberships.UserMembershipRecords);
    EXPECT_TRUE(memberships.UserMembershipRecords->empty());
}

TEST_F(ShopRequests, AnEnergySupplyReadsItsTicketOnlyInState1) {
    SignedInUser();
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        server.On("POST", "/api/userpack/supply/energy",
                  tests::ScriptedReply{200,
                                       nlohmann::json{{"state", state}, {"message", ""}, {"data", {{"energy", 12}, {"ticketKey", "trialticket.x"}}}}.dump(),
                                       "application/json"});
        ApiSupplyEnergy supply(4, "energy.green", 3, "tok");
        ASSERT_TRUE(Run(supply));
        EXPECT_EQ(supply.State, state);
        EXPECT_EQ(supply.Energy, 12);
        EXPECT_EQ(supply.TicketKey, state == 1 ? "trialticket.x" : "");
    }
}

TEST_F(ShopRequests, TheProductsForMoneyAreTheBareArrayOfTheReply) {
    SignedInUser();
    server.On("GET", "/api/purchase/product",
              tests::ScriptedReply{200, nlohmann::json::array({tests::nodes::Product({{"pk", 4}})}).dump(), "application/json"});
    ApiPurchaseProductGetList list("tok");
    ASSERT_TRUE(Run(list));
    ASSERT_TRUE(list.Products);
    ASSERT_EQ(list.Products->size(), 1u);
    EXPECT_EQ(list.Products->front().ProductID(), 4);
}

}  // namespace
