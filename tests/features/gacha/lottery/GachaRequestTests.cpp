/*
 * Runs the lottery requests against a scripted server and checks what they send, what they read
 * from the reply and what they change on the signed-in user. A test scripts a reply for a method
 * and path, runs the request and then looks at the request's own lists and at the user's counters.
 * The common rule is that a reply counts whole or not at all. After a refused reply the lists on
 * the request stay null and the user keeps the very same lists as before, while a reply that
 * merely lacks an optional list yields an empty one.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "net/gacha/ApiGachaDrawOne.h"
#include "net/gacha/ApiGachaDrawTen.h"
#include "net/gacha/ApiGachaStepUp.h"
#include "net/gacha/ApiGetGacha.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/gacha/UserGachaAccumulativeItem.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/missions/UserMission.h"
#include "net/ApiTestKit.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace {

using apitest::Reply;
using Json = nlohmann::json;
using namespace Tonvale::Api;
namespace nodes = tests::nodes;

// Returns a factory rather than a request, and each call of it builds a new one. The arguments are
// captured by value, so the factory can outlive the variables it was made from. Their types are
// deduced, which is why callers write int32_t{5}.
template <class T, class... Args>
std::function<std::unique_ptr<VodiVoza::WebRequest>()> MakeGachaRequest(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

Json Prize(const char* key, int amount) { return {{"gachaItemKey", key}, {"amount", amount}, {"isStarBit", false}}; }

Json Bonus(const char* key, int value) { return {{"key", key}, {"value", value}}; }

class GachaRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
        // The starting point the later tests measure against: one entry with id 30, for lottery 3,
        // after 9 draws.
        const Json counters = nodes::UserGacha({{"pk", 30}, {"GachaPk", 3}, {"drawCount", 9}});
        user->UserGachas = std::make_shared<const std::vector<Tonvale::Models::UserGacha>>(
            std::vector<Tonvale::Models::UserGacha>{Tonvale::Models::UserGacha(tests::ParsedJson(counters))});
    }

    // The player's counters as (id, lottery, draw count) triples, in list order.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> CountersNow() const {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> counters;
        // Reads through the pointer without a check, so the user must have a counters list when
        // this is called.
        for (const auto& c : *user->UserGachas) counters.emplace_back(c.ID, c.GachaID, c.DrawCount);
        return counters;
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(GachaRequests, PathsMethodsFieldsTokensAndTimeouts) {
    const std::string token = "tok";
    // Each row gives the method, path, form fields, token and timeout expected of one request. The
    // ticket flag travels as the text "True" or "False" with a capital letter. The lottery id goes
    // into the path unchanged, even when it is -3.
    ExpectShapes({
        {"catalogue", MakeGachaRequest<ApiGetGacha>(token), "GET", "/api/gacha", {}, "tok", 30},
        {"one by ticket", MakeGachaRequest<ApiGachaDrawOne>(int32_t{5}, true, token), "POST", "/api/gacha/5/drawOne",
         {{"isTicket", "True"}}, "tok", 30},
        {"one by currency", MakeGachaRequest<ApiGachaDrawOne>(int32_t{5}, false, token), "POST", "/api/gacha/5/drawOne",
         {{"isTicket", "False"}}, "tok", 30},
        {"ten by ticket", MakeGachaRequest<ApiGachaDrawTen>(int32_t{12}, true, token), "POST", "/api/gacha/12/drawTen",
         {{"isTicket", "True"}}, "tok", 30},
        {"ten by currency", MakeGachaRequest<ApiGachaDrawTen>(int32_t{12}, false, token), "POST", "/api/gacha/12/drawTen",
         {{"isTicket", "False"}}, "tok", 30},
        {"step-up", MakeGachaRequest<ApiGachaStepUp>(int32_t{-3}, token), "POST", "/api/gacha/-3/stepup", {}, "tok", 30},
    });
}

// Counters are matched by their own id. Id 40 is new beside id 30, so the first draw adds an entry
// at the end, and the second draw finds 40 and puts the new entry in its place.
TEST_F(GachaRequests, ADrawAppendsTheNewCountersThenReplacesThemById) {
    // The replies are handed out in this order, one for each request. The second has no bonus key
    // at all.
    server.OnSequence("POST", "/api/gacha/4/drawOne",
                      {Reply({{"userGacha", nodes::UserGacha({{"pk", 40}, {"GachaPk", 4}, {"drawCount", 1}})},
                              {"selectedGachaItemInfo", Prize("prize.a", 2)},
                              {"bonusSimpleItems", {Bonus("fragment", 10), Bonus("character.mira", 1)}}}),
                       Reply({{"userGacha", nodes::UserGacha({{"pk", 40}, {"GachaPk", 4}, {"drawCount", 2}})},
                              {"selectedGachaItemInfo", Prize("prize.b", 1)}})});
    ApiGachaDrawOne first(4, true, "tok");
    ASSERT_TRUE(Run(first));
    // Run and IsSucceed say different things. Run also returns true for replies that are refused,
    // as the failure tests below show, so success has to be read from the response.
    ASSERT_TRUE(first.Response->IsSucceed);
    using Counters = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
    EXPECT_EQ(CountersNow(), (Counters{{30, 3, 9}, {40, 4, 1}})) << "the first draw on a lottery appends";
    ASSERT_TRUE(first.SelectedGachaItemInfos);
    // A single draw gets one object and not an array, but it is offered as a list of one, in the
    // same form as the other draws.
    ASSERT_EQ(first.SelectedGachaItemInfos->size(), 1u);
    EXPECT_EQ(first.SelectedGachaItemInfos->at(0).GachaItemKey, "prize.a");
    EXPECT_EQ(first.SelectedGachaItemInfos->at(0).Amount, 2);
    ASSERT_TRUE(first.BonusRewardItemList);
    ASSERT_EQ(first.BonusRewardItemList->size(), 2u);
    EXPECT_EQ(first.BonusRewardItemList->at(0).Key(), "fragment");
    EXPECT_EQ(first.BonusRewardItemList->at(0).Value, 10);
    // The bonus sends just a key and a value, so the category has to come from the key
    // "character.mira".
    EXPECT_EQ(first.BonusRewardItemList->at(1).Category, Tonvale::Models::RewardCategory::CHARACTER);

    ApiGachaDrawOne second(4, false, "tok");
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(CountersNow(), (Counters{{30, 3, 9}, {40, 4, 2}})) << "the next one replaces the entry of the same id";
    // After a successful draw the list exists even when there is no bonus. A null list is what a
    // refused reply leaves.
    ASSERT_TRUE(second.BonusRewardItemList);
    EXPECT_TRUE(second.BonusRewardItemList->empty()) << "no bonus key: an empty list";
}

TEST_F(GachaRequests, TenDrawsAndStepUpsKeepTheReplyOrder) {
    // The prize keys are deliberately out of alphabetical order, so a sorted result would show.
    // The count goes from 9 to 19 for ten draws, under the id the user already has. The bonus
    // value is a string, which must not spoil the rest of the reply.
    const Json data = {{"userGacha", nodes::UserGacha({{"pk", 30}, {"GachaPk", 3}, {"drawCount", 19}})},
                       {"selectedGachaItemInfos", {Prize("prize.c", 1), Prize("prize.a", 1), Prize("prize.b", 3)}},
                       {"bonusSimpleItems", "none"}};
    server.On("POST", "/api/gacha/3/drawTen", Reply(data));
    server.On("POST", "/api/gacha/3/stepup", Reply(data));
    ApiGachaDrawTen ten(3, false, "tok");
    ApiGachaStepUp stepUp(3, "tok");
    // The two requests are different types, so they are run through their common base.
    for (auto* request : {static_cast<VodiVoza::WebRequest*>(&ten), static_cast<VodiVoza::WebRequest*>(&stepUp)}) {
        ASSERT_TRUE(Run(*request));
        EXPECT_TRUE(request->Response->IsSucceed);
    }
    // Pointers to the lists let one loop check the members of both requests without copying them.
    for (const auto& [infos, bonuses] : {std::pair{&ten.SelectedGachaItemInfos, &ten.BonusRewardItems},
                                         std::pair{&stepUp.SelectedGachaItemInfos, &stepUp.BonusRewardItems}}) {
        ASSERT_TRUE(*infos);
        ASSERT_EQ((*infos)->size(), 3u);
        EXPECT_EQ((*infos)->at(0).GachaItemKey, "prize.c");
        EXPECT_EQ((*infos)->at(1).GachaItemKey, "prize.a");
        EXPECT_EQ((*infos)->at(2).Amount, 3);
        ASSERT_TRUE(*bonuses);
        EXPECT_TRUE((*bonuses)->empty()) << "a bonus value that is no array: an empty list";
    }
    // Both requests bring counters with id 30, so each replaces the entry and the list does not
    // grow.
    ASSERT_EQ(user->UserGachas->size(), 1u);
    EXPECT_EQ(user->UserGachas->at(0).DrawCount, 19);
}

TEST_F(GachaRequests, AFailedOrUnreadableReplyChangesNothing) {
    // Carries the prizes in both forms, the single object for drawOne and the array for drawTen,
    // so one reply can serve both requests.
    const Json good = {{"userGacha", nodes::UserGacha({{"pk", 30}, {"GachaPk", 3}, {"drawCount", 10}})},
                       {"selectedGachaItemInfo", Prize("prize.a", 1)},
                       {"selectedGachaItemInfos", {Prize("prize.a", 1)}}};
    Json withoutPrizes = good;
    withoutPrizes.erase("selectedGachaItemInfo");
    withoutPrizes.erase("selectedGachaItemInfos");
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    // The first two replies have a readable body, so their status alone must cause the refusal. In
    // the others the status is fine but a required part is missing or a number is negative.
    const Case cases[] = {
        {"server error", Reply(good, 500)},
        {"not found", Reply(good, 404)},
        {"no prizes", Reply(withoutPrizes)},
        {"no counters", Reply({{"selectedGachaItemInfo", Prize("prize.a", 1)}, {"selectedGachaItemInfos", {Prize("prize.a", 1)}}})},
        {"a prize of a negative amount",
         Reply({{"userGacha", good["userGacha"]}, {"selectedGachaItemInfo", Prize("prize.a", -1)}, {"selectedGachaItemInfos", {Prize("prize.a", -1)}}})},
        {"a negative draw count",
         Reply({{"userGacha", nodes::UserGacha({{"pk", 30}, {"GachaPk", 3}, {"drawCount", -10}})}, {"selectedGachaItemInfo", Prize("prize.a", 1)},
                {"selectedGachaItemInfos", {Prize("prize.a", 1)}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/gacha/3/drawOne", c.reply);
        server.On("POST", "/api/gacha/3/drawTen", c.reply);
        // Keeps the pointer and not a copy of the entries. The comparison below therefore fails
        // even if the list was replaced by one with equal contents.
        const auto before = user->UserGachas;
        ApiGachaDrawOne one(3, true, "tok");
        ASSERT_TRUE(Run(one));
        EXPECT_FALSE(one.Response->IsSucceed);
        EXPECT_FALSE(one.SelectedGachaItemInfos);
        EXPECT_FALSE(one.BonusRewardItemList);
        ApiGachaDrawTen ten(3, true, "tok");
        ASSERT_TRUE(Run(ten));
        EXPECT_FALSE(ten.Response->IsSucceed);
        EXPECT_FALSE(ten.SelectedGachaItemInfos);
        EXPECT_FALSE(ten.BonusRewardItems);
        EXPECT_EQ(user->UserGachas, before) << "the counters are the same list";
        // The good reply would have made this 10.
        EXPECT_EQ(user->UserGachas->at(0).DrawCount, 9);
    }
}

// A draw gives at most ten prizes, one result card each: a reply of more is refused whole, before any prize is
// read or laid out.
TEST_F(GachaRequests, ADrawOfMoreThanTenPrizesChangesNothing) {
    const auto reply = [](int prizes) {
        Json infos = Json::array();
        for (int i = 0; i < prizes; ++i) infos.push_back(Prize("prize.a", 1));
        return Reply({{"userGacha", nodes::UserGacha({{"pk", 30}, {"GachaPk", 3}, {"drawCount", 19}})}, {"selectedGachaItemInfos", infos}});
    };
    // Eleven is one over the limit. The step-up request has the same limit as the ten-draw.
    server.On("POST", "/api/gacha/3/drawTen", reply(11));
    server.On("POST", "/api/gacha/3/stepup", reply(11));
    const auto before = user->UserGachas;
    ApiGachaDrawTen ten(3, false, "tok");
    ApiGachaStepUp stepUp(3, "tok");
    for (auto* request : {static_cast<VodiVoza::WebRequest*>(&ten), static_cast<VodiVoza::WebRequest*>(&stepUp)}) {
        ASSERT_TRUE(Run(*request));
        EXPECT_FALSE(request->Response->IsSucceed);
    }
    EXPECT_FALSE(ten.SelectedGachaItemInfos);
    EXPECT_FALSE(stepUp.SelectedGachaItemInfos);
    EXPECT_EQ(user->UserGachas, before);
    EXPECT_EQ(user->UserGachas->at(0).DrawCount, 9);
    // The log line names the field together with the count found and the count allowed.
    EXPECT_TRUE(LoggedReadFailure("\"selectedGachaItemInfos\": holds 11 elements, more than its 10"));

    // Scripting the same path again replaces the earlier answer. Exactly ten prizes are still
    // accepted, and the draw count moves on to 19.
    server.On("POST", "/api/gacha/3/drawTen", reply(10));
    ApiGachaDrawTen full(3, false, "tok");
    ASSERT_TRUE(Run(full));
    ASSERT_TRUE(full.SelectedGachaItemInfos);
    EXPECT_EQ(full.SelectedGachaItemInfos->size(), 10u);
    EXPECT_EQ(user->UserGachas->at(0).DrawCount, 19);
}

// The whole envelope as the server sent it.
tests::ScriptedReply Envelope(const Json& body) {
    // The caller writes the state, message and data itself, so a case can send a state other than
    // 0 or put bundled records beside the data.
    tests::ScriptedReply reply;
    reply.Body = body.dump();
    reply.ContentType = "application/json";
    return reply;
}

// A reply is read whole before any of it is kept: one bundled holding that does not read leaves the draw
// counts and the holdings as they were, and a refusal with a state of its own is told in the server's words.
TEST_F(GachaRequests, AReplyThatDoesNotReadWholeChangesNothingAndARefusalKeepsItsWords) {
    user->isReadyToReceiveInfo = true;
    const Json held = nodes::UpdatedUserItem({{"pk", 9}, {"ItemPk", 10}, {"amount", 4}}, {});
    const Json good = {{"userGacha", nodes::UserGacha({{"pk", 30}, {"GachaPk", 3}, {"drawCount", 10}})},
                       {"selectedGachaItemInfo", Prize("prize.a", 1)}};
    struct Case {
        const char* name;
        Json body;
        std::string message;
    };
    // In the first case a good holding stands before the broken one, so storing entries while
    // reading would keep the first. In the second the holdings are good and a mission is not. Both
    // have state 0 and yet end as a network error. State 7 passes on the server's message, and an
    // empty message gives way to the network error text.
    const Case cases[] = {
        {"one bad bundled holding",
         {{"state", 0}, {"message", ""}, {"data", good}, {"updatedUserItems", {held, {{"userItem", "broken"}}}}},
         NetworkError()},
        {"a bad mission beside good holdings",
         {{"state", 0}, {"message", ""}, {"data", good}, {"updatedUserItems", {held}}, {"usermissions", {{{"pk", "x"}}}}},
         NetworkError()},
        {"a state of the server's own", {{"state", 7}, {"message", "This lottery has closed."}, {"data", nullptr}}, "This lottery has closed."},
        {"a state without words", {{"state", 7}, {"message", ""}, {"data", nullptr}}, NetworkError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/gacha/3/drawOne", Envelope(c.body));
        // Taken again for each case, before the request runs. The comparisons below can then tell
        // a replaced list from an untouched one.
        const auto counters = user->UserGachas;
        const auto holdings = user->UserItems;
        const auto missions = user->UserMissions();
        ApiGachaDrawOne one(3, false, "tok");
        ASSERT_TRUE(Run(one));
        EXPECT_FALSE(one.Response->IsSucceed);
        EXPECT_EQ(one.Response->Message, c.message);
        EXPECT_FALSE(one.SelectedGachaItemInfos);
        EXPECT_EQ(user->UserGachas, counters) << "the draw count stays at 9";
        EXPECT_EQ(user->UserGachas->at(0).DrawCount, 9);
        EXPECT_EQ(user->UserItems, holdings) << "no holding of the reply is kept";
        EXPECT_EQ(user->UserMissions(), missions);
    }
}

TEST_F(GachaRequests, TheCatalogueReadsEightListsAndMissingOnesAreEmpty) {
    // One lottery loses its ticket key, which must read as an empty text and not make the
    // catalogue fail.
    Json lottery = nodes::Gacha({{"pk", 7}});
    lottery.erase("drawTicketKey");
    // The first reply has the eight lists, the second has one list and a string where another
    // belongs, and the third has a lottery whose pk is not a number.
    server.OnSequence("GET", "/api/gacha",
                      {Reply({{"gachas", {lottery, nodes::Gacha({{"pk", 8}})}},
                              {"gachaGradePercentages", {nodes::GachaGradePercentage({})}},
                              {"gachaItems", {nodes::GachaItem({{"pk", 1}}), nodes::GachaItem({{"pk", 2}})}},
                              {"gachaBonusItems", {nodes::GachaBonusItem({})}},
                              {"gachaAccumulativeItems", {nodes::GachaAccumulativeItem({}), nodes::GachaAccumulativeItem({})}},
                              {"gachaStepUps", {nodes::GachaStepUp({})}},
                              {"userGachas", {nodes::UserGacha({})}},
                              {"userGachaAccumulativeItems", {Json::object(), Json::object(), Json::object()}}}),
                       Reply({{"gachas", {nodes::Gacha({})}}, {"gachaItems", "none"}}),
                       Reply({{"gachas", {nodes::Gacha({{"pk", "not a number"}})}}})});
    ApiGetGacha full("tok");
    ASSERT_TRUE(Run(full));
    // Checked together before any of the lists is read, since a null one would end in a bad access
    // below.
    ASSERT_TRUE(full.Gachas && full.GachaGradePercentages && full.GachaItems && full.GachaBonusItems &&
                full.GachaAccumulativeItems && full.GachaStepUps && full.UserGachas && full.UserGachaAccumulativeItems);
    ASSERT_EQ(full.Gachas->size(), 2u);
    EXPECT_EQ(full.Gachas->at(0).ID, 7);
    EXPECT_EQ(full.Gachas->at(0).DrawTicketKey, "");
    EXPECT_EQ(full.Gachas->at(1).ID, 8);
    EXPECT_EQ(full.GachaGradePercentages->size(), 1u);
    EXPECT_EQ(full.GachaItems->at(1).ID, 2);
    EXPECT_EQ(full.GachaBonusItems->size(), 1u);
    EXPECT_EQ(full.GachaAccumulativeItems->size(), 2u);
    EXPECT_EQ(full.GachaStepUps->size(), 1u);
    EXPECT_EQ(full.UserGachas->size(), 1u);
    // Three empty objects still give three entries, so the fields of these records may be missing.
    EXPECT_EQ(full.UserGachaAccumulativeItems->size(), 3u);

    ApiGetGacha partial("tok");
    ASSERT_TRUE(Run(partial));
    ASSERT_TRUE(partial.Gachas && partial.GachaItems && partial.GachaStepUps);
    EXPECT_EQ(partial.Gachas->size(), 1u);
    EXPECT_TRUE(partial.GachaItems->empty()) << "no array";
    EXPECT_TRUE(partial.GachaStepUps->empty()) << "no key: no lottery has steps";
    EXPECT_TRUE(partial.UserGachaAccumulativeItems->empty());

    ApiGetGacha broken("tok");
    ASSERT_TRUE(Run(broken));
    // One unreadable lottery refuses the whole catalogue. The lists are then null and not empty,
    // which lets a caller tell a failure from a catalogue without entries.
    EXPECT_FALSE(broken.Response->IsSucceed);
    EXPECT_FALSE(broken.Gachas);
    EXPECT_FALSE(broken.GachaItems);
}

}  // namespace
