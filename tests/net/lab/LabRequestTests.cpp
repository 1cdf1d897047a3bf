/*
 * Runs the lab requests against a scripted server and checks their paths, the research ids they
 * write to the user's profile and how an owned product record enters the user's list. The product
 * or mission id travels in the path, and the posts have an empty body. A reply is read in full
 * before the user is touched, so a failed or unreadable one leaves the profile and the list as
 * they were. The tests share state through the signed-in user, and in some of them a request
 * starts from what the one before it wrote.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "models/account/UserProfile.h"
#include "models/lab/UserLabProduct.h"
#include "net/ApiTestKit.h"
#include "net/lab/ApiLabBeginResearch.h"
#include "net/lab/ApiLabCancelResearch.h"
#include "net/lab/ApiLabGet.h"
#include "net/lab/ApiLabMissionResearch.h"
#include "net/lab/ApiLabProductBuy.h"
#include "net/lab/ApiLabProductReport.h"
#include "net/lab/ApiUserLabMissionGet.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Make;
using apitest::Reply;
using namespace Tonvale::Api;
namespace nodes = tests::nodes;

class LabRequests : public apitest::ApiTest {
protected:
    // A signed-in user researching product 5, mission 8, who owns lab product 3 as record 40.
    std::shared_ptr<Tonvale::User> Researcher() {
        // The ids 5 and 8 are different and not 0, so a cleared id, an untouched one and a swap of
        // the two can be told apart.
        auto user = SignedInUser();
        user->Profile()->OnResearchLabProductPkOrZero = 5;
        user->Profile()->OnResearchLabMissionPkOrZero = 8;
        user->UserLabProducts = nodes::Records<Tonvale::Models::UserLabProduct>(R"([{"pk": 40, "LabProductPk": 3}])", nodes::UserLabProduct);
        return user;
    }
};

TEST_F(LabRequests, PathsCarryTheIdAndThePostsSendAnEmptyForm) {
    // This is 2^53 + 1, the first whole number a double can't hold. An id that passed through a
    // double would show up in the path as 9007199254740992.
    const int64_t big = 9007199254740993;
    ExpectShapes({
        {"lab", Make<ApiLabGet>(std::string("tok")), "GET", "/api/lab", {}, "tok", 30},
        {"mission records", Make<ApiUserLabMissionGet>(std::string("tok")), "GET", "/api/lab/userlabmission", {}, "tok", 30},
        {"begin", Make<ApiLabBeginResearch>(int64_t{12}, std::string("tok")), "POST", "/api/lab/product/12/beginResearch", {}, "tok", 30},
        {"cancel", Make<ApiLabCancelResearch>(big, std::string("tok")), "POST", "/api/lab/product/9007199254740993/cancelResearch", {}, "tok", 30},
        {"mission", Make<ApiLabMissionResearch>(int64_t{7}, std::string("tok")), "POST", "/api/lab/mission/7/research", {}, "tok", 30},
        {"buy", Make<ApiLabProductBuy>(int64_t{3}, std::string("tok")), "POST", "/api/lab/product/3/buy", {}, "tok", 30},
        {"report", Make<ApiLabProductReport>(int64_t{4}, std::string("tok")), "POST", "/api/lab/product/4/report", {}, "tok", 30},
    });
}

TEST_F(LabRequests, BeginAndCancelWriteBothResearchIdsToTheProfile) {
    auto user = Researcher();
    // 0 stands for no mission: beginning product 12 also has to clear mission 8, which the
    // researcher came with.
    server.On("POST", "/api/lab/product/12/beginResearch", Reply({{"onResearchLabProductPkOrZero", 12}, {"onResearchLabMissionPkOrZero", 0}}));
    ApiLabBeginResearch begin(12, "tok");
    ASSERT_TRUE(Run(begin));
    ASSERT_TRUE(begin.Response->IsSucceed);
    EXPECT_EQ(server.LastRequest().Body, "");
    EXPECT_EQ(begin.OnResearchLabProductID, 12);
    EXPECT_EQ(begin.OnResearchLabMissionID, 0);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 12);
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 0);

    server.On("POST", "/api/lab/product/12/cancelResearch", Reply({{"onResearchLabProductPkOrZero", 0}, {"onResearchLabMissionPkOrZero", 0}}));
    // The begin reply has just set this to 0, the value the cancel writes too. Putting 8 back
    // makes the cancel's write visible.
    user->Profile()->OnResearchLabMissionPkOrZero = 8;
    ApiLabCancelResearch cancel(12, "tok");
    ASSERT_TRUE(Run(cancel));
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 0);

    // The reply names a mission but no product, so this request writes just the mission id and the
    // product id stays at the 0 left by the cancel.
    server.On("POST", "/api/lab/mission/8/research", Reply({{"onResearchLabMissionPkOrZero", 9}}));
    ApiLabMissionResearch mission(8, "tok");
    ASSERT_TRUE(Run(mission));
    EXPECT_EQ(mission.OnResearchLabMissionID, 9);
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 9);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
}

TEST_F(LabRequests, BuyChangesOnlyTheProductIdAndAReportReplacesAKnownRecord) {
    auto user = Researcher();
    // The bought product comes as a new record, 41, and the reply has no mission id; a buy must
    // accept that.
    server.On("POST", "/api/lab/product/5/buy",
              Reply({{"onResearchLabProductPkOrZero", 0}, {"userLabProduct", nodes::UserLabProduct({{"pk", 41}, {"LabProductPk", 5}})}}));
    ApiLabProductBuy buy(5, "tok");
    ASSERT_TRUE(Run(buy));
    EXPECT_EQ(buy.OnResearchLabProductID, 0);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 8) << "a buy leaves the mission id";
    // Record 41 isn't in the list yet, so it is added behind record 40.
    ASSERT_EQ(user->UserLabProducts->size(), 2u);
    EXPECT_EQ(user->UserLabProducts->at(1).UserLabProductID, 41);

    // Record 40 again, now with product 6 in place of 3. Records are matched by pk, not by
    // LabProductPk.
    server.On("POST", "/api/lab/product/3/report",
              Reply({{"onResearchLabProductPkOrZero", 0}, {"onResearchLabMissionPkOrZero", 0},
                     {"userLabProduct", nodes::UserLabProduct({{"pk", 40}, {"LabProductPk", 6}})}}));
    ApiLabProductReport report(3, "tok");
    ASSERT_TRUE(Run(report));
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 0);
    ASSERT_EQ(user->UserLabProducts->size(), 2u) << "the record with the same id is replaced, not added";
    // The replaced record doesn't keep its place: the old 40 is taken out and the new one goes to
    // the end, turning 40, 41 into 41, 40. Code must not hold on to an index across a report.
    EXPECT_EQ(user->UserLabProducts->at(0).UserLabProductID, 41);
    EXPECT_EQ(user->UserLabProducts->at(1).UserLabProductID, 40);
    EXPECT_EQ(user->UserLabProducts->at(1).LabProductID, 6);
}

TEST_F(LabRequests, AFailedOrUnreadableReplyChangesNothing) {
    struct Case {
        const char* name;
        int status;
        nlohmann::json data;
    };
    // The first body could be read, so its status is what rejects it. The others arrive with
    // status 200 and break one rule each: a missing mission id, a missing record, or an id below 0
    // in the profile field or in the record.
    const Case cases[] = {
        {"status 500", 500, {{"onResearchLabProductPkOrZero", 1}, {"onResearchLabMissionPkOrZero", 2},
                             {"userLabProduct", nodes::UserLabProduct({{"pk", 99}})}}},
        // The ids are read before anything is written: a reply without the mission id keeps the product id too.
        {"report without its mission id", 200, {{"onResearchLabProductPkOrZero", 1}, {"userLabProduct", nodes::UserLabProduct({{"pk", 99}})}}},
        {"report without its record", 200, {{"onResearchLabProductPkOrZero", 1}, {"onResearchLabMissionPkOrZero", 2}}},
        // An id is never below 0; 0 is the one that names no product.
        {"a product id of -1", 200, {{"onResearchLabProductPkOrZero", -1}, {"onResearchLabMissionPkOrZero", 2},
                                     {"userLabProduct", nodes::UserLabProduct({{"pk", 99}})}}},
        {"an owned record of product -1", 200, {{"onResearchLabProductPkOrZero", 1}, {"onResearchLabMissionPkOrZero", 2},
                                                {"userLabProduct", nodes::UserLabProduct({{"pk", 99}, {"LabProductPk", -1}})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called inside the loop so that each case starts again from product 5, mission 8 and a
        // list with record 40.
        auto user = Researcher();
        const auto before = user->UserLabProducts;
        server.On("POST", "/api/lab/product/5/report", Reply(c.data, c.status));
        ApiLabProductReport report(5, "tok");
        ASSERT_TRUE(Run(report));
        // False for the status 200 cases too: a reply that can't be read counts as failed.
        EXPECT_FALSE(report.Response->IsSucceed);
        EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 5);
        EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 8);
        EXPECT_EQ(user->UserLabProducts, before);
        // The request's own field also stays at its initial 0, though the replies offer 1 or -1.
        EXPECT_EQ(report.OnResearchLabProductID, 0);
    }
    // The lab's lists: a product of id -1 or of a price below 0 reads none of them.
    for (const nlohmann::json& product : {nodes::LabProduct({{"pk", -1}}), nodes::LabProduct({{"buyPrice", -1}})}) {
        SCOPED_TRACE(product.dump());
        // The bad product comes second, after a readable one, so the failure is at index 1 and the
        // product already read must not be kept.
        server.On("GET", "/api/lab", Reply({{"labProducts", {nodes::LabProduct({}), product}}, {"userLabProducts", nlohmann::json::array()},
                                            {"labMissions", nlohmann::json::array()}, {"userLabMissions", nlohmann::json::array()}}));
        ApiLabGet lab("tok");
        ASSERT_TRUE(Run(lab));
        EXPECT_FALSE(lab.Response->IsSucceed);
        EXPECT_FALSE(lab.LabProducts);
        // The expected text ends at the dot because the failing field differs between the two
        // cases: the pk in one, the price in the other.
        EXPECT_TRUE(LoggedReadFailure("\"labProducts[1]."));
    }
    auto user = Researcher();
    // The refused reply names product 5 and no mission. Had it been applied the way a successful
    // begin is, mission 8 would be at risk; it has to remain.
    server.On("POST", "/api/lab/product/5/beginResearch", Reply({{"onResearchLabProductPkOrZero", 5}}, 500));
    ApiLabBeginResearch begin(5, "tok");
    ASSERT_TRUE(Run(begin));
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 8);
}

}  // namespace
