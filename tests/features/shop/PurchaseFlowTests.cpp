// The purchase with a currency against the loopback server: the question, the request, the reward popups
// and what the callback hears.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/gacha/PopupReward3.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ProductHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/RandomProductPercentage.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::Helper::ProductHelper;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupReward3;
using Tonvale::UI::PopupYesNo;

// Runs whole purchases of product 7 against a scripted server and plays the user's part in the
// popups. Player fills the global user, ReplyToPurchase scripts the answers, Buy starts the task,
// and Answer and TakeRewards close the popups it waits on, in the order it shows them. The
// callback's results gather in `heard`, and the requests the server received show what was really
// sent. The last path segment must match the product key that Player sets up.
constexpr const char* kBuyPath = "/api/buy/product/7";

// Keeps the purchase task moving by stepping the host: a purchase stops at each popup until a
// helper closes it, so a test has to handle the popups in the order they appear.
class PurchaseFlow : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
    }
    // A signed-in player holding `fragments`, and product 7: 40 fragments a unit, giving 2 tickets.
    std::shared_ptr<Tonvale::User> Player(int64_t fragments) {
        auto user = SignedInUser();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 2, "key": "fragment"}, {"pk": 6, "key": "gachaticket.basic"}])", tests::nodes::Item);
        // The holding points at item 2, the fragments, which is the currency the purchase is
        // checked against.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            ("[{\"pk\": 1, \"ItemPk\": 2, \"amount\": " + std::to_string(fragments) + "}]").c_str(), tests::nodes::Holding);
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(
            R"([{"pk": 7, "key": "product.tickets", "price": 40, "discountedPrice": 40, "state": 2,
                 "items": [{"key": "gachaticket.basic", "value": 2}]}])",
            tests::nodes::Product);
        return user;
    }
    // Reads the global user, so Player has to be called first.
    Tonvale::Models::Product Product() const { return Tonvale::Global::User()->Products->front(); }

    // Starts the purchase; the callback's answers are collected in `heard`.
    void Buy(int32_t amount) {
        // The task runs until its first wait inside this call, so a refusal found before that is
        // already in `heard` when Buy returns.
        VodiVoza::LoomTaskExtension::Run(ProductHelper::TryBuyProductAsync(Product(), amount, [this](bool bought) { heard.push_back(bought); }));
    }
    // Returns null when no popup of type T comes to the top within the limit, also when a popup of
    // another type is there. Callers must check the result.
    template <class T>
    T* WaitFor() {
        StepUntil([] { return dynamic_cast<T*>(PopupManager::GetCurrentPopup()) != nullptr; }, 120);
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // ASSERT_TRUE leaves only this helper, not the test that called it, so a missing question
    // surfaces again in the checks that follow.
    void Answer(bool yes) {
        auto* question = WaitFor<PopupYesNo>();
        ASSERT_TRUE(question);
        // The result has to be set before Close, because closing is what lets the waiting purchase
        // go on and read it.
        question->Result = yes;
        question->Close();
    }
    // The lines of the reward popup on top, which is then closed.
    std::vector<std::pair<std::string, int64_t>> TakeRewards() {
        std::vector<std::pair<std::string, int64_t>> lines;
        auto* popup = WaitFor<PopupReward3>();
        // Without a popup the list stays empty, so the caller's comparison fails instead of a null
        // pointer being used.
        if (!popup) return lines;
        host.Step(2);
        for (const auto& line : popup->RewardItemList) lines.emplace_back(line.Key(), line.Value);
        popup->Close();
        // Gives the closed popup time to leave, so that a second call right after this one finds
        // the next reward popup and not the same one.
        host.Step(2);
        return lines;
    }
    size_t Sent(const char* method, const char* path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    // Scripts both requests of a successful purchase: the POST itself and the read of the purchase
    // counts that follows it. The count of 3 is a fixed answer and does not depend on the amount
    // bought.
    void ReplyToPurchase(const nlohmann::json& data) {
        server.On("POST", kBuyPath, apitest::Reply(data));
        server.On("GET", "/api/userproduct",
                  apitest::Reply({{"userproducts", nlohmann::json::array({tests::nodes::UserProduct({{"ProductPk", 7}, {"buyCount", 3}})})}}));
    }

    std::vector<bool> heard;
};

TEST_F(PurchaseFlow, ABalanceEqualToTheTotalAsksWithTheTotalAndBuysTheAmount) {
    // Three units at 40 cost exactly 120, so the balance check has to accept equality.
    Player(120);
    ReplyToPurchase(nlohmann::json::object());
    Buy(3);
    auto* question = WaitFor<PopupYesNo>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->TxtContent->GetText(), Tonvale::L::Get("popup.yesno.moneytype_fragment", Product().ProductName(), 120));
    // The comparison above would also pass if the localised text had no slot for the total, so the
    // number is looked for on its own.
    EXPECT_NE(question->TxtContent->GetText().find("120"), std::string::npos);
    Answer(true);
    // Two tickets a unit times three units. The scripted reply is empty, so these lines can come
    // only from the product's own items.
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"gachaticket.basic", 6}}));
    ASSERT_TRUE(StepUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<bool>{true});
    ASSERT_EQ(Sent("POST", kBuyPath), 1u);
    // The purchase must be the first request; the read of the counts comes after it.
    const auto purchase = server.Requests().front();
    EXPECT_EQ(purchase.Field("amount"), "3");
    EXPECT_EQ(purchase.Field("isSubscription"), "0");
    EXPECT_EQ(purchase.Body.find("selection"), std::string::npos);
    // The purchase counts are read again before the rewards show.
    EXPECT_EQ(Sent("GET", "/api/userproduct"), 1u);
    EXPECT_EQ(Tonvale::Global::User()->UserProducts->front().BuyCount(), 3);
}

TEST_F(PurchaseFlow, OneShortReportsFalseBeforeThePromptAndSendsNothing) {
    // One fragment less than the 120 that three units cost.
    Player(119);
    Buy(3);
    EXPECT_EQ(heard, std::vector<bool>{false});  // before any frame: before the prompt
    auto* prompt = WaitFor<PopupYesNo>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->TxtContent->GetText(), Tonvale::L::Get("popup.notenoughmoney.fragment"));
    Answer(false);
    // A few more steps, so that a late request or a second callback would be caught by the checks
    // below.
    host.Step(5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(PurchaseFlow, ARandomProductShowsItsDrawAfterTheFixedRewards) {
    auto user = Player(200);
    user->RandomProductPercentages = tests::nodes::Records<Tonvale::Models::RandomProductPercentage>(
        R"([{"ProductPk": 7, "appearProportion": 50, "value": 1}, {"ProductPk": 7, "appearProportion": 50, "value": 9}])");
    // The draw is decided by the server's reply; the percentages set above only describe what
    // could come up.
    ReplyToPurchase({{"randomItems", nlohmann::json::array({{{"key", "fragment"}, {"value", 9}}})}});
    Buy(1);
    Answer(true);
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"gachaticket.basic", 2}}));
    // The callback must wait for the second popup as well, not just for the fixed rewards.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"fragment", 9}}));
    ASSERT_TRUE(StepUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<bool>{true});
    // Starting at -1, outside the expected range, shows whether both outputs were written. The
    // range comes from the two values listed for product 7, 1 and 9.
    int32_t min = -1;
    int32_t max = -1;
    ProductHelper::ProductRandomMinMax(Product(), min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 9);
}

// The server's words are told; before the caller hears "no", and so before the player can buy again, the
// holdings and the purchase counts are read again, since a failed reply does not prove nothing was sold.
TEST_F(PurchaseFlow, ARefusedPurchaseShowsTheServersMessageThenReportsFalseOnceTheHoldingsAreReadAgain) {
    Player(120);
    server.On("POST", kBuyPath,
              tests::ScriptedReply{400, nlohmann::json{{"state", 400}, {"message", "sold out"}, {"data", nullptr}}.dump(), "application/json"});
    // Taken before the purchase, so that only the reads it causes are counted.
    const size_t holdingsRead = Sent("GET", "/api/useritem");
    const size_t countsRead = Sent("GET", "/api/userproduct");
    Buy(1);
    Answer(true);
    auto* alert = WaitFor<PopupAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->GetText(), "sold out");
    EXPECT_TRUE(heard.empty()) << "not while the alert is open";
    alert->Close();
    ASSERT_TRUE(StepUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(Sent("GET", "/api/useritem"), holdingsRead + 1);
    EXPECT_EQ(Sent("GET", "/api/userproduct"), countsRead + 1);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupReward3>());
}

TEST_F(PurchaseFlow, DecliningTheQuestionSendsNothing) {
    Player(120);
    Buy(1);
    Answer(false);
    // The callback comes after the question has closed, so the test has to step until it is heard.
    ASSERT_TRUE(StepUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The flag tells the server what the client believes; a guest and a player without the cosmic tier send 0.
TEST_F(PurchaseFlow, OnlyACosmicMemberSendsTheMembershipFlag) {
    struct Case {
        const char* name;
        bool guest;
        int membershipType;  // -1: none
        const char* flag;
    };
    // Only type 1 on a player who is not a guest gives "1". The guest row holds the same
    // membership as the first row, so it shows that being a guest outweighs the record.
    const Case cases[] = {{"member", false, 1, "1"}, {"basic member", false, 0, "0"}, {"no membership", false, -1, "0"},
                          {"guest", true, 1, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of one POST and the front request below would include those of
        // earlier cases.
        server.ClearRequests();
        auto user = Player(400);
        user->IsGuest = c.guest;
        user->UserMembershipRecords = std::make_shared<std::vector<Tonvale::Models::UserMembershipRecord>>();
        if (c.membershipType >= 0)
            user->UserMembershipRecords = tests::nodes::Records<Tonvale::Models::UserMembershipRecord>(
                nlohmann::json::array({tests::nodes::UserMembership({{"membershipType", c.membershipType}, {"expireDate", "2999-01-01T00:00:00Z"}})})
                    .dump()
                    .c_str());
        ReplyToPurchase(nlohmann::json::object());
        bool ended = false;
        // BuyProduct is called directly and skips the question, so there is nothing to answer
        // here. No callback is passed, so the end of the task is watched through `ended`.
        VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(ProductHelper::BuyProduct(Product(), 1, {}), &ended));
        // The lines do not matter here, but the reward popup has to be closed or the task never
        // ends.
        TakeRewards();
        ASSERT_TRUE(StepUntil([&ended] { return ended; }));
        ASSERT_EQ(Sent("POST", kBuyPath), 1u);
        EXPECT_EQ(server.Requests().front().Field("isSubscription"), c.flag);
        PopupManager::CloseAllPopup();
    }
}

}  // namespace
