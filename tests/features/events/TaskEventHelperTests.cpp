// The task-event rules over a user built from records: the running window's edges, the mission types,
// progress under today's daily set, the goal-reward states and claims, the mission texts by category,
// which categories have shortcuts, and the lobby music.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/events/TaskEventHelper.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/UserTaskEventMission.h"
#include "models/events/UserTaskEventReward.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

namespace Models = Tonvale::Models;
using Json = nlohmann::json;
using Models::RewardState;
using Models::TaskEventMissionType;
using Tonvale::Helper::TaskEventHelper;

// Each event made here runs from 1 to 10 May 2025, so callers vary only the state and the key. The
// node builder fills in the remaining fields.
Models::TaskEvent MakeTaskEvent(int state, const std::string& key = "taskevent.first") {
    return Models::TaskEvent(tests::ParsedJson(tests::nodes::TaskEvent(
        {{"state", state}, {"key", key}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-10T00:00:00Z"}})));
}

// `fields` is laid over the builder's record, so a test states only what its rule depends on. No
// user is needed for the mission itself, though several helpers then look one up.
Models::TaskEventMission Mission(const Json& fields) { return Models::TaskEventMission(tests::ParsedJson(tests::nodes::TaskEventMission(fields))); }

Models::TaskEventReward Reward(const Json& fields) { return Models::TaskEventReward(tests::ParsedJson(tests::nodes::TaskEventReward(fields))); }

TEST(TaskEventHelper, AReleasedEventRunsFromItsOpenToItsCloseBothIncluded) {
    // These must stay equal to the dates written in MakeTaskEvent, since the rows below are
    // measured from them.
    const engine::DateTime opens(2025, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime closes(2025, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    const std::pair<engine::DateTime, bool> times[] = {
        {opens - second, false}, {opens, true}, {closes, true}, {closes + second, false}};
    for (const auto& [now, released] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(TaskEventHelper::IsTaskEventReleased(MakeTaskEvent(1)), released);
        // State 0 is not released at any of the four instants, so being inside the window is not
        // enough.
        EXPECT_FALSE(TaskEventHelper::IsTaskEventReleased(MakeTaskEvent(0)));
    }
    // This test has no fixture to put the clock back. The checks above are non-fatal, so this line
    // is reached even when one of them fails.
    engine::Clock::Reset();
}

TEST(TaskEventHelper, OnlyTheSkyHollowEventHasItsOwnLobbyMusic) {
    // The key is compared as a whole: "taskevent.skyhollow2" begins with the special key and still
    // gets the common music.
    EXPECT_EQ(TaskEventHelper::GetPlayBgmPath(MakeTaskEvent(1, "taskevent.skyhollow")), "bgm/lobby_Shw");
    EXPECT_EQ(TaskEventHelper::GetPlayBgmPath(MakeTaskEvent(1, "taskevent.first")), "bgm/lobby");
    EXPECT_EQ(TaskEventHelper::GetPlayBgmPath(MakeTaskEvent(1, "taskevent.skyhollow2")), "bgm/lobby");
}

TEST(TaskEventHelper, TheMissionTypeFollowsTheTwoFlags) {
    // Daily and special together give NONE, not one of the two. Such a mission is still listed by
    // GetDailyEventMission, as a later test shows, so the type and the daily list must not be
    // taken as the same thing.
    const std::tuple<bool, bool, TaskEventMissionType> cases[] = {
        {true, false, TaskEventMissionType::DAILY},
        {true, true, TaskEventMissionType::NONE},
        {false, false, TaskEventMissionType::ACCUMULATE},
        {false, true, TaskEventMissionType::SPECAIL},
    };
    for (const auto& [daily, special, type] : cases)
        EXPECT_EQ(Mission({{"isDailyRenew", daily}, {"isSpecial", special}}).MissionType(), type) << daily << special;
}

TEST(TaskEventHelper, OnlyTheShortcutCategoriesCanBeMovedTo) {
    // A category that gains a shortcut has to be added here and must also appear in the loop's
    // list. The other numbers in the loop check that the rest stay without one, 99 included.
    const std::vector<int> withShortcut{0, 3, 4, 5, 6, 20, 30, 31};
    for (const int category : {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 20, 25, 26, 30, 31, 53, 54, 80, 99}) {
        const bool expected = std::find(withShortcut.begin(), withShortcut.end(), category) != withShortcut.end();
        EXPECT_EQ(TaskEventHelper::IsCanMoveToMission(Mission({{"category", category}})), expected) << category;
    }
}

// A signed-in user holding the gauge item of event 1 ("taskgauge.first", item 30), with the catalogue's
// track, pack and items the texts name.
class TaskEventRules : public ::testing::Test {
protected:
    // The helpers resolve ids and keys through the user in Global, so the collections here supply
    // the chains they follow. Event 2 names a gauge item that Items does not hold, which gives the
    // tests a broken link. Item 31, the track and the pack are the targets that the mission texts
    // name.
    void SetUp() override {
        texts = engine::GameObject::Create("Texts");
        texts->AddComponent<Tonvale::ScriptManager>();
        user = std::make_shared<Tonvale::User>(false);
        user->TaskEvents = tests::nodes::Records<Models::TaskEvent>(R"([{"pk": 1}, {"pk": 2, "gaugeItemKey": "taskgauge.second"}])",
                                                                    tests::nodes::TaskEvent);
        user->Items = tests::nodes::Records<Models::Item>(
            R"([{"pk": 30, "key": "taskgauge.first", "category": 104}, {"pk": 31, "key": "energy.green", "category": 101}])",
            tests::nodes::Item);
        user->Tracks = tests::nodes::Records<Models::Track>(R"([{"pk": 7, "title": "Tide Clock", "trackItemKey": "track.tide"}])",
                                                            tests::nodes::Track);
        user->Packs = tests::nodes::Records<Models::Pack>(R"([{"pk": 3, "title": "Harbour", "packItemKey": "pack.harbour"}])",
                                                          tests::nodes::Pack);
        Gauge(0);
        Tonvale::Global::SetUser(user);
    }
    // The user, the text table and the object outlive the fixture unless removed here. The object
    // is destroyed at once, as these tests step no frames in which a delayed removal could happen.
    void TearDown() override {
        Tonvale::Global::SetUser(nullptr);
        Tonvale::L::Reset();
        engine::DestroyImmediate(texts.Get());
    }
    // Replaces all holdings with one of item 30. An amount of 0 is still a holding, which differs
    // from having no UserItems at all.
    void Gauge(int amount) {
        user->UserItems = tests::nodes::Records<Models::UserItem>(
            ("[" + tests::nodes::Holding({{"pk", 5}, {"ItemPk", 30}, {"amount", amount}}).dump() + "]").c_str());
    }
    // Today's set lists mission ids, while the progress records name their mission by key. A daily
    // mission therefore needs its id here and its key in Progress before it counts.
    void Cycle(const std::vector<int>& ids) {
        user->TaskEventRenewedMissionCycle = std::make_shared<Models::TaskEventRenewedMissionCycle>(
            tests::ParsedJson(tests::nodes::TaskEventRenewedMissionCycle({{"missionPks", ids}})));
    }
    // The records replace earlier ones, and the builder fills the fields they leave out.
    void Progress(const char* records) {
        user->UserTaskEventMissions = tests::nodes::Records<Models::UserTaskEventMission>(records, tests::nodes::UserTaskEventMission);
    }
    // A claim is tied to its goal by TaskEventRewardPk and not by its own pk. Passing "[]" leaves
    // the player with no claim records.
    void Claims(const char* records) {
        user->UserTaskEventRewards = tests::nodes::Records<Models::UserTaskEventReward>(records, tests::nodes::UserTaskEventReward);
    }
    // The table is comma-separated text whose first row names the columns, "key" and then the
    // language. The cast only hands the characters over as bytes.
    static void Texts(std::string_view table) { Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()}); }

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> texts;
};

TEST_F(TaskEventRules, TheGaugeIsTheHoldingOfTheEventsGaugeItem) {
    // The amount is found in steps: event 1 names a gauge item by key, the catalogue turns that
    // key into item 30, and the holding of item 30 gives 140. Each zero below breaks one step:
    // event 2 the item, event 9 the event itself, and the reset the holdings.
    Gauge(140);
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal(1), 140);
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal((*user->TaskEvents)[0]), 140);
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal(2), 0) << "an item the catalogue lacks";
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal(9), 0) << "an event the user lacks";
    user->UserItems.reset();
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal(1), 0) << "no holding";
}

TEST_F(TaskEventRules, ADailyMissionCountsOnlyWhileInTodaysSetAndAnAccumulatedOneAlways) {
    // The progress records are set once and stay the same throughout. Only the cycle changes, so
    // any change in what counts comes from today's set.
    Progress(R"([{"pk": 1, "current": 7, "taskEventMissionKey": "daily.a"}, {"pk": 2, "current": 4, "taskEventMissionKey": "daily.b"},
                 {"pk": 3, "current": 9, "taskEventMissionKey": "total.c"}])");
    const auto dailyA = Mission({{"pk", 11}, {"key", "daily.a"}, {"isDailyRenew", true}});
    const auto dailyB = Mission({{"pk", 12}, {"key", "daily.b"}, {"isDailyRenew", true}});
    // Daily and special at once, and without a progress record, to show that the daily list goes
    // by the daily flag and the cycle.
    const auto both = Mission({{"pk", 13}, {"key", "daily.d"}, {"isDailyRenew", true}, {"isSpecial", true}});
    const auto total = Mission({{"pk", 14}, {"key", "total.c"}, {"isDailyRenew", false}});
    const auto fresh = Mission({{"pk", 15}, {"key", "total.e"}, {"isDailyRenew", false}});
    // 13 stands before 12 so that the result can tell the given order from an order by id.
    const std::vector<Models::TaskEventMission> all{dailyA, total, both, dailyB};
    const auto ids = [](const std::vector<Models::TaskEventMission>& missions) {
        std::vector<int> out;
        for (const auto& m : missions) out.push_back(m.ID);
        return out;
    };

    // "daily.a" has a record with 7 points, yet without a cycle it reads as 0. The record is left
    // alone; it just does not count.
    EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal(dailyA), 0) << "no cycle: no daily progress";
    EXPECT_TRUE(TaskEventHelper::GetDailyEventMission(all).empty()) << "no cycle: no daily mission";
    EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal(total), 9);

    // Today's set holds 12 and 13 but not 11, so the 4 points of "daily.b" count while the 7 of
    // "daily.a" remain hidden.
    Cycle({12, 13});
    EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal(dailyA), 0) << "yesterday's progress of a mission not in today's set";
    EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal(dailyB), 4);
    EXPECT_EQ(ids(TaskEventHelper::GetDailyEventMission(all)), (std::vector<int>{13, 12})) << "in the given order, the daily special one too";
    EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal(total), 9);
    EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal(fresh), 0) << "no record";
}

TEST_F(TaskEventRules, AGoalRewardIsClaimableOnlyWhenTheGaugeReachesItAndUntilItIsTaken) {
    const auto reward = Reward({{"pk", 4}, {"requiredGaugeValue", 100}, {"TaskEventPk", 1}});
    struct Case {
        const char* claims;
        int gauge;
        RewardState state;
        bool claimable;
    };
    // The state and the permission to claim are separate answers. In the third row an open claim
    // record gives REWARD even at 0 points, but claiming still needs the gauge to reach 100. In
    // the last row the finished claim belongs to goal 5, so goal 4 remains open.
    const Case cases[] = {
        {"[]", 99, RewardState::PROCEEDING, false},
        {"[]", 100, RewardState::REWARD, true},
        {R"([{"pk": 1, "state": 0, "TaskEventRewardPk": 4}])", 0, RewardState::REWARD, false},
        {R"([{"pk": 1, "state": 0, "TaskEventRewardPk": 4}])", 100, RewardState::REWARD, true},
        {R"([{"pk": 1, "state": 2, "TaskEventRewardPk": 4}])", 500, RewardState::COMPLETED, false},
        {R"([{"pk": 1, "state": 2, "TaskEventRewardPk": 5}])", 100, RewardState::REWARD, true},
    };
    // Both setters replace what the previous row left, so no row depends on the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.claims) + " " + std::to_string(c.gauge));
        Claims(c.claims);
        Gauge(c.gauge);
        EXPECT_EQ(TaskEventHelper::GetRewardItemState(reward), c.state);
        EXPECT_EQ(TaskEventHelper::IsCanGetRewardItem(reward), c.claimable);
    }
    Claims("[]");
    Gauge(1000);
    // The gauge holds 1000 and the goal asks for 1, but event 9 cannot be found, so its points
    // read as 0 and the goal stays out of reach.
    const auto orphan = Reward({{"pk", 6}, {"requiredGaugeValue", 1}, {"TaskEventPk", 9}});
    EXPECT_EQ(TaskEventHelper::GetRewardItemState(orphan), RewardState::PROCEEDING) << "an event the user lacks has no points";
    EXPECT_EQ(TaskEventHelper::GetTaskEvent(orphan), nullptr);
    // Fatal on null, because the next line reads through the pointer.
    ASSERT_NE(TaskEventHelper::GetTaskEvent(reward), nullptr);
    EXPECT_EQ(TaskEventHelper::GetTaskEvent(reward)->ID, 1);
}

TEST_F(TaskEventRules, EachCategoryFillsItsTextAndTheOthersGiveNone) {
    // {0} is the name, or the count where a text has no name, and {1} is the count beside a name.
    // The "get" and "use" texts put {1} first, which checks that places are filled by number: "Get
    // {1} {0}" becomes "Get 3 Energy".
    Texts("key,en\n"
          "taskeventmission.freeplay,Play {0}\n"
          "taskeventmission.dailymissiontrack,Clear {0} x{1}\n"
          "taskeventmission.clearceraintrack,Beat {0} x{1}\n"
          "taskeventmission.get,Get {1} {0}\n"
          "taskeventmission.use,Use {1} {0}\n"
          "taskeventmission.access,Sign in\n"
          "taskeventmission.ownpack,Own {0}\n"
          "taskeventmission.cleardarkareawithpack,Dark {0} x{1}\n"
          "taskeventmission.skyhollow.interactioncheckbanner,Look at the banner\n"
          "item.name.energy.green,Energy\n");
    struct Case {
        int category;
        const char* target;
        const char* key;
        const char* text;
    };
    // Each row has a goal of 3. Track and pack names come from the title in their record, while an
    // item's name is itself a text, "item.name." followed by its key. A target that cannot be
    // found gives an empty text, not a half-filled one. Category 80 depends on the mission's own
    // key, so two missions of that category can differ.
    const Case cases[] = {
        {0, "", "m", "Play 3"},
        {3, "track.tide", "m", "Clear Tide Clock x3"},
        {3, "track.none", "m", ""},
        {30, "track.tide", "m", "Beat Tide Clock x3"},
        {9, "energy.green", "m", "Get 3 Energy"},
        {25, "energy.green", "m", "Get 3 Energy"},
        {11, "energy.green", "m", "Use 3 Energy"},
        {11, "item.none", "m", ""},
        {15, "", "m", "Sign in"},
        {20, "pack.harbour", "m", "Own Harbour"},
        {31, "pack.harbour", "m", "Dark Harbour x3"},
        {80, "", "skyhollow.interactioncheckbanner", "Look at the banner"},
        {80, "", "skyhollow.other", ""},
        {12, "", "m", ""},
        {13, "", "m", ""},
        {14, "", "m", ""},
        {77, "", "m", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(TaskEventHelper::GetTaskEventMissionDescription(
                      Mission({{"category", c.category}, {"targetItemKey", c.target}, {"key", c.key}, {"goal", 3}})),
                  c.text);
    }
}

TEST_F(TaskEventRules, TheColumnTitlesNameTheirTypeAndNoneHasNoTitle) {
    // The three titles are all that the table holds; NONE has to come back empty, not as a key or
    // another column's title.
    Texts("key,en\npopup.taskevent.dailymission,Daily\npopup.taskevent.accumulatemission,Event\npopup.taskevent.specialmission,Special\n");
    EXPECT_EQ(TaskEventHelper::GetTaskEventMissionTypeString(TaskEventMissionType::DAILY), "Daily");
    EXPECT_EQ(TaskEventHelper::GetTaskEventMissionTypeString(TaskEventMissionType::ACCUMULATE), "Event");
    EXPECT_EQ(TaskEventHelper::GetTaskEventMissionTypeString(TaskEventMissionType::SPECAIL), "Special");
    EXPECT_EQ(TaskEventHelper::GetTaskEventMissionTypeString(TaskEventMissionType::NONE), "");
}

}  // namespace
