/*
 * Checks the rules of DarkMoonHelper without a scene: the play window, stage prices, unlocking,
 * reruns, rewards, the random draw, texts and alarms. A shared fixture builds a small catalogue, a
 * player and server settings and hands them to Tonvale::Global, where the helper's static methods
 * find what they are not passed as arguments. The tests then swap a model on the shared user or
 * change a setting in place and ask the helper again. Rates are integers in which 1000000 stands
 * for 100%, and stage indexes start at 0, with 4 for the special stage.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "features/course/DarkMoonHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/course/UserDarkMoon.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::Helper::DarkMoonHelper;
using Tonvale::Models::RewardState;

// The node function fills in the fields that are not given, so a test names just the values it
// depends on. isThumb is not part of the record; it is passed beside it and decides whose progress
// the helper looks up.
std::shared_ptr<Tonvale::Models::DarkMoon> MakeDarkMoon(const nlohmann::json& fields, bool isThumb = true) {
    return std::make_shared<Tonvale::Models::DarkMoon>(tests::ParsedJson(tests::nodes::DarkMoon(fields)).Reader(), isThumb);
}

// Several tests rely on the defaults of an empty progress: 2 cleared stages, a result on the
// fourth stage, reruns 41, 42 and 43, and the first reward already received.
std::shared_ptr<Tonvale::Models::UserDarkMoon> MakeProgress(const nlohmann::json& fields) {
    return std::make_shared<Tonvale::Models::UserDarkMoon>(tests::ParsedJson(tests::nodes::UserDarkMoon(fields)).Reader());
}

// Stage charts 11 to 14 of tracks 5 to 8 and the special chart 15 of track 5; the player owns tracks 5, 7, 8
// and 9 but not 6. Track 9 has the one chart of mode 1 outside the stages (21); track 10 is not released.
// Costs 100 (owned), 150 (not owned), special 200; boost steps multiply by 1, 2 and 3.
class DarkMoonRules : public frametest::FrameTest {
protected:
    // The records refer to one another by pk and key: a track names its item by key, a holding
    // names an item by pk, and a chart names its track by pk. A new chart or track therefore needs
    // matching entries in several of these lists before the helper can count it as owned.
    void SetUp() override {
        FrameTest::SetUp();
        user = std::make_shared<Tonvale::User>();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 5, "key": "track.5"}, {"pk": 6, "key": "track.6"}, {"pk": 7, "key": "track.7"}, {"pk": 8, "key": "track.8"},
                {"pk": 9, "key": "track.9"}, {"pk": 10, "key": "track.10"}, {"pk": 11, "key": "map.11"}, {"pk": 13, "key": "map.13"},
                {"pk": 14, "key": "map.14"}, {"pk": 21, "key": "map.21"}, {"pk": 22, "key": "map.22"}, {"pk": 23, "key": "map.23"}])",
            tests::nodes::Item);
        // Item 6 has no holding, which is what makes track 6, and so stage index 1, not owned.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            R"([{"pk": 1, "ItemPk": 5}, {"pk": 2, "ItemPk": 7}, {"pk": 3, "ItemPk": 8}, {"pk": 4, "ItemPk": 9}, {"pk": 5, "ItemPk": 10},
                {"pk": 6, "ItemPk": 11}, {"pk": 7, "ItemPk": 13}, {"pk": 8, "ItemPk": 14}, {"pk": 9, "ItemPk": 21}, {"pk": 10, "ItemPk": 22},
                {"pk": 11, "ItemPk": 23}])",
            tests::nodes::Holding);
        user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 1}])", tests::nodes::Pack);
        // Track 10 is held by the player and differs from the others by its state 0, so its chart
        // can drop out of the random draw for no reason but the release state.
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 5, "trackItemKey": "track.5"}, {"pk": 6, "trackItemKey": "track.6"}, {"pk": 7, "trackItemKey": "track.7"},
                {"pk": 8, "trackItemKey": "track.8"}, {"pk": 9, "trackItemKey": "track.9"}, {"pk": 10, "trackItemKey": "track.10", "state": 0}])",
            tests::nodes::Track);
        // Charts 15 and 22 share mode 2, one as the special chart and one outside the stages, so a
        // draw in that mode has something to reject and something to return.
        user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
            R"([{"pk": 11, "TrackPk": 5, "state": 1}, {"pk": 12, "TrackPk": 6, "state": 1}, {"pk": 13, "TrackPk": 7, "state": 1},
                {"pk": 14, "TrackPk": 8, "state": 1}, {"pk": 15, "TrackPk": 5, "mode": 2, "state": 1},
                {"pk": 21, "TrackPk": 9, "state": 1}, {"pk": 22, "TrackPk": 9, "mode": 2, "state": 1},
                {"pk": 23, "TrackPk": 10, "state": 1}])",
            tests::nodes::Map);
        // A boost step is an index into this list: step 0 multiplies by 1, step 2 by 3, and step 3
        // is already past the end.
        user->DarkMoonAstralBoosts = tests::nodes::Records<Tonvale::Models::DarkMoonAstralBoost>(
            R"([{"costMultiplier": 1}, {"costMultiplier": 2}, {"costMultiplier": 3}])", tests::nodes::DarkMoonAstralBoost);
        darkMoon = MakeDarkMoon({{"defaultCostKey", "darkmooncoin"}, {"defaultCostAmount", 100}, {"defaultPenaltyCostAmount", 150},
                                 {"specialCostKey", "fragment"}, {"specialCostAmount", 200}});
        user->DarkMoonThumb = darkMoon;
        user->UserDarkMoonThumb = MakeProgress({});
        Tonvale::Global::SetUser(user);
        // Global gets this same object, not a copy, so a test that changes a field of metaData
        // changes what the helper reads next.
        metaData = std::make_shared<Tonvale::MetaData>();
        metaData->DarkmoonRequiredRate = 950000;
        metaData->DarkMoonRandomPlayCostValue = 5;
        Tonvale::Global::SetMetaData(metaData);
    }

    // These stay shared with Global after SetUp. Replacing user->DarkMoonThumb is seen by the
    // helper, but the darkMoon member still points to the first dark moon.
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::Models::DarkMoon> darkMoon;
    std::shared_ptr<Tonvale::MetaData> metaData;
};

// The clock is fixed for each case, so the borders can be tested to a single tick. The last hour
// before EndDate is already closed to play.
TEST_F(DarkMoonRules, PlayableFromTheStartToAnHourBeforeTheEndBothInclusive) {
    const engine::DateTime start = darkMoon->StartDate;
    const engine::DateTime lastPlayable = darkMoon->EndDate.AddHours(-1);
    struct Case {
        const char* name;
        engine::DateTime now;
        bool playable;
    };
    const Case cases[] = {
        {"a tick before the start", start.AddTicks(-1), false},
        {"the start", start, true},
        {"the end less an hour", lastPlayable, true},
        {"a tick later", lastPlayable.AddTicks(1), false},
        {"the end", darkMoon->EndDate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Clock::SetFixed(c.now);
        EXPECT_EQ(DarkMoonHelper::IsCanPlayDarkMoon(*darkMoon), c.playable);
    }
}

// The price is the base cost times the multiplier of the boost step. Stage index 1 lies on the
// track that is not owned, so step 2 gives 150 * 3 = 450; a random play waives the penalty and
// gives 100 * 3 = 300.
TEST_F(DarkMoonRules, StagePricesTakeThePenaltyTheBoostAndTheSpecialPrice) {
    struct Case {
        const char* name;
        int32_t stage;
        int32_t step;
        bool random;
        const char* key;
        int64_t amount;
    };
    const Case cases[] = {
        {"owned track, step 2", 0, 2, false, "darkmooncoin", 300},
        {"track not owned, step 2", 1, 2, false, "darkmooncoin", 450},
        {"track not owned in a random play", 1, 2, true, "darkmooncoin", 300},
        {"owned track, step 0", 2, 0, false, "darkmooncoin", 100},
        {"the special stage ignores the step", 4, 2, false, "fragment", 200},
        {"a step that is not there prices with 1", 1, 3, false, "darkmooncoin", 150},
        {"a negative step prices with 1", 0, -1, false, "darkmooncoin", 100},
    };
    // Key and amount are checked together because the special stage is paid in another currency,
    // not just at another price.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tonvale::Models::RewardItem price = DarkMoonHelper::GetStagePrice(*darkMoon, c.stage, c.step, c.random);
        EXPECT_EQ(price.Key(), c.key);
        EXPECT_EQ(price.Value, c.amount);
    }
    // The default price takes neither a stage nor a step, so it is the plain cost of 100 without
    // penalty or boost.
    const Tonvale::Models::RewardItem plain = DarkMoonHelper::GetDefaultStagePrice(*darkMoon);
    EXPECT_EQ(plain.Key(), "darkmooncoin");
    EXPECT_EQ(plain.Value, 100);
}

// Chart 99 has no record, so no track can be found for it. The helper must treat that as not
// owned: step 1 gives 150 * 2 = 300, where an owned track would cost 200.
TEST_F(DarkMoonRules, AStageWhoseChartIsNotInTheCatalogueIsNotOwnedAndCostsThePenalty) {
    const auto lost = MakeDarkMoon({{"defaultMapPk1", 99}, {"defaultCostAmount", 100}, {"defaultPenaltyCostAmount", 150}});
    EXPECT_FALSE(DarkMoonHelper::IsDefaultStageTrackUnlock(*lost, 0));
    EXPECT_EQ(DarkMoonHelper::GetStagePrice(*lost, 0, 1, false).Value, 300);
}

// The comparison includes the required rate itself: 950000 counts and 949999 does not, so the
// first case stops at 3 of 4 although its last stage is well above the rate.
TEST_F(DarkMoonRules, TheSpecialStageOpensWhenAllFourStagesReachTheRequiredRate) {
    struct Case {
        const char* name;
        std::vector<int32_t> rates;
        int32_t count;
        bool unlocked;
    };
    const Case cases[] = {
        {"one just below", {950000, 950000, 949999, 990000}, 3, false},
        {"all at least the rate", {950000, 950000, 950000, 1000000}, 4, true},
        {"no results", {0, 0, 0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper looks the progress up on the user at each call, so replacing the record is
        // enough to move to the next case.
        user->UserDarkMoonThumb = MakeProgress({{"defaultBestRate1", c.rates[0]}, {"defaultBestRate2", c.rates[1]},
                                                {"defaultBestRate3", c.rates[2]}, {"defaultBestRate4", c.rates[3]}});
        EXPECT_EQ(DarkMoonHelper::GetDefaultStageSpecialUnlockCount(*darkMoon), c.count);
        EXPECT_EQ(DarkMoonHelper::IsSpecialStageUnlcok(*darkMoon), c.unlocked);
    }
    // The multi-finger results do not count for the thumb dark moon.
    user->UserDarkMoonThumb = nullptr;
    user->UserDarkMoonMulti = MakeProgress({});
    EXPECT_EQ(DarkMoonHelper::GetDefaultStageSpecialUnlockCount(*darkMoon), 0);
}

// Index lookups answer 0 for anything they cannot find. For GetDefaultStageNumFromMapID that is
// also the index of the first stage, so a caller cannot tell an unknown chart from stage 0 by the
// result alone.
TEST_F(DarkMoonRules, StageNumbersChartsAndResultsByIndex) {
    const auto twins = MakeDarkMoon({{"defaultMapPk2", 13}});  // stages 1 and 2 share chart 13
    // With a chart used twice the lower index wins, here 1 and not 2.
    EXPECT_EQ(DarkMoonHelper::GetDefaultStageNumFromMapID(*twins, 13), 1);
    EXPECT_EQ(DarkMoonHelper::GetDefaultStageNumFromMapID(*darkMoon, 14), 3);
    EXPECT_EQ(DarkMoonHelper::GetDefaultStageNumFromMapID(*darkMoon, 15), 0);  // the special chart
    EXPECT_EQ(DarkMoonHelper::GetDefaultStageNumFromMapID(*darkMoon, 99), 0);
    // Index 4 is the special stage and not one of the four default stages, so these getters treat
    // it like the out-of-range -1.
    for (int32_t index : {4, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(DarkMoonHelper::GetDefaultStageMapID(*darkMoon, index), 0);
        EXPECT_EQ(DarkMoonHelper::GetDefaultBestRate(true, index), 0);
        EXPECT_EQ(DarkMoonHelper::GetDefaultBestScore(true, index), 0);
    }
    EXPECT_EQ(DarkMoonHelper::GetDefaultBestRate(true, 2), 989997);
    EXPECT_EQ(DarkMoonHelper::GetDefaultBestScore(true, 3), 996);
    // Cleared 2: stages 0 to 2 are open; without a progress record none is.
    EXPECT_TRUE(DarkMoonHelper::IsDefaultStageCanPlay(true, 2));
    // A stage is open when its index is not above the cleared count: with 2 cleared, index 2 is
    // the next one to play and index 3 is still closed.
    EXPECT_FALSE(DarkMoonHelper::IsDefaultStageCanPlay(true, 3));
    EXPECT_FALSE(DarkMoonHelper::IsDefaultStageCanPlay(false, 0));
    // The fixture sets no multi-finger progress, so the getters meet a null record here and must
    // answer 0.
    EXPECT_EQ(DarkMoonHelper::GetDefaultBestRate(false, 0), 0);
    EXPECT_EQ(DarkMoonHelper::GetSpecialBestRate(false), 0);
}

// The shop needs two things at once: at least one rerun chart and a result on the fourth stage.
// The second and third cases each take one of them away.
TEST_F(DarkMoonRules, RerunsLeaveOutEmptySlotsAndTheShopNeedsTheFourthStage) {
    struct Case {
        const char* name;
        nlohmann::json progress;
        std::vector<int64_t> reruns;
        bool shop;
    };
    // A slot of 0 means no chart. In the first case the list must be {77} and not {0, 0, 77},
    // because its length is the number of items to offer.
    const Case cases[] = {
        {"only the third slot", {{"rerunMapPk1", 0}, {"rerunMapPk2", 0}, {"rerunMapPk3", 77}}, {77}, true},
        {"no reruns", {{"rerunMapPk1", 0}, {"rerunMapPk2", 0}, {"rerunMapPk3", 0}}, {}, false},
        {"reruns before the fourth stage", {{"defaultBestRate4", 0}}, {41, 42, 43}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->UserDarkMoonThumb = MakeProgress(c.progress);
        EXPECT_EQ(DarkMoonHelper::GetRerunMapIDList(true), c.reruns);
        EXPECT_EQ(DarkMoonHelper::IsCanOpenDarkMoonRerunShop(true), c.shop);
    }
    EXPECT_TRUE(DarkMoonHelper::GetRerunMapIDList(false).empty());
}

// The index runs over the reward steps, not the stages: 0 looks at stage 1, 1 at stage 3 and 2 at
// the special stage. A reached step reads REWARD until its received flag is set, then COMPLETED.
TEST_F(DarkMoonRules, AchievementStepsFollowStagesOneThreeAndTheSpecialStage) {
    struct Case {
        const char* name;
        int32_t index;
        nlohmann::json progress;
        RewardState state;
    };
    // The two cases for step 2 clear different stages to show which one matters: without a result
    // on stage 2 the reward can still be taken, without one on stage 3 it is locked.
    const Case cases[] = {
        {"step 1 reached", 0, {{"achievReward1State", false}}, RewardState::REWARD},
        {"step 1 received", 0, {}, RewardState::COMPLETED},
        {"step 1 without a result", 0, {{"defaultBestRate1", 0}, {"achievReward1State", false}}, RewardState::LOCK},
        {"step 2 follows the third stage", 1, {{"defaultBestRate2", 0}, {"achievReward2State", false}}, RewardState::REWARD},
        {"step 2 locked by the third stage", 1, {{"defaultBestRate3", 0}, {"achievReward2State", false}}, RewardState::LOCK},
        {"step 3 follows the special stage", 2, {{"specialBestRate", 0}}, RewardState::LOCK},
        {"step 3 reached", 2, {{"achievReward3State", false}}, RewardState::REWARD},
        {"index 3", 3, {}, RewardState::LOCK},
        {"index -1", -1, {}, RewardState::LOCK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DarkMoonHelper::GetAchievRewardState(c.index, MakeProgress(c.progress)), c.state);
    }
    // A player without a progress record must get a locked step and not a crash.
    EXPECT_EQ(DarkMoonHelper::GetAchievRewardState(0, nullptr), RewardState::LOCK);
}

// Each condition is broken on its own, with the other restored first, so that a failure points to
// one rule.
TEST_F(DarkMoonRules, RandomPlayNeedsAPriceAndTheFourthStage) {
    EXPECT_TRUE(DarkMoonHelper::IsCanPlayDarkMoonRandomPlay(true));
    metaData->DarkMoonRandomPlayCostValue = 0;  // the server left it out
    EXPECT_FALSE(DarkMoonHelper::IsCanPlayDarkMoonRandomPlay(true));
    metaData->DarkMoonRandomPlayCostValue = 5;
    user->UserDarkMoonThumb = MakeProgress({{"defaultBestRate4", 0}});
    EXPECT_FALSE(DarkMoonHelper::IsCanPlayDarkMoonRandomPlay(true));
    // The price is set, but there is no multi-finger progress, so the fourth stage has no result
    // there.
    EXPECT_FALSE(DarkMoonHelper::IsCanPlayDarkMoonRandomPlay(false));
}

// Mode 1 has charts on tracks 5, 7 and 8 (stage charts), 6 (not owned), 9 (chart 21) and 10 (not
// released): every draw, whatever the sequence, ends on 21.
TEST_F(DarkMoonRules, TheRandomDrawNeverReturnsAStageChart) {
    // Collecting the draws in a set lets one comparison cover 40 seeds. A wrong chart from a
    // single seed would add a second element.
    std::set<int64_t> drawn;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(DarkMoonHelper::GetRandomDarkMoonMapID(true, 1));
    }
    EXPECT_EQ(drawn, std::set<int64_t>{21});
    engine::Random::InitState(3);
    EXPECT_EQ(DarkMoonHelper::GetRandomDarkMoonMapID(true, 2), 22);  // track 5's mode-2 chart is the special chart
}

TEST_F(DarkMoonRules, TheRandomDrawGivesZeroWhenNoChartIsLeft) {
    // Chart 21 becomes a stage chart: every track is tried once and nothing qualifies.
    user->DarkMoonThumb = MakeDarkMoon({{"defaultMapPk2", 21}});
    // Chart 12 has lost its place as a stage chart in this dark moon, but its track 6 is not
    // owned, so it does not qualify either. Several seeds vary the order in which the tracks are
    // tried.
    for (int32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        EXPECT_EQ(DarkMoonHelper::GetRandomDarkMoonMapID(true, 1), 0);
    }
    EXPECT_EQ(DarkMoonHelper::GetRandomDarkMoonMapID(false, 1), 0);  // no multi-finger dark moon
}

TEST_F(DarkMoonRules, PeriodTexts) {
    // The tests run in UTC, so local time is UTC.
    const auto timed = MakeDarkMoon({{"startDate", "2024-06-03T09:05:00Z"}, {"endDate", "2024-06-10T00:30:00Z"}});
    // The period shows the last playable moment and not the end: 00:30 on 10 June less an hour is
    // 23:30 on 9 June, so the date changes as well.
    EXPECT_EQ(DarkMoonHelper::GetPeriodTimeString(timed.get()), "06.03 09:05 ~ 06.09 23:30");
    EXPECT_EQ(DarkMoonHelper::GetPeriodTimeString(nullptr), "");
    user->DarkMoonThumb = timed;
    // The end text, unlike the period, shows the end itself with no hour taken off.
    EXPECT_EQ(DarkMoonHelper::GetPeriodEndTimeStirng(true), "06.10 00:30");
    EXPECT_EQ(DarkMoonHelper::GetPeriodEndTimeStirng(false), "");
}

TEST_F(DarkMoonRules, TheGuideShowsTheRequiredRateWithTwoDecimals) {
    StartGame();  // the shipped texts
    // The settings are handed over again after StartGame so that the guide reads this fixture's
    // rate, and so that the change below reaches it.
    Tonvale::Global::SetMetaData(metaData);
    EXPECT_EQ(DarkMoonHelper::GetDarkMoonGuide(), "Reach a rate of 95.00% on every stage to open the special stage.");
    metaData->DarkmoonRequiredRate = 987654;
    // The guide rounds: 98.7654 becomes 98.77. The best rates on the cards are cut instead, so the
    // two must not share one formatter.
    EXPECT_EQ(DarkMoonHelper::GetDarkMoonGuide(), "Reach a rate of 98.77% on every stage to open the special stage.");
}

TEST_F(DarkMoonRules, TheLatestStartAndTheAlarms) {
    // With the clock fixed, the later comparisons with UtcNow are exact, because two calls return
    // the same time.
    engine::Clock::SetFixed(engine::DateTime(2025, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc));
    const auto later = MakeDarkMoon({{"pk", 2}, {"startDate", "2024-06-05T00:00:00Z"}}, false);
    EXPECT_EQ(DarkMoonHelper::GetLatestDarkMoonStartTime(), darkMoon->StartDate);
    user->DarkMoonMulti = later;
    EXPECT_EQ(DarkMoonHelper::GetLatestDarkMoonStartTime(), later->StartDate);
    user->DarkMoonMulti = MakeDarkMoon({{"pk", 2}}, false);  // the same start: the multi-finger one
    EXPECT_EQ(DarkMoonHelper::GetLatestDarkMoonStartTime(), user->DarkMoonMulti->StartDate);
    // For a guest the answer is the current time, although both dark moons are still set on the
    // user.
    user->IsGuest = true;
    EXPECT_EQ(DarkMoonHelper::GetLatestDarkMoonStartTime(), engine::Clock::UtcNow());
    user->IsGuest = false;

    // Seen: thumb 1, multi-finger 2.
    Tonvale::UserConfigs::DarkMoonThumbAlarm.SetValue(1);
    // An alarm stores the pk of the dark moon last seen. It is on when the released one has
    // another pk, so pk 3 against the stored 2 raises it below, and the lobby alarm follows if
    // either mode has one.
    Tonvale::UserConfigs::DarkMoonMultiAlarm.SetValue(2);
    EXPECT_FALSE(DarkMoonHelper::GetLobbyDarkMoonAlarm());
    user->DarkMoonMulti = MakeDarkMoon({{"pk", 3}}, false);
    EXPECT_FALSE(DarkMoonHelper::GetDarkMoonAlarm(true));
    EXPECT_TRUE(DarkMoonHelper::GetDarkMoonAlarm(false));
    EXPECT_TRUE(DarkMoonHelper::GetLobbyDarkMoonAlarm());
    user->DarkMoonThumb = nullptr;
    user->DarkMoonMulti = nullptr;
    // With no dark moon in either mode there is nothing new to show, even though the stored pks 1
    // and 2 match nothing.
    EXPECT_FALSE(DarkMoonHelper::GetLobbyDarkMoonAlarm());
    EXPECT_EQ(DarkMoonHelper::GetLatestDarkMoonStartTime(), engine::Clock::UtcNow());
}

}  // namespace
