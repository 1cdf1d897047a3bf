// The requests that change what the player holds, against the stand-in server: lottery draws, buffs and the
// battle-pass claim spend and grant items, and the client's holdings follow the changed items of each reply;
// the live-event requests and every bad input are refused with a message and change nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "net/events/ApiAllPlayerCoopPointGatheringEvent.h"
#include "net/events/ApiGetTaskEvent.h"
#include "net/events/ApiTeamCompetitionEvent.h"
#include "net/events/ApiTeamCompetitionEventMoreRanking.h"
#include "net/items/ApiUseBuff.h"
#include "net/items/ApiUserItemGetList.h"
#include "net/gacha/ApiGachaDrawOne.h"
#include "net/gacha/ApiGachaDrawTen.h"
#include "net/gacha/ApiGachaStepUp.h"
#include "net/gacha/ApiGetGacha.h"
#include "net/missions/ApiBattlePassAllReceiveReward.h"
#include "frame/util/Global.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "net/ApiGetInitialInfo.h"
#include "net/User.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

constexpr int32_t BasicLottery = 1;
constexpr int32_t StepUpLottery = 2;
constexpr int32_t SamplePass = 1;
// What every draw of the sample's lotteries gives beside its prize, as their banners say.
constexpr int64_t kStarBitsADraw = 5;
constexpr int64_t kStardustADraw = 1;
// The items held as a count whose amounts a draw changes.
const std::vector<std::string> CountedKeys = {"fragment", "stardust.default", "starbit.default", "gachaticket.basic"};

// A step-up lottery beside the sample's: the sample world has none, as the client's lottery record carries no
// step-up price to show.
constexpr const char* kStepUpLottery = R"({"pk": 2, "key": "gacha.stepup_harbour", "order": 1, "type": 1, "ticket": null, "money": "fragment", "oncePrice": 0, "tenPrice": 1000, "starBit": "starbit.default", "starBitAmount": 5, "stardust": "stardust.default", "stardustAmount": 1, "grades": {"1": 0.5, "2": 0.3, "3": 0.15, "4": 0.05}, "steps": [{"pk": 1, "order": 1, "key": "gacha.stepup_harbour.step1", "type": 1, "discount": 50}, {"pk": 2, "order": 2, "key": "gacha.stepup_harbour.step2", "type": 1, "discount": 20}, {"pk": 3, "order": 3, "key": "gacha.stepup_harbour.step3", "type": 0, "discount": 0, "case": "SST"}], "prizes": [{"pk": 11, "key": "gacha.stepup_harbour.fragment", "grade": 1, "item": "fragment", "amount": 30, "starBit": 0, "weight": 100}, {"pk": 12, "key": "gacha.stepup_harbour.title_tide_reader", "grade": 2, "item": "title.sample_tide_reader", "amount": 1, "starBit": 10, "weight": 100}, {"pk": 13, "key": "gacha.stepup_harbour.playnote_glass", "grade": 3, "item": "playnote.sample_glass", "amount": 1, "starBit": 30, "weight": 100}, {"pk": 14, "key": "gacha.stepup_harbour.playbackground_harbour", "grade": 4, "item": "playbackground.sample_harbour", "amount": 1, "starBit": 100, "weight": 100}]})";

class StandInRewardTest : public StandInServerTest {
protected:
    void SetUp() override {
        nlohmann::json catalogue = standin::SampleCatalogue();
        catalogue["gachas"].push_back(nlohmann::json::parse(kStepUpLottery));
        const std::string file = tests::TestFolders::Root() + "/step-up-catalogue.json";
        std::ofstream(file) << catalogue.dump();
        serverArguments = {"--catalogue", file};
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        user = CurrentUserWith(token);
        ApiGetInitialInfo info(token);
        ASSERT_TRUE(Run(info));
        ASSERT_TRUE(info.Response->IsSucceed) << info.Response->Message;
        user->Items = info.Items;
        user->UserItems = info.UserItems;
        user->Gachaitems = info.Gachaitems;
        user->UserGachas = info.UserGachas;
        user->UserBattlePassRewardItems = info.UserBattlePassRewardItems;
        user->isReadyToReceiveInfo = true;  // the changed items of each reply are applied
    }

    std::map<std::string, int64_t> Counted() const {
        std::map<std::string, int64_t> amounts;
        for (const std::string& key : CountedKeys) amounts[key] = user->GetItemAmount(key);
        return amounts;
    }

    // The holdings as the server keeps them: item id -> amount.
    std::map<int64_t, int64_t> ServerHoldings() {
        ApiUserItemGetList request(token);
        EXPECT_TRUE(Run(request));
        std::map<int64_t, int64_t> amounts;
        if (request.UserItems)
            for (const auto& holding : *request.UserItems) amounts[holding.ItemID] = holding.Amount;
        return amounts;
    }

    // The client's holdings in the same form.
    std::map<int64_t, int64_t> ClientHoldings() const {
        std::map<int64_t, int64_t> amounts;
        for (const auto& holding : *user->UserItems) amounts[holding.ItemID] = holding.Amount;
        return amounts;
    }

    // `before` changed by a draw's prizes: a star-bit prize adds to the lottery's star bits, another adds its
    // item's amount; every draw adds the lottery's star bits and stardust its banner promises (five and one
    // of the sample's); bonuses add theirs.
    std::map<std::string, int64_t> AfterPrizes(std::map<std::string, int64_t> before, const std::vector<Tonvale::Models::SelectedGachaItemInfo>& infos,
                                              const std::vector<Tonvale::Models::RewardItem>& bonuses) const {
        for (const auto& info : infos) {
            const Tonvale::Models::GachaItem* prize = nullptr;
            for (const auto& candidate : *user->Gachaitems)
                if (candidate.Key == info.GachaItemKey) prize = &candidate;
            EXPECT_NE(prize, nullptr) << info.GachaItemKey;
            if (prize == nullptr) continue;
            const std::string key = info.IsStarBit ? "starbit.default" : prize->RewardItem.Key();
            if (before.contains(key)) before[key] += info.Amount;
            else EXPECT_TRUE(user->GetItemUnlocked(key)) << key;
            before["starbit.default"] += kStarBitsADraw;
            before["stardust.default"] += kStardustADraw;
        }
        for (const auto& bonus : bonuses)
            if (before.contains(bonus.Key())) before[bonus.Key()] += bonus.Value;
        return before;
    }

    // Sends a draw paid with `spent` of `payKey`; the counted items change by exactly the price and the prizes.
    template <class Draw>
    void ExpectDraw(Draw& draw, const std::string& payKey, int64_t spent, std::size_t prizes) {
        auto expected = Counted();
        expected[payKey] -= spent;
        ASSERT_TRUE(Run(draw));
        ASSERT_TRUE(draw.Response->IsSucceed) << draw.Response->Message;
        ASSERT_TRUE(draw.SelectedGachaItemInfos);
        ASSERT_EQ(draw.SelectedGachaItemInfos->size(), prizes);
        const auto& bonuses = [&]() -> const auto& {
            if constexpr (requires { draw.BonusRewardItemList; }) return draw.BonusRewardItemList;
            else return draw.BonusRewardItems;
        }();
        ASSERT_TRUE(bonuses);
        EXPECT_EQ(Counted(), AfterPrizes(expected, *draw.SelectedGachaItemInfos, *bonuses));
    }

    const Tonvale::Models::UserGacha* CountersOf(int32_t gachaID) const {
        for (const auto& counters : *user->UserGachas)
            if (counters.GachaID == gachaID) return &counters;
        return nullptr;
    }

    void ExpectHoldingsAgree() {
        EXPECT_EQ(ClientHoldings(), ServerHoldings()) << "the client's holdings differ from the server's";
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

// A ten-draw for currency spends its price, grants each prize (a prize owned once that is held already
// becomes star bits) and counts ten draws; the client's holdings then are the server's.
TEST_F(StandInRewardTest, ADrawForCurrencySpendsThePriceAndGrantsThePrizes) {
    ASSERT_EQ(user->GetItemAmount("fragment"), 3000);
    ApiGachaDrawTen draw(BasicLottery, false, token);
    ExpectDraw(draw, "fragment", 900, 10);
    ASSERT_NE(CountersOf(BasicLottery), nullptr);
    EXPECT_EQ(CountersOf(BasicLottery)->DrawCount, 10);
    ExpectHoldingsAgree();

    // A second ten-draw with the first's prizes held turns repeated ones into star bits.
    ApiGachaDrawTen again(BasicLottery, false, token);
    ExpectDraw(again, "fragment", 900, 10);
    EXPECT_EQ(CountersOf(BasicLottery)->DrawCount, 20);
    ExpectHoldingsAgree();
}

// Tickets pay one draw each and ten a ten-draw; with too few the draw is refused and nothing changes.
TEST_F(StandInRewardTest, TicketsPayDrawsUntilTooFewAreLeft) {
    ASSERT_EQ(user->GetItemAmount("gachaticket.basic"), 10);
    ApiGachaDrawOne one(BasicLottery, true, token);
    ExpectDraw(one, "gachaticket.basic", 1, 1);
    ASSERT_NE(CountersOf(BasicLottery), nullptr);
    EXPECT_EQ(CountersOf(BasicLottery)->DrawCount, 1);

    const auto held = ServerHoldings();
    ApiGachaDrawTen ten(BasicLottery, true, token);
    ASSERT_TRUE(Run(ten));
    EXPECT_FALSE(ten.Response->IsSucceed);
    EXPECT_EQ(ten.Response->Message, "Not enough gachaticket.basic: 10 needed, 9 held.");
    EXPECT_EQ(ServerHoldings(), held);
    EXPECT_EQ(CountersOf(BasicLottery)->DrawCount, 1);
    ExpectHoldingsAgree();
}

// Ten-draws for currency go on until the currency runs short; that one is refused with the amounts.
TEST_F(StandInRewardTest, ADrawWithoutEnoughCurrencyIsRefused) {
    bool refused = false;
    for (int i = 0; i < 20 && !refused; ++i) {
        const int64_t fragments = user->GetItemAmount("fragment");
        ApiGachaDrawTen draw(BasicLottery, false, token);
        ASSERT_TRUE(Run(draw));
        if (draw.Response->IsSucceed) continue;
        refused = true;
        EXPECT_LT(fragments, 900);
        EXPECT_EQ(draw.Response->Message, "Not enough fragment: 900 needed, " + std::to_string(fragments) + " held.");
    }
    EXPECT_TRUE(refused);
    ExpectHoldingsAgree();
}

// Each step of the step-up lottery costs the ten-draw price less its discount; after the last it is refused.
TEST_F(StandInRewardTest, StepUpStepsCostTheirDiscountedPriceAndEnd) {
    for (const int64_t price : {500, 800, 1000}) {
        SCOPED_TRACE(price);
        ApiGachaStepUp step(StepUpLottery, token);
        ExpectDraw(step, "fragment", price, 10);
    }
    ASSERT_NE(CountersOf(StepUpLottery), nullptr);
    EXPECT_EQ(CountersOf(StepUpLottery)->StepUpCount, 3);
    EXPECT_EQ(CountersOf(StepUpLottery)->DrawCount, 30);
    ApiGachaStepUp over(StepUpLottery, token);
    ASSERT_TRUE(Run(over));
    EXPECT_FALSE(over.Response->IsSucceed);
    EXPECT_EQ(over.Response->Message, "Every step of this lottery is used.");
    ExpectHoldingsAgree();

    // The counters are kept across a restart.
    Restart();
    ApiGetGacha lotteries(token);
    ASSERT_TRUE(Run(lotteries));
    ASSERT_TRUE(lotteries.UserGachas);
    ASSERT_EQ(lotteries.UserGachas->size(), 1u);
    EXPECT_EQ((*lotteries.UserGachas)[0].StepUpCount, 3);
}

// A buff start spends one of its item and runs from now; the orange buff reports itself used.
TEST_F(StandInRewardTest, ABuffSpendsItsItemAndRunsForItsTime) {
    ASSERT_EQ(user->GetItemAmount("buff.pink"), 1);
    const engine::DateTime now = engine::Clock::UtcNow();
    ApiUseBuff pink(ApiUseBuff::PinkBuffType, token);
    ASSERT_TRUE(Run(pink));
    ASSERT_TRUE(pink.Response->IsSucceed) << pink.Response->Message;
    ASSERT_TRUE(pink.PinkEndTime);
    EXPECT_NEAR((pink.PinkEndTime->ToUniversalTime() - now).TotalSeconds(), 3600, 30);
    EXPECT_EQ(user->GetItemAmount("buff.pink"), 0);

    ApiUseBuff twice(ApiUseBuff::PinkBuffType, token);
    ASSERT_TRUE(Run(twice));
    EXPECT_FALSE(twice.Response->IsSucceed);
    EXPECT_EQ(twice.Response->Message, "Not enough buff.pink: 1 needed, 0 held.");

    ApiUseBuff orange(ApiUseBuff::OrangeBuffType, token);
    ASSERT_TRUE(Run(orange));
    EXPECT_TRUE(orange.OrangeUsed);
    EXPECT_EQ(user->GetItemAmount("buff.orange"), 0);
    ExpectHoldingsAgree();
}

// The claim grants the free rewards of the levels reached once; the royal side needs the royal pass; the
// claim records are kept across a restart.
TEST_F(StandInRewardTest, TheBattlePassClaimGrantsTheReachedLevelsOnce) {
    ASSERT_EQ(user->GetItemAmount("battlepassexp.sample_season"), 150);  // level 1 of 100, 250, 400
    const int64_t fragments = user->GetItemAmount("fragment");
    const int64_t stardust = user->GetItemAmount("stardust.default");
    ApiBattlePassAllReceiveReward claim(SamplePass, token);
    ASSERT_TRUE(Run(claim));
    ASSERT_TRUE(claim.Response->IsSucceed) << claim.Response->Message;
    ASSERT_TRUE(claim.UserBattlePassRewardItems);
    ASSERT_EQ(claim.UserBattlePassRewardItems->size(), 1u);
    const auto& record = (*claim.UserBattlePassRewardItems)[0];
    EXPECT_EQ(record.BattlePassRewardItemID, 1);
    EXPECT_EQ(record.FreeItemState, Tonvale::Models::BattlePassItemState::TAKE);
    EXPECT_EQ(record.RoyalItemState, Tonvale::Models::BattlePassItemState::NOT_TAKE);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments + 100);
    EXPECT_EQ(user->GetItemAmount("stardust.default"), stardust);  // the royal reward: no royal pass held

    ApiBattlePassAllReceiveReward again(SamplePass, token);
    ASSERT_TRUE(Run(again));
    ASSERT_TRUE(again.Response->IsSucceed) << again.Response->Message;
    EXPECT_EQ(again.UserBattlePassRewardItems->size(), 1u);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments + 100);
    ExpectHoldingsAgree();

    Restart();
    ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.UserBattlePassRewardItems);
    ASSERT_EQ(info.UserBattlePassRewardItems->size(), 1u);
    EXPECT_EQ((*info.UserBattlePassRewardItems)[0].FreeItemState, Tonvale::Models::BattlePassItemState::TAKE);
}

struct RefusalCase {
    std::string name;
    std::function<std::unique_ptr<VodiVoza::WebRequest>(const std::string& token, const std::string& api)> request;
    int status;
    std::string message;
};

std::unique_ptr<VodiVoza::WebRequest> RawPost(const std::string& url, const std::string& token,
                                              const std::vector<std::pair<std::string, std::string>>& fields) {
    auto request = std::make_unique<standin::ProbeRequestPost>(url, token, 30, false);
    for (const auto& [key, value] : fields) request->AddFieldText(key, value);
    return request;
}

// Every bad input is an error reply with the player's message, never a crash, and changes no holding.
TEST_F(StandInRewardTest, BadInputIsRefusedWithAMessageAndChangesNothing) {
    using Request = std::unique_ptr<VodiVoza::WebRequest>;
    const std::vector<RefusalCase> cases = {
        {"unknown lottery", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiGachaDrawOne>(99, false, t); },
         404, "There is no such lottery."},
        {"negative lottery", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiGachaDrawTen>(-1, false, t); },
         404, "There is no such lottery."},
        {"lottery id not a number", [](const std::string& t, const std::string& api) { return RawPost(api + "gacha/1x/drawOne", t, {{"isTicket", "False"}}); },
         404, "There is no such lottery."},
        {"no isTicket", [](const std::string& t, const std::string& api) { return RawPost(api + "gacha/1/drawOne", t, {}); },
         400, "isTicket is True or False."},
        {"isTicket not a boolean", [](const std::string& t, const std::string& api) { return RawPost(api + "gacha/1/drawTen", t, {{"isTicket", "1"}}); },
         400, "isTicket is True or False."},
        {"step of a general lottery", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiGachaStepUp>(BasicLottery, t); },
         400, "This lottery has no steps."},
        {"draw of a step-up lottery", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiGachaDrawOne>(StepUpLottery, false, t); },
         400, "This lottery is drawn step by step."},
        {"unknown buff", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiUseBuff>(5, t); },
         400, "There is no buff of type 5."},
        {"negative buff", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiUseBuff>(-20, t); },
         400, "buffType is a number."},
        {"buff type not a number", [](const std::string& t, const std::string& api) { return RawPost(api + "buff/create", t, {{"buffType", "pink"}}); },
         400, "buffType is a number."},
        {"unknown battle pass", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiBattlePassAllReceiveReward>(7, t); },
         404, "There is no such battle pass."},
        {"task event", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiGetTaskEvent>(9, t); },
         404, "There is no such event."},
        {"cooperative event", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiAllPlayerCoopPointGatheringEvent>(999, t); },
         404, "There is no such event."},
        {"team competition", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiTeamCompetitionEvent>(t); },
         404, "There is no team competition running."},
        {"team ranking", [](const std::string& t, const std::string&) -> Request { return std::make_unique<ApiTeamCompetitionEventMoreRanking>(t); },
         404, "There is no team competition running."},
    };
    const auto held = ServerHoldings();
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        auto request = refusal.request(token, Api(""));
        ASSERT_TRUE(Run(*request));
        EXPECT_FALSE(request->Response->IsSucceed);
        EXPECT_EQ(request->Response->ResponseCode, refusal.status);
        EXPECT_EQ(request->Response->Message, refusal.message);
    }
    EXPECT_EQ(ServerHoldings(), held);
    EXPECT_TRUE(standIn.LogLines("failed:").empty()) << standIn.Log();
    EXPECT_TRUE(standIn.LogLines("no handler").empty()) << standIn.Log();
}

}  // namespace
