// The stand-in server's shop, asked by the client's own shop requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/shop/Product.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/shop/ApiBuyEventProduct.h"
#include "net/shop/ApiBuyProduct.h"
#include "net/shop/ApiBuyVeziraDovova.h"
#include "net/shop/ApiProductBundleBuy.h"
#include "net/shop/ApiProductListGet.h"
#include "net/shop/ApiPurchaseProductBuy.h"
#include "net/shop/ApiPurchaseProductGetList.h"
#include "net/shop/ApiPurchaseTrackExtremeUnlock.h"
#include "net/shop/ApiSupplyEnergy.h"
#include "net/shop/ApiUserMembershipGet.h"
#include "net/shop/ApiUserProductListGet.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::Api::ApiBuyProduct;

// Its tests share one server, each with an account of its own.
class StandInShopTest : public StandInServerTest {
protected:
    StandInShopTest() { shareTheServer = true; }
};

TEST_F(StandInShopTest, AnUnknownProductOrBundleIsRefusedWithAMessage) {
    const std::string token = SignUp();
    CurrentUserWith(token);
    ApiBuyProduct purchase(99, token, 1, ApiBuyProduct::NoSelection);
    Expect(purchase, "There is no such product.");
    EXPECT_EQ(standIn.LogLines("POST /api/buy/product/99 404").size(), 1u) << standIn.Log();
    Tonvale::Api::ApiProductBundleBuy bundle(3, token);
    Expect(bundle, "There is no such bundle.");
}

// Three units of the 40-fragment ticket product: 120 fragments spent, nine tickets given, the count kept.
TEST_F(StandInShopTest, APurchaseSpendsTheServersPriceGivesTheItemsAndCountsTheUnits) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    Tonvale::Api::ApiProductListGet products(token);
    Expect(products);
    ASSERT_TRUE(products.Products);
    // The tickets, the two packs, the two single tracks, the bundle's dark matter, the two trade products,
    // the currency tab's dark matter and energy, the pack tile's music pack, package and dark package, and
    // a note skin, a character skin, a background, a hit-sound set and a sticker.
    ASSERT_EQ(products.Products->size(), 18u);
    const int64_t fragments = user->GetItemAmount("fragment");
    const int64_t tickets = user->GetItemAmount("gachaticket.basic");
    ApiBuyProduct purchase(1, token, 3, ApiBuyProduct::NoSelection);
    Expect(purchase);
    EXPECT_TRUE(purchase.RandomRewardItems.empty());
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments - 120);
    EXPECT_EQ(user->GetItemAmount("gachaticket.basic"), tickets + 9);
    Tonvale::Api::ApiUserProductListGet counts(token);
    Expect(counts);
    ASSERT_TRUE(counts.UserProducts);
    ASSERT_EQ(counts.UserProducts->size(), 1u);
    EXPECT_EQ(counts.UserProducts->front().ProductID(), 1);
    EXPECT_EQ(counts.UserProducts->front().BuyCount(), 3);
}

TEST_F(StandInShopTest, AnOwnedPackTooManyUnitsAndTooLittleMoneyAreRefused) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    // The starter pack is held from the start; another pack is sold once, and its songs come with it.
    ApiBuyProduct starter(101, token, 1, ApiBuyProduct::NoSelection);
    Expect(starter, "You own this product already.");
    EXPECT_FALSE(user->GetPackUnlock(2));
    ApiBuyProduct pack(2, token, 1, ApiBuyProduct::NoSelection);
    Expect(pack);
    EXPECT_TRUE(user->GetPackUnlock(2));
    EXPECT_TRUE(user->GetTrackUnlock(3));
    ApiBuyProduct owned(2, token, 1, ApiBuyProduct::NoSelection);
    Expect(owned, "You own this product already.");
    ApiBuyProduct tooMany(1, token, 101, ApiBuyProduct::NoSelection);
    Expect(tooMany, "At most 100 units can be bought at once.");
    ApiBuyProduct none(1, token, 0, ApiBuyProduct::NoSelection);
    Expect(none, "Buy at least one unit.");
    // 2,845 fragments buy 71 units; the 100 asked for are refused before anything is written.
    ApiBuyProduct shortOfMoney(1, token, 100, ApiBuyProduct::NoSelection);
    Expect(shortOfMoney, "Not enough fragment: 4000 needed, 2845 held.");
    EXPECT_EQ(user->GetItemAmount("fragment"), 3000 - 155);
}

// A membership the client believes in changes nothing: the account holds none, so the list is empty.
TEST_F(StandInShopTest, TheMembershipListIsTheAccountsOwn) {
    const std::string token = SignUp();
    CurrentUserWith(token);
    Tonvale::Api::ApiUserMembershipGet memberships(token);
    Expect(memberships);
    ASSERT_TRUE(memberships.UserMembershipRecords);
    EXPECT_TRUE(memberships.UserMembershipRecords->empty());
    Tonvale::Api::ApiProductListGet products(token);
    Expect(products);
    ASSERT_TRUE(products.Products);
    EXPECT_EQ(products.Products->front().ProductKey(), "product.gachaticket_three");
}

// What the sample does not sell is refused with the player's message, and the money list is empty.
TEST_F(StandInShopTest, NothingIsSoldForMoneyForEventsOrAsEnergy) {
    const std::string token = SignUp();
    CurrentUserWith(token);
    Tonvale::Api::ApiBuyVeziraDovova astral(token);
    Expect(astral, "Astral melody is not sold for money here.");
    Tonvale::Api::ApiBuyEventProduct event(9, token);
    Expect(event, "There is no such event product.");
    Tonvale::Api::ApiPurchaseProductBuy money(9, 1, token);
    Expect(money, "Nothing is sold for money here.");
    Tonvale::Api::ApiPurchaseTrackExtremeUnlock extreme(1, token);
    Expect(extreme, "Nothing is sold for money here.");
    Tonvale::Api::ApiSupplyEnergy supply(1, "energy.green", 1, token);
    Expect(supply, "No pack takes energy here.");
    Tonvale::Api::ApiPurchaseProductGetList list(token);
    Expect(list);
    ASSERT_TRUE(list.Products);
    EXPECT_TRUE(list.Products->empty());
}

}  // namespace
