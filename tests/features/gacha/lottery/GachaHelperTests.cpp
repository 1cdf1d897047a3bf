/*
 * Checks the lottery rules of GachaHelper against a player built in memory, from release dates and
 * prices to grades, result cards, texts and sprites. The fixture fixes the clock, collects error
 * lines and hands one shared user to Global, so a change a test makes to that user shows in the
 * next helper call. The user's lists are shared pointers to const vectors, which is why tests swap
 * a list whole instead of editing it. Many tests check two things, the value returned and the
 * number of error lines left behind. Random rules are made repeatable by searching for a seed
 * whose draws fit the case.
 */
#include <gtest/gtest.h>

#include "engine/base/Content.h"
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "frame/util/Global.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale {
namespace {

using Helper::GachaHelper;
using Models::Gacha;
using Models::GachaGrade;
using Models::SelectedGachaItemInfo;
using tests::nodes::Records;

// The instant that counts as now throughout the fixture. It is 09:30 UTC, which is the same
// instant as 18:30 at +09:00, a fact the release cases use.
const engine::DateTime LotteryNow(2025, 6, 1, 9, 30, 0, engine::DateTimeKind::Utc);

// The tests name just the fields that matter to them and rely on the node builder for the rest:
// with no fields at all the lottery is released, general and not temporary.
Gacha Lottery(const nlohmann::json& fields) {
    const nlohmann::json node = tests::nodes::Gacha(fields);
    return Gacha(tests::ParsedJson(node));
}

Models::GachaStepUp Step(const nlohmann::json& fields) {
    const nlohmann::json node = tests::nodes::GachaStepUp(fields);
    return Models::GachaStepUp(tests::ParsedJson(node));
}

// The keys are not checked against the catalogue here, so a test can pass "unknown" to get a prize
// that the helper cannot resolve. Order is kept and the same key may be given twice.
std::vector<SelectedGachaItemInfo> Drawn(std::initializer_list<const char*> keys) {
    std::vector<SelectedGachaItemInfo> infos;
    for (const char* key : keys) {
        const nlohmann::json node = {{"gachaItemKey", key}, {"amount", 1}, {"isStarBit", false}};
        infos.emplace_back(tests::ParsedJson(node));
    }
    return infos;
}

// A signed-in player with the lottery's ticket, its currency and the step-up money in the catalogue,
// and prizes of every grade in lottery 1.
class Lotteries : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(LotteryNow);
        // Lines below Error level are dropped, so the size of errors counts failures alone. The
        // vector keeps growing within a test until it is cleared, so expected counts are running
        // totals since the last clear.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        user = std::make_shared<User>();
        // The position and the pk both matter: Ticket() takes the entry at index 0, and Hold()
        // refers to pks 1, 2 and 3 in this order.
        user->Items = Records<Models::Item>(
            R"([{"pk": 1, "key": "gachaticket.first"}, {"pk": 2, "key": "fragment"}, {"pk": 3, "key": "stepmoney"}])",
            tests::nodes::Item);
        Hold(0, 0, 0);
        // Grades 1 to 4 stand for B, A, S and SS. There are two SS prizes so that a set can hold a
        // pair of them, and the last prize has a grade outside that range and belongs to lottery
        // 7, which no test puts in the lottery list.
        user->Gachaitems = Records<Models::GachaItem>(R"([
            {"pk": 1, "key": "prize.b", "grade": 1}, {"pk": 2, "key": "prize.a", "grade": 2},
            {"pk": 3, "key": "prize.s", "grade": 3}, {"pk": 4, "key": "prize.ss", "grade": 4},
            {"pk": 5, "key": "prize.ss2", "grade": 4}, {"pk": 6, "key": "prize.odd", "grade": 9, "GachaPk": 7}])",
                                                      tests::nodes::GachaItem);
        // The user stays shared between the fixture and Global, so later assignments to its
        // members reach the helper without another SetUser call.
        Global::SetUser(user);
    }

    // Replaces the holdings as a whole, so an amount from an earlier call does not carry over. An
    // amount of 0 still leaves an entry in the list.
    void Hold(int64_t tickets, int64_t fragments, int64_t stepMoney) {
        user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::vector<Models::UserItem>{
            Holding(1, tickets), Holding(2, fragments), Holding(3, stepMoney)});
    }
    static Models::UserItem Holding(int64_t itemPk, int64_t amount) {
        // The holding's own id differs from the id of the item it holds: item 1 is held by entry
        // 11. Code that mixed up the two would find nothing.
        const nlohmann::json node = tests::nodes::Holding({{"pk", 10 + itemPk}, {"ItemPk", itemPk}, {"amount", amount}});
        return Models::UserItem(tests::ParsedJson(node));
    }
    // Leaves the player with exactly one counters entry, whatever was there before. Any other
    // lottery then has no counters.
    void Counters(int32_t gachaPk, int32_t drawCount, int32_t stepUpCount) {
        const nlohmann::json node =
            tests::nodes::UserGacha({{"GachaPk", gachaPk}, {"drawCount", drawCount}, {"stepUpCount", stepUpCount}});
        user->UserGachas = std::make_shared<const std::vector<Models::UserGacha>>(
            std::vector<Models::UserGacha>{Models::UserGacha(tests::ParsedJson(node))});
    }
    // Points into the item list, so the pointer is good only while user->Items keeps that list.
    const Models::Item* Ticket() const { return &user->Items->at(0); }

    std::shared_ptr<User> user;
    std::vector<std::string> errors;
};

// Both ends of the period count as open. A lottery that closes at this very second is still
// released, one that closed a second earlier is not, and one that opens a second later is not yet.
TEST_F(Lotteries, ReleasedByStateAndTemporaryDatesAsUtcInstants) {
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    const std::string now = LotteryNow.ToString("o");
    const std::string secondAgo = (LotteryNow - second).ToString("o");
    struct Case {
        const char* name;
        nlohmann::json fields;
        bool released;
    };
    // The zone case reads 18:30+09:00 as 09:30 UTC, which is exactly now, so the lottery is open.
    // Taken as a plain 18:30 it would lie nine hours ahead and be refused. The other cases show
    // that the state must allow release whatever the dates say, and that dates count only when
    // isTemporary is set.
    const Case cases[] = {
        {"released", {}, true},
        {"not released", {{"state", 0}}, false},
        {"opens now", {{"isTemporary", true}, {"openDate", now}, {"closeDate", "2025-06-30T00:00:00Z"}}, true},
        {"closes now", {{"isTemporary", true}, {"openDate", "2025-05-01T00:00:00Z"}, {"closeDate", now}}, true},
        {"closed a second ago", {{"isTemporary", true}, {"openDate", "2025-05-01T00:00:00Z"}, {"closeDate", secondAgo}}, false},
        {"opens in a second",
         {{"isTemporary", true}, {"openDate", (LotteryNow + second).ToString("o")}, {"closeDate", "2025-06-30T00:00:00Z"}},
         false},
        {"same instant in another zone", {{"isTemporary", true}, {"openDate", "2025-06-01T18:30:00+09:00"}, {"closeDate", "2025-06-30T00:00:00Z"}},
         true},
        {"not released within its dates",
         {{"state", 0}, {"isTemporary", true}, {"openDate", "2025-05-01T00:00:00Z"}, {"closeDate", "2025-06-30T00:00:00Z"}}, false},
        {"dates of a lottery that is not temporary", {{"openDate", "2030-01-01T00:00:00Z"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Gacha gacha = Lottery(c.fields);
        EXPECT_EQ(GachaHelper::IsGachaReleased(gacha), c.released);
        // The model answers the same question itself, and the two answers have to stay in step.
        EXPECT_EQ(gacha.IsReleased(), c.released);
    }
}

// A step-up lottery is released only while a next step exists. The counter says how many steps are
// done, so a count of n selects the step whose order is n + 1.
TEST_F(Lotteries, StepUpStepsPricesAndTheirEnd) {
    Gacha stepUp = Lottery({{"pk", 1}, {"gachaType", 1}});
    stepUp.StepUpMoneyKey = "stepmoney";
    stepUp.StepUpPrice = 1000;
    // No step list has been given to the user yet. That counts as having used up the steps, which
    // in turn closes the lottery.
    EXPECT_TRUE(GachaHelper::IsGachaStepUpOverCountOver(stepUp)) << "no step at all";
    EXPECT_FALSE(GachaHelper::IsGachaReleased(stepUp));

    // Stored out of order; steps of another lottery do not count.
    user->GachaStepUps = std::make_shared<const std::vector<Models::GachaStepUp>>(std::vector<Models::GachaStepUp>{
        Step({{"pk", 3}, {"order", 3}, {"discountPercentage", 50}}), Step({{"pk", 9}, {"order", 1}, {"GachaPk", 2}}),
        Step({{"pk", 1}, {"order", 1}, {"discountPercentage", 15.5}}), Step({{"pk", 2}, {"order", 2}, {"discountPercentage", 0}})});
    struct Case {
        int32_t stepUpCount;  // -1: no counters
        int32_t stepPk;       // 0: no current step
        int32_t price;
    };
    // The price is StepUpPrice less the step's discount: 1000 less 15.5 percent is 845, 0 percent
    // leaves 1000, and 50 percent gives 500. A missing counters list acts like a count of 0 and
    // selects step 1.
    const Case cases[] = {{-1, 1, 845}, {0, 1, 845}, {1, 2, 1000}, {2, 3, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepUpCount);
        if (c.stepUpCount < 0) {
            // Clears the whole list, which is a different state from an entry with a count of 0,
            // although both have to give the first step.
            user->UserGachas = nullptr;
        } else {
            Counters(1, 0, c.stepUpCount);
        }
        const auto step = GachaHelper::GetGachaStepUp(stepUp);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->ID, c.stepPk);
        EXPECT_EQ(GachaHelper::GetGachaStepUpPrice(stepUp), c.price);
        EXPECT_TRUE(GachaHelper::IsGachaReleased(stepUp));
        // One unit short is refused and the exact price is enough. Tickets and fragments are 0, so
        // the step money alone decides.
        Hold(0, 0, c.price - 1);
        EXPECT_FALSE(GachaHelper::IsGachaPossibleStepUp(stepUp));
        Hold(0, 0, c.price);
        EXPECT_TRUE(GachaHelper::IsGachaPossibleStepUp(stepUp));
    }
    EXPECT_TRUE(errors.empty());

    // Three steps are done and no step has order 4, so the lottery is over. The large holding set
    // below shows that money does not reopen it.
    Counters(1, 0, 3);
    EXPECT_FALSE(GachaHelper::GetGachaStepUp(stepUp));
    EXPECT_TRUE(GachaHelper::IsGachaStepUpOverCountOver(stepUp));
    EXPECT_FALSE(GachaHelper::IsGachaReleased(stepUp));
    Hold(0, 0, 100000);
    EXPECT_FALSE(GachaHelper::IsGachaPossibleStepUp(stepUp));
    EXPECT_EQ(GachaHelper::GetGachaStepUpPrice(stepUp), 1000) << "the undiscounted price";
    // The log was empty before the count reached 3, so the five queries since then leave one error
    // line between them. Running out of steps is otherwise an ordinary answer.
    EXPECT_EQ(errors.size(), 1u);

    // A general lottery has no steps: the price falls back too, and a step-up never pays for it.
    errors.clear();
    Gacha general = Lottery({{"pk", 1}, {"gachaType", 0}});
    general.StepUpMoneyKey = "stepmoney";
    general.StepUpPrice = 700;
    EXPECT_FALSE(GachaHelper::GetGachaStepUp(general));
    // Having no steps closes a step-up lottery but not a general one. The holding of 100000 is
    // still in place and covers the 700, so the refusal below comes from the type of the lottery
    // and not from lack of money.
    EXPECT_FALSE(GachaHelper::IsGachaStepUpOverCountOver(general));
    EXPECT_FALSE(GachaHelper::IsGachaPossibleStepUp(general));
    EXPECT_EQ(GachaHelper::GetGachaStepUpPrice(general), 700);
    EXPECT_EQ(errors.size(), 1u);
}

// One draw needs 1 ticket or 150 fragments, and ten draws need 10 tickets or 1350 fragments.
// Either way of paying is enough alone, but the two are not added together.
TEST_F(Lotteries, DrawsPaidByTicketOrByCurrency) {
    const Gacha general = Lottery({{"drawOncePrice", 150}, {"drawTenInOncePrice", 1350}});
    const Gacha stepUp = Lottery({{"gachaType", 1}});
    const Gacha unknownTicket = Lottery({{"drawTicketKey", "gachaticket.none"}});
    struct Case {
        int64_t tickets;
        int64_t fragments;
        bool one;
        bool ten;
        bool ticketOne;
        bool ticketTen;
    };
    // With 9 tickets and 1349 fragments both ways fall one short of a ten-draw, and it is refused.
    // With 0 tickets and 150 fragments a single draw is possible, yet the ticket checks say no.
    const Case cases[] = {
        {9, 1350, true, true, true, false},  // the ten-draw by currency
        {10, 0, true, true, true, true},     // the ten-draw by ticket
        {9, 1349, true, false, true, false},
        {1, 0, true, false, true, false},
        {0, 150, true, false, false, false},
        {0, 149, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tickets << " tickets, " << c.fragments << " fragments");
        Hold(c.tickets, c.fragments, 0);
        EXPECT_EQ(GachaHelper::IsGachaPossibleDrawOne(general), c.one);
        EXPECT_EQ(GachaHelper::IsGachaPossibleDrawTen(general), c.ten);
        EXPECT_EQ(GachaHelper::IsGachaPossibleUseTicketDrawOne(Ticket()), c.ticketOne);
        EXPECT_EQ(GachaHelper::IsGachaPossibleUseTicketDrawTen(Ticket()), c.ticketTen);
        // The alarms follow the tickets alone. A player who could pay with fragments gets no
        // alarm.
        EXPECT_EQ(GachaHelper::IsOneGachaNeedShowAlarm(general), c.ticketOne);
        EXPECT_EQ(GachaHelper::IsTenGachaNeedShowAlarm(general), c.ticketTen);
    }
    // Plenty of everything is held, so the step-up lottery is refused ordinary draws because of
    // its type.
    Hold(100, 100000, 100000);
    EXPECT_FALSE(GachaHelper::IsGachaPossibleDrawOne(stepUp));
    EXPECT_FALSE(GachaHelper::IsGachaPossibleDrawTen(stepUp));
    EXPECT_FALSE(GachaHelper::IsGachaPossibleUseTicketDrawOne(nullptr));
    // The fragments go to 0 first, since they could otherwise pay for the draw and hide the result
    // of the ticket lookup.
    Hold(100, 0, 0);
    EXPECT_FALSE(GachaHelper::IsGachaPossibleDrawOne(unknownTicket)) << "a ticket the catalogue does not know is no ticket";
}

// The two counters are given different values, 7 and 2, so reading the wrong one shows.
// GetUserGachaCount chooses by type: the draw count for type 0, the step-up count for type 1 and 0
// for type 5. GetUserGachaDrawCount ignores the type.
TEST_F(Lotteries, CountersByLotteryType) {
    const Gacha general = Lottery({{"pk", 1}, {"gachaType", 0}});
    const Gacha stepUp = Lottery({{"pk", 1}, {"gachaType", 1}});
    const Gacha otherType = Lottery({{"pk", 1}, {"gachaType", 5}});
    const Gacha otherLottery = Lottery({{"pk", 2}});
    Counters(1, 7, 2);
    EXPECT_EQ(GachaHelper::GetUserGachaDrawCount(general), 7);
    EXPECT_EQ(GachaHelper::GetUserGachaCount(general), 7);
    EXPECT_EQ(GachaHelper::GetUserGachaCount(stepUp), 2);
    EXPECT_EQ(GachaHelper::GetUserGachaCount(otherType), 0);
    EXPECT_EQ(GachaHelper::GetUserGachaDrawCount(otherType), 7);
    // The one counters entry belongs to lottery 1, so lottery 2 has none and counts as 0.
    EXPECT_EQ(GachaHelper::GetUserGachaDrawCount(otherLottery), 0);
    EXPECT_EQ(GachaHelper::GetUserGachaCount(otherLottery), 0);
}

// The index is the grade less one, so grade 3 becomes index 2. Values outside the known four fall
// back to B in both directions.
TEST_F(Lotteries, GradesAndTheirIndices) {
    const std::pair<int32_t, int32_t> toUI[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& [grade, index] : toUI) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(static_cast<int32_t>(GachaHelper::GetGachaGradeUI(static_cast<GachaGrade>(grade))), index);
    }
    EXPECT_TRUE(errors.empty());
    for (int32_t unknown : {0, 5, 9, -1}) {
        SCOPED_TRACE(unknown);
        // Cleared on each pass so that the count below belongs to this grade alone. The fallback
        // to B has to leave one error line that contains the number it could not map.
        errors.clear();
        EXPECT_EQ(GachaHelper::GetGachaGradeUI(static_cast<GachaGrade>(unknown)), GachaGradeUI::B);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::to_string(unknown)), std::string::npos);
    }
    const std::pair<int32_t, GachaGrade> fromUI[] = {
        {0, GachaGrade::B}, {1, GachaGrade::A}, {2, GachaGrade::S}, {3, GachaGrade::SS}, {7, GachaGrade::B}, {-1, GachaGrade::B}};
    for (const auto& [index, grade] : fromUI) {
        SCOPED_TRACE(index);
        EXPECT_EQ(GachaHelper::GetGachaGradeByGachaGradeUI(static_cast<GachaGradeUI>(index)), grade);
    }
}

// Prizes that the catalogue does not know are skipped without an error as long as another prize of
// the set is known. The order of the prizes does not matter.
TEST_F(Lotteries, HighestGradeOfADrawnSet) {
    EXPECT_EQ(GachaHelper::GetHighGachaGrade(Drawn({"prize.a", "prize.ss", "prize.b"})), GachaGradeUI::SS);
    EXPECT_EQ(GachaHelper::GetHighGachaGrade(Drawn({"prize.b", "prize.s", "unknown"})), GachaGradeUI::S);
    EXPECT_EQ(GachaHelper::GetHighGachaGrade(Drawn({"prize.b"})), GachaGradeUI::B);
    EXPECT_TRUE(errors.empty());
    // With no known prize, or no prize at all, there is no grade to compare. The result is then B,
    // and the two calls leave two error lines.
    EXPECT_EQ(GachaHelper::GetHighGachaGrade(Drawn({"unknown", "other"})), GachaGradeUI::B);
    EXPECT_EQ(GachaHelper::GetHighGachaGrade({}), GachaGradeUI::B);
    EXPECT_EQ(errors.size(), 2u);
    ASSERT_TRUE(GachaHelper::GetGachaItem(Drawn({"prize.s"})[0]));
    EXPECT_EQ(GachaHelper::GetGachaItem(Drawn({"prize.s"})[0])->ID, 3);
    // Keys are matched with their case, so a key in capitals finds no prize.
    EXPECT_FALSE(GachaHelper::GetGachaItem(Drawn({"PRIZE.S"})[0]));
}

// The first seed whose generator's draws satisfy `wanted`, which draws from a copy.
int32_t SeedWhere(const std::function<bool(engine::RandomGenerator&)>& wanted) {
    // The search starts at 1, so a result of 0 can only mean that nothing was found. ADD_FAILURE
    // marks the test as failed but does not stop it, hence the value returned after it.
    for (int32_t seed = 1; seed < 100000; ++seed) {
        // A fresh generator for each seed makes the predicate see the draws from the start of the
        // sequence, just as the rule under test will.
        engine::RandomGenerator probe(seed);
        if (wanted(probe)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// The rule draws up to three numbers. An r1 up to 10 gives the SS spin. Otherwise a set with one
// SS prize draws r2, and only an r2 up to 10 leads to r3, where 0 to 3 gives A to SS and 4 to 9
// gives S to SS. With even draws that is 11 percent spins and 0.89 times 0.11, about 9.8 percent,
// upgrades.
TEST_F(Lotteries, CardVariantsFromSeededDraws) {
    const auto oneSS = Drawn({"prize.b", "prize.a", "prize.ss"});
    const auto twoSS = Drawn({"prize.ss", "prize.ss2", "prize.b"});
    struct Case {
        const char* name;
        std::vector<SelectedGachaItemInfo> infos;
        std::function<bool(engine::RandomGenerator&)> draws;  // r1 in [0, 100), r2 in [0, 100), r3 in [0, 10)
        // How far the rule may advance the generator. Taking one more or one fewer would shift the
        // numbers that later callers get, so this is checked besides the variant.
        int32_t drawsUsed;
        GachaVariableType variant;
    };
    // The predicates rely on && running left to right and stopping at the first false, which keeps
    // their draws in the order r1, r2, r3. In the first case with two SS prizes the seed is one
    // whose second draw would allow an upgrade, so NONE after a single draw shows that r2 is not
    // taken.
    const Case cases[] = {
        {"r1 <= 10: the SS spin", oneSS, [](auto& g) { return g.Range(0, 100) <= 10; }, 1, GachaVariableType::VARIABLE_SS_SPIN},
        {"r1 = 10 still spins", oneSS, [](auto& g) { return g.Range(0, 100) == 10; }, 1, GachaVariableType::VARIABLE_SS_SPIN},
        {"two SS prizes never upgrade", twoSS, [](auto& g) { return g.Range(0, 100) > 10 && g.Range(0, 100) <= 10; }, 1,
         GachaVariableType::NONE},
        {"two SS prizes may spin", twoSS, [](auto& g) { return g.Range(0, 100) <= 10; }, 1, GachaVariableType::VARIABLE_SS_SPIN},
        {"r2 > 10: none", oneSS, [](auto& g) { return g.Range(0, 100) > 10 && g.Range(0, 100) > 10; }, 2, GachaVariableType::NONE},
        {"r3 in 4..9: S to SS", oneSS,
         [](auto& g) {
             if (g.Range(0, 100) <= 10 || g.Range(0, 100) > 10) return false;
             const int32_t r3 = g.Range(0, 10);
             return r3 >= 4;
         },
         3, GachaVariableType::VARIABLE_S_TO_SS},
        {"r3 = 4: S to SS", oneSS,
         [](auto& g) { return g.Range(0, 100) > 10 && g.Range(0, 100) <= 10 && g.Range(0, 10) == 4; }, 3,
         GachaVariableType::VARIABLE_S_TO_SS},
        {"r3 in 0..3: A to SS", oneSS,
         [](auto& g) { return g.Range(0, 100) > 10 && g.Range(0, 100) <= 10 && g.Range(0, 10) <= 3; }, 3,
         GachaVariableType::VARIABLE_A_TO_SS},
        {"r2 = 10 and r3 = 3: A to SS", oneSS,
         [](auto& g) { return g.Range(0, 100) > 10 && g.Range(0, 100) == 10 && g.Range(0, 10) == 3; }, 3,
         GachaVariableType::VARIABLE_A_TO_SS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t seed = SeedWhere(c.draws);
        // The same seed repeats the numbers that the predicate accepted.
        engine::RandomGenerator random(seed);
        EXPECT_EQ(GachaHelper::GetGachaVariableType(c.infos, &random), c.variant);
        engine::RandomGenerator expected(seed);
        // Each Range call of the rule moves the generator by one step, so the same number of
        // NextUInt calls must lead to the same state.
        for (int32_t i = 0; i < c.drawsUsed; ++i) (void)expected.NextUInt();
        EXPECT_EQ(random.State(), expected.State()) << "draws taken";
    }

    // A set of fewer than two prizes takes no draw.
    engine::RandomGenerator untouched(7);
    EXPECT_EQ(GachaHelper::GetGachaVariableType(Drawn({"prize.ss"}), &untouched), GachaVariableType::NONE);
    EXPECT_EQ(untouched.State(), engine::RandomGenerator(7).State());

    // Without a generator of its own the rule draws from the shared one.
    const int32_t spinSeed = SeedWhere([](auto& g) { return g.Range(0, 100) <= 10; });
    // Seeding the shared generator gives the same sequence as a RandomGenerator of that seed, so
    // the first draw is again 10 or less.
    engine::Random::InitState(spinSeed);
    EXPECT_EQ(GachaHelper::GetGachaVariableType(oneSS), GachaVariableType::VARIABLE_SS_SPIN);
}

// Gives the grade to show before the SS is revealed. A to SS stops at the best grade below SS in
// the set, so it is A without an S prize and S with one. S to SS and the SS spin give S even when
// the set holds no S prize.
TEST_F(Lotteries, SpinTargetGrade) {
    const auto withoutS = Drawn({"prize.b", "prize.a", "prize.ss"});
    const auto withS = Drawn({"prize.b", "prize.a", "prize.s", "prize.ss"});
    EXPECT_EQ(GachaHelper::GetVariableMaxGrade(withoutS, GachaVariableType::VARIABLE_A_TO_SS), GachaGradeUI::A);
    EXPECT_EQ(GachaHelper::GetVariableMaxGrade(withS, GachaVariableType::VARIABLE_A_TO_SS), GachaGradeUI::S);
    EXPECT_EQ(GachaHelper::GetVariableMaxGrade(withoutS, GachaVariableType::VARIABLE_S_TO_SS), GachaGradeUI::S);
    EXPECT_EQ(GachaHelper::GetVariableMaxGrade(withoutS, GachaVariableType::VARIABLE_SS_SPIN), GachaGradeUI::S);
    // Without a variant the result is simply the highest grade in the set.
    EXPECT_EQ(GachaHelper::GetVariableMaxGrade(withoutS, GachaVariableType::NONE), GachaGradeUI::SS);
    EXPECT_EQ(GachaHelper::GetVariableMaxGrade(Drawn({"prize.b", "prize.a"}), GachaVariableType::NONE), GachaGradeUI::A);
}

TEST_F(Lotteries, GradeSharesStarBitsAndStepCaseTextsFallBackWhenTheEntryIsMissing) {
    user->Gachas = std::make_shared<const std::vector<Gacha>>(
        std::vector<Gacha>{Lottery({{"pk", 1}, {"key", "gacha.first"}, {"starBitItemKey", "starbit.first"}}),
                           Lottery({{"pk", 2}, {"key", "gacha.second"}})});
    // The SS share of lottery 2 comes first in the list. A lookup by grade alone would return 0.5
    // for lottery 1 instead of 0.03.
    user->GachaGradePercentages = Records<Models::GachaGradePercentage>(R"([
        {"pk": 1, "GachaPk": 2, "grade": 4, "percentage": 0.5},
        {"pk": 2, "GachaPk": 1, "grade": 4, "percentage": 0.03},
        {"pk": 3, "GachaPk": 1, "grade": 1, "percentage": 0.7}])",
                                                                       tests::nodes::GachaGradePercentage);
    // This is a copy, because the list it comes from is dropped further down while the lottery is
    // still needed.
    const Gacha first = user->Gachas->at(0);
    EXPECT_DOUBLE_EQ(GachaHelper::GetGachaGradePercentage(first, GachaGradeUI::SS), 0.03);
    EXPECT_DOUBLE_EQ(GachaHelper::GetGachaGradePercentage(first, GachaGradeUI::B), 0.7);
    EXPECT_DOUBLE_EQ(GachaHelper::GetGachaGradePercentage(first, static_cast<GachaGradeUI>(7)), 0.7) << "an unknown index is B";
    // The prize leads to its lottery through its lottery id, and the star bit key is taken from
    // there.
    EXPECT_EQ(GachaHelper::GetGachaStarBitItemKey(user->Gachaitems->at(0)), "starbit.first");

    struct Case {
        const char* gradePercentageCase;
        const char* text;
    };
    // The text key is built from the case in lower case and the key of the step's lottery, as in
    // gachacase.ss_sst.gacha.first. The case itself must match exactly: "sst" gives an empty text,
    // and no error is logged for it.
    const Case cases[] = {
        {"S_SS_SST", "None gachacase.s_ss_sst.gacha.first"},
        {"SS_SST", "None gachacase.ss_sst.gacha.first"},
        {"SST", "None gachacase.sst.gacha.first"},
        {"sst", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gradePercentageCase);
        EXPECT_EQ(GachaHelper::GetGachaStepUpCaseString(Step({{"GachaPk", 1}, {"gradePercentageCase", c.gradePercentageCase}})), c.text);
    }
    EXPECT_TRUE(errors.empty());

    // Missing entries give 0, "" and "", each with an error line.
    EXPECT_DOUBLE_EQ(GachaHelper::GetGachaGradePercentage(first, GachaGradeUI::A), 0.0);
    // The prize at index 5 belongs to lottery 7, which is not in the list. The step in the next
    // check names the same lottery.
    EXPECT_EQ(GachaHelper::GetGachaStarBitItemKey(user->Gachaitems->at(5)), "");
    EXPECT_EQ(GachaHelper::GetGachaStepUpCaseString(Step({{"GachaPk", 7}, {"gradePercentageCase", "SST"}})), "");
    EXPECT_EQ(errors.size(), 3u);
    // Lists that are not there at all have to behave like lists without the entry, with 0 and one
    // more error line.
    user->Gachas = nullptr;
    user->GachaGradePercentages = nullptr;
    EXPECT_DOUBLE_EQ(GachaHelper::GetGachaGradePercentage(first, GachaGradeUI::SS), 0.0);
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(Lotteries, ParentsAndSSChildren) {
    Gacha child = Lottery({{"pk", 3}, {"key", "gacha.first.ss"}});
    child.ParentGachaID = 1;
    // Its key ends in "ss" but not in ".ss", and it has the right parent. It stands before the
    // real child in the list, so a looser match on the key would return lottery 4 instead of 3.
    Gacha lookalike = Lottery({{"pk", 4}, {"key", "gacha.firstss"}});
    lookalike.ParentGachaID = 1;
    user->Gachas = std::make_shared<const std::vector<Gacha>>(
        std::vector<Gacha>{Lottery({{"pk", 1}, {"key", "gacha.first"}}), lookalike, child});
    const Gacha parent = user->Gachas->at(0);
    EXPECT_EQ(GachaHelper::GetParentGacha(child).ID, 1);
    EXPECT_EQ(GachaHelper::GetParentGacha(parent).ID, 1) << "no lottery 0: its own parent";
    ASSERT_TRUE(GachaHelper::GetGachaSS(parent));
    EXPECT_EQ(GachaHelper::GetGachaSS(parent)->ID, 3);
    EXPECT_FALSE(GachaHelper::GetGachaSS(child));

    // As the server sends them (no parent ids) no lottery has an SS child.
    user->Gachas = std::make_shared<const std::vector<Gacha>>(
        std::vector<Gacha>{Lottery({{"pk", 1}}), Lottery({{"pk", 2}, {"key", "gacha.first.ss"}})});
    EXPECT_FALSE(GachaHelper::GetGachaSS(user->Gachas->at(0)));
}

TEST_F(Lotteries, LobbyBadgeForAHeldTicketOfAReleasedLottery) {
    user->Gachas = std::make_shared<const std::vector<Gacha>>(
        std::vector<Gacha>{Lottery({{"pk", 1}, {"state", 0}}), Lottery({{"pk", 2}, {"drawTicketKey", "fragment"}})});
    // The closed lottery 1 takes the first ticket and the open lottery 2 takes fragments as its
    // ticket. One fragment is thus enough for the badge, while one ticket of the closed lottery is
    // not.
    Hold(1, 0, 0);
    EXPECT_FALSE(GachaHelper::IsNeedShowLobbyGachaAlarm()) << "only the closed lottery's ticket is held";
    Hold(0, 1, 0);
    EXPECT_TRUE(GachaHelper::IsNeedShowLobbyGachaAlarm());
    user->IsGuest = true;
    EXPECT_FALSE(GachaHelper::IsNeedShowLobbyGachaAlarm());
    // Set back so that the missing lottery list is the only reason left for the badge to stay off.
    user->IsGuest = false;
    user->Gachas = nullptr;
    EXPECT_FALSE(GachaHelper::IsNeedShowLobbyGachaAlarm());
}

TEST_F(Lotteries, GradeSpritesAreTheShippedPicturesAndAMissingOneNamesItsPath) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "sprite/gacha/grade_b"}, {1, "sprite/gacha/grade_a"}, {2, "sprite/gacha/grade_s"}, {3, "sprite/gacha/grade_ss"},
        {7, "sprite/gacha/grade_"}};
    for (const auto& [index, path] : cases) {
        SCOPED_TRACE(index);
        errors.clear();
        // Indices 0 to 3 have a picture. Index 7 has no letter to add, so the path in the error
        // ends right after "grade_".
        const bool shipped = index < 4;
        EXPECT_EQ(GachaHelper::GetGachaGradeSprite(static_cast<GachaGradeUI>(index)) != nullptr, shipped);
        ASSERT_EQ(errors.size(), shipped ? 0u : 1u);
        if (!shipped) {
            EXPECT_NE(errors[0].find(path), std::string::npos);
        }
    }
    // A grade whose picture the content lacks names its path.
    engine::Content::SetFailing("sprite/gacha/grade_s");
    errors.clear();
    // The same picture loaded in the loop above, so the null result also shows that an earlier
    // success does not hide the failure.
    EXPECT_EQ(GachaHelper::GetGachaGradeSprite(static_cast<GachaGradeUI>(2)), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sprite/gacha/grade_s"), std::string::npos);
}

}  // namespace
}  // namespace Tonvale
