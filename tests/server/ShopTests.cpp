// The stand-in server's shop, asked by the client's own purchase request.

#include <gtest/gtest.h>

#include <string>

#include "net/shop/ApiBuyProduct.h"
#include "net/WebResponse.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;

class StandInShopTest : public StandInServerTest {};

TEST_F(StandInShopTest, APurchaseIsRefusedWithAMessageAsTheSampleSellsNothing) {
    const std::string token = SignUp();
    CurrentUserWith(token);
    Tonvale::Api::ApiBuyProduct purchase(7, token, 1, Tonvale::Api::ApiBuyProduct::NoSelection);
    ASSERT_TRUE(Run(purchase));
    EXPECT_FALSE(purchase.Response->IsSucceed);
    EXPECT_EQ(purchase.Response->Message, "There is no such product.");
    EXPECT_EQ(standIn.LogLines("POST /api/buy/product/7 404").size(), 1u) << standIn.Log();
}

}  // namespace
