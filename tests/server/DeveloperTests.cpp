// The stand-in server's developer requests: the offline export's lists and constants, and the test
// server's item grant and delete.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/developer/ApiGetMetadata.h"
#include "net/developer/ApiMapGetListForOffline.h"
#include "net/developer/ApiPackGetListForOffline.h"
#include "net/developer/ApiTrackGetListForOffline.h"
#include "net/developer/ApiUserItemCreate.h"
#include "net/developer/ApiUserItemDelete.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

// Before a test body runs, SetUp starts the base fixture, signs up one account and loads its
// catalogue and holdings into `user`. The tests then send requests with `token` and read `user` to
// see what the replies changed.
class StandInDeveloperTest : public StandInServerTest {
protected:
    // The developer tools are a super account's.
    void SetUp() override {
        // Set before the base SetUp, so the argument is in place when that runs.
        serverArguments = {"--super-accounts", "tester01"};
        StandInServerTest::SetUp();
        // A fatal assertion leaves only the function it fails in, so a failed base SetUp still
        // returns here; without this check the sign-up would run on a half-made fixture.
        if (HasFatalFailure()) return;
        token = SignUp();
        SignInWithInitialInfo(token, user);
    }
    // Reads the client's own copy of the holdings, not the server's. -1 means no entry, which
    // keeps it apart from an entry with amount 0.
    int64_t HeldAmount(int64_t itemID) const {
        const Tonvale::Models::UserItem* held =
            Tonvale::FirstOf(user->UserItems, [itemID](const Tonvale::Models::UserItem& entry) { return entry.ItemID == itemID; });
        return held ? held->Amount : -1;
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInDeveloperTest, TheOfflineListsAreTheCataloguesAndTheConstantsReadWhole) {
    ApiTrackGetListForOffline tracks(token);
    ApiMapGetListForOffline maps(token);
    ApiPackGetListForOffline packs(token);
    ApiGetMetadata metadata(token);
    // The list type is spelled out because the four pointers have different types, and a bare
    // braced list could not be deduced.
    for (VodiVoza::WebRequest* request : std::initializer_list<VodiVoza::WebRequest*>{&tracks, &maps, &packs, &metadata}) Expect(*request);
    ASSERT_TRUE(tracks.Tracks && maps.Maps && packs.Packs);
    EXPECT_EQ(tracks.Tracks->size(), user->Tracks->size());
    EXPECT_EQ(maps.Maps->size(), user->Maps->size());
    EXPECT_EQ(packs.Packs->size(), user->Packs->size());
    EXPECT_EQ(metadata.PlayWithFriendCostMoneyType, "veziradovova");
    EXPECT_EQ(metadata.PlayWithFriendCostPrice, 5);
    EXPECT_EQ(metadata.MaxFriendCount, 50);
    EXPECT_TRUE(metadata.MusicListCategories.has_value());
}

TEST_F(StandInDeveloperTest, AGrantAddsToTheHoldingAndADeleteTakesItAway) {
    const Tonvale::Models::Item& item = user->Items->front();
    // -1 when the account does not hold the item yet; the grant then has to give exactly 3, while
    // a holding of 5 has to become 8.
    const int64_t before = HeldAmount(item.ItemID);
    ApiUserItemCreate grant(item.ItemID, 3, token);
    Expect(grant);
    EXPECT_EQ(HeldAmount(item.ItemID), before < 0 ? 3 : before + 3) << "the reply's changed items reach the account";

    ApiUserItemCreate none(item.ItemID, 0, token);
    Expect(none, "The amount must be a positive whole number.");
    // The amount is valid here, so the refusal can only be about the item.
    ApiUserItemCreate unknown(987654321, 1, token);
    Expect(unknown, "There is no such item.");

    ApiUserItemDelete remove(item.ItemID, token);
    Expect(remove);
    // The delete names no amount. At least 3 were held after the grant, so this refusal shows that
    // one delete removes the whole holding, not one unit.
    ApiUserItemDelete again(item.ItemID, token);
    Expect(again, ("You do not have \"" + item.Key + "\".").c_str());
}

}  // namespace
