// The research lab's requests against the stand-in server: the sample's products and missions in the
// members the client reads, and what beginning, paying, cancelling, reporting and buying change.

#include <gtest/gtest.h>

#include <string>

#include "models/account/UserProfile.h"
#include "models/catalogue/Track.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "net/User.h"
#include "net/lab/ApiLabBeginResearch.h"
#include "net/lab/ApiLabCancelResearch.h"
#include "net/lab/ApiLabGet.h"
#include "net/lab/ApiLabMissionResearch.h"
#include "net/lab/ApiLabProductBuy.h"
#include "net/lab/ApiLabProductReport.h"
#include "net/lab/ApiUserLabMissionGet.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

// Its tests share one server, each with an account of its own.
class StandInLabTest : public StandInServerTest {
protected:
    // Set in the constructor, so the flag already holds when SetUp calls the base set-up.
    StandInLabTest() { shareTheServer = true; }

    void SetUp() override {
        StandInServerTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the sign-up would run on after a failed start.
        if (HasFatalFailure()) return;
        token = SignUp();
        // This call fills user, which nothing else in the fixture assigns. The tests read its
        // Tracks, Maps and Profile, so it has to come before any of them.
        SignInWithInitialInfo(token, user);
    }
    // Reads the balance the client holds in memory and sends no request. A before and after
    // comparison therefore also proves that the reply's item changes reached the user object.
    int64_t Fragments() const { return user->GetItemAmount("fragment"); }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

// Walks one product through its whole life: begin, pay each mission in list order, then report.
// Each stage is also tried too early or a second time, to see the refusal that guards it.
TEST_F(StandInLabTest, ResearchFromTheFirstMissionToTheReport) {
    ApiLabGet lab(token);
    Expect(lab);
    ASSERT_TRUE(lab.LabProducts && lab.LabMissions && lab.UserLabProducts && lab.UserLabMissions);
    ASSERT_EQ(lab.LabProducts->size(), 1u);
    const Tonvale::Models::LabProduct product = lab.LabProducts->front();
    EXPECT_EQ(product.State, Tonvale::Models::LabProductState::SELLING_UNLIMITED);
    ASSERT_FALSE(lab.LabMissions->empty());
    EXPECT_TRUE(lab.UserLabMissions->empty());

    ApiLabBeginResearch begin(product.LabProductID, token);
    Expect(begin);
    EXPECT_EQ(begin.OnResearchLabProductID, product.LabProductID);
    // Beginning a product also puts its first listed mission under research, without a separate
    // request.
    EXPECT_EQ(begin.OnResearchLabMissionID, lab.LabMissions->front().LabMissionID);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, product.LabProductID);

    // Reporting before every mission is paid is refused.
    ApiLabProductReport early(product.LabProductID, token);
    Expect(early, "Every mission must be completed first.");

    // A mission's goal is met by a cleared lab play of its track, of a pack the account does not hold yet.
    ApiLabMissionResearch unmet(lab.LabMissions->front().LabMissionID, token);
    // The product is under research by now, but no track has been played, so the goal alone blocks
    // the payment.
    Expect(unmet, "This mission's goals are not met yet.");
    int64_t paid = 0;
    for (const auto& mission : *lab.LabMissions) {
        // Finds the mission's track by pack and stage number, then clears each of its maps of mode
        // 0. An empty string from ClearedPlay means the play was accepted.
        for (const auto& track : *user->Tracks) {
            if (track.PackID != mission.PackID || track.StageNum != mission.Order) continue;
            for (const auto& map : *user->Maps)
                if (map.TrackID() == track.TrackID && map.Mode() == 0)
                    EXPECT_EQ(ClearedPlay(token, Tonvale::Models::PlayType::ROZEZUZ_FREE_PLAY, map.MapID()), "");
        }
        // Read after the plays, so anything they change in the balance stays out of the sum and
        // the difference is the mission's price alone.
        const int64_t before = Fragments();
        ApiLabMissionResearch research(mission.LabMissionID, token);
        Expect(research);
        EXPECT_EQ(Fragments(), before - mission.Price);
        paid += mission.Price;
        ApiLabMissionResearch again(mission.LabMissionID, token);
        Expect(again, "This mission is completed already.");
    }
    // If every mission were free, the balance checks in the loop would pass without a single
    // fragment being taken.
    EXPECT_GT(paid, 0);
    ApiUserLabMissionGet records(token);
    Expect(records);
    ASSERT_EQ(records.UserLabMissions->size(), lab.LabMissions->size());
    for (const auto& record : *records.UserLabMissions) EXPECT_EQ(record.State, Tonvale::Models::UserLabMissionState::COMPLETED);
    // Zero stands for no mission under research, which is the state once the last one is paid.
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 0);

    const int64_t before = Fragments();
    ApiLabProductReport report(product.LabProductID, token);
    Expect(report);
    // The report takes the product's price and gives its reward in one reply. The last reward item
    // is the one counted in fragments: with 500 before, a price of 200 and a reward of 30, the
    // balance must read 330.
    EXPECT_EQ(Fragments(), before - product.Price + product.RewardItems.back().Value);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    EXPECT_TRUE(user->GetPackUnlock(product.PackID)) << "the researched pack is the player's";
    EXPECT_TRUE(user->GetLabProductUnlock(product.LabProductID));
    // Ownership gained by research counts the same as a purchase, so buying afterwards is refused.
    ApiLabProductBuy buy(product.LabProductID, token);
    Expect(buy, "You own this product already.");
}

// Covers the other way to own the product: research is begun and dropped, no mission is paid, and
// the product is then bought.
TEST_F(StandInLabTest, CancelKeepsTheRecordsAndBuyOwnsOutright) {
    ApiLabGet lab(token);
    Expect(lab);
    const Tonvale::Models::LabProduct product = lab.LabProducts->front();
    ApiLabCancelResearch notResearching(product.LabProductID, token);
    Expect(notResearching, "This product is not under research.");
    ApiLabBeginResearch begin(product.LabProductID, token);
    Expect(begin);
    ApiLabCancelResearch cancel(product.LabProductID, token);
    Expect(cancel);
    EXPECT_EQ(cancel.OnResearchLabProductID, 0);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    ApiUserLabMissionGet records(token);
    Expect(records);
    // Beginning made a record for each mission, not just the first, and cancelling removed none of
    // them.
    EXPECT_EQ(records.UserLabMissions->size(), lab.LabMissions->size()) << "research once begun stays on record";

    // The sample has a single product, and 99 is not its ID.
    ApiLabBeginResearch unknown(99, token);
    Expect(unknown, "There is no such lab product.");

    const int64_t before = Fragments();
    ApiLabProductBuy buy(product.LabProductID, token);
    Expect(buy);
    // A purchase charges BuyPrice, where the report charges Price, and it gives the same reward
    // item.
    EXPECT_EQ(Fragments(), before - product.BuyPrice + product.RewardItems.back().Value);
    EXPECT_TRUE(user->GetLabProductUnlock(product.LabProductID));
    // A new request is needed because lab still holds the lists from before the purchase.
    ApiLabGet after(token);
    Expect(after);
    ASSERT_EQ(after.UserLabProducts->size(), 1u);
    EXPECT_EQ(after.UserLabProducts->front().LabProductID, product.LabProductID);
}

}  // namespace

namespace {

// Each mission's track is the one of its pack whose stage number is the mission's order.
TEST_F(StandInLabTest, EveryMissionHasTheTrackAtItsPlaceInThePack) {
    ApiLabGet lab(token);
    Expect(lab);
    ASSERT_TRUE(lab.LabMissions && user->Tracks);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(lab.LabMissions->empty());
    for (const auto& mission : *lab.LabMissions) {
        SCOPED_TRACE(mission.Order);
        int matches = 0;
        for (const auto& track : *user->Tracks)
            if (track.PackID == mission.PackID && track.StageNum == mission.Order) ++matches;
        // The research test relies on exactly one match. With none it would play nothing and the
        // goal would stay unmet; with two it would play a track that is not the mission's.
        EXPECT_EQ(matches, 1);
    }
}

}  // namespace
