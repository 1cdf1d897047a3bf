// The task-event requests against a loopback server (the fetch that refreshes User, the goal claim, the
// interaction report) and the popup over them: its one or two mission columns, the gauge with its goal
// markers, the rows' progress, claims, closing, the period text in the player's zone, and its look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/ControlTaskEventArtwork.h"
#include "features/events/ControlTaskEventGoalItem.h"
#include "features/events/ControlTaskEventMissionItem.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/TaskEventHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/UserTaskEventReward.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "net/events/ApiGetTaskEvent.h"
#include "net/events/ApiTaskEventRequests.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/ControlImageLanguage.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

namespace Models = Tonvale::Models;
namespace UI = Tonvale::UI;
using Json = nlohmann::json;
using Tonvale::Helper::TaskEventHelper;
using UI::PopupManager;

const engine::DateTime kNow(2024, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc);
const char* const kEventPath = "/api/taskevent/1";
// The same key is the event's gauge item, the missions' reward and the key of item 30 in the
// fixture. If they disagreed, the event's points would read as 0.
const char* const kGauge = "taskeventgauge.sample_harbour_lights";

void Texts(std::string_view table) { Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()}); }

// The id also makes the key, so progress for mission 2 must name "m.2". It serves as the order
// too, which sorts rows by id unless `more` says otherwise; fields in `more` replace those of the
// same name.
Json MissionNode(int id, bool daily, bool special, const Json& more = Json::object()) {
    Json fields = {{"pk", id}, {"key", "m." + std::to_string(id)}, {"isDailyRenew", daily}, {"isSpecial", special}, {"order", id},
                   {"rewardItemKey", kGauge}};
    fields.update(more);
    return tests::nodes::TaskEventMission(fields);
}

// One event's reply: its missions and goals, the player's progress, today's set (none for null) and the
// gauge holding (none when negative).
struct EventReply {
    Json missions = Json::array();
    // The thresholds in rising order. Each gets its place in the list as its reward id, so goals
    // of 30 and 100 become rewards 1 and 2.
    std::vector<int> goals;
    Json progress = Json::array();
    // An empty array is a set without missions. Null leaves the field out of the reply altogether,
    // which the client treats as having no set.
    Json cycle = Json::array();
    int gauge = 0;
    Json claims = Json::array();
    std::string key = "taskevent.sample_harbour_lights";

    // Builds the whole data object anew on each call, so a test can change the returned copy, for
    // instance by erasing a list, without touching the reply it came from.
    Json Data() const {
        Json rewards = Json::array();
        for (size_t i = 0; i < goals.size(); ++i)
            rewards.push_back(tests::nodes::TaskEventReward({{"pk", i + 1}, {"requiredGaugeValue", goals[i]}, {"rewardItemKey", "fragment"}}));
        Json data = {{"taskEvent", tests::nodes::TaskEvent({{"pk", 1}, {"key", key}, {"gaugeItemKey", kGauge}})},
                     {"taskEventRewards", rewards},
                     {"userTaskEventRewards", claims},
                     {"taskEventMissions", missions},
                     {"userTaskEventMissions", progress}};
        if (!cycle.is_null()) data["taskEventRenewedMissionCycle"] = tests::nodes::TaskEventRenewedMissionCycle({{"missionPks", cycle}});
        // Uses the id and item of the holding that the fixture gives the player, so a fetch should
        // update that holding and not add a second one.
        if (gauge >= 0) data["userTaskEventGaugeItem"] = tests::nodes::Holding({{"pk", 5}, {"ItemPk", 30}, {"amount", gauge}});
        return data;
    }
};

class TaskEventTest : public apitest::ApiTest {
protected:
    // The surface is set before the game starts, and the resolution handler does nothing, so the
    // size stays at 1280 by 720 whatever the game asks for. The collections go in after sign-in,
    // since they belong to the user it returns.
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        Tonvale::UserConfigs::Language.SetValue("en");
        engine::Clock::SetFixed(kNow);
        user = SignedInUser();
        // Event 1 stands first on purpose: a successful fetch moves it behind event 2, so the
        // order shows whether a reply was taken over.
        user->TaskEvents = tests::nodes::Records<Models::TaskEvent>(
            R"([{"pk": 1, "key": "taskevent.sample_harbour_lights", "gaugeItemKey": "taskeventgauge.sample_harbour_lights"},
                {"pk": 2, "key": "taskevent.other", "gaugeItemKey": "taskeventgauge.sample_harbour_lights"}])",
            tests::nodes::TaskEvent);
        user->Items = tests::nodes::Records<Models::Item>(R"([{"pk": 30, "key": "taskeventgauge.sample_harbour_lights", "category": 104},
                                                             {"pk": 31, "key": "fragment"}])",
                                                          tests::nodes::Item);
        // These 40 points are what the player had before any fetch, and they are seen again
        // whenever a reply brings no usable gauge item.
        user->UserItems = tests::nodes::Records<Models::UserItem>(R"([{"pk": 5, "ItemPk": 30, "amount": 40}])", tests::nodes::Holding);
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    // A later call for the same path takes the place of the earlier reply, which lets a test serve
    // one case after another.
    void Serve(const EventReply& reply) { server.On("GET", kEventPath, apitest::Reply(reply.Data())); }
    // Counts requests by exact method and path. The path carries the id, so a claim of goal 1 is
    // never counted for goal 2.
    size_t Sent(const std::string& method, const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    // The popup is ready only when it exists and its touch blocker has gone, which happens after
    // its fetch has ended. The condition is tested again on return because stepping may give up
    // while the popup is still blocked; callers then get null.
    UI::PopupTaskEvent* Open(int32_t id = 1) {
        PopupManager::ShowPopup<UI::PopupTaskEvent>(UI::PopupTaskEventArgs(id), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        UI::PopupTaskEvent* popup = nullptr;
        StepUntil([&] {
            popup = PopupManager::GetPopupFromOpenPopup<UI::PopupTaskEvent>();
            return popup && !popup->CtrPreventTouch->IsPreventActive();
        });
        return popup && !popup->CtrPreventTouch->IsPreventActive() ? popup : nullptr;
    }
    // The rows shown in a column, in their order.
    static std::vector<UI::ControlTaskEventMissionItem*> Rows(UI::PopupTaskEvent& popup, const UI::TaskEventMissionColumn& column) {
        // The popup keeps the rows of all its columns in one list, along with rows it has hidden.
        // A row counts for this column when it is active and its parent is the column's scroll
        // content. The sort by sibling index gives the order on screen, which need not be the
        // list's.
        std::vector<UI::ControlTaskEventMissionItem*> rows;
        for (const auto& row : popup.ControlEventMissionItemList)
            if (row && row->GetGameObject().ActiveSelf() && row->GetGameObject().Parent() == &column.Scroll->content->GetGameObject())
                rows.push_back(row.Get());
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->GetGameObject().SiblingIndex() < b->GetGameObject().SiblingIndex(); });
        return rows;
    }
    static std::vector<int> RowIDs(UI::PopupTaskEvent& popup, const UI::TaskEventMissionColumn& column) {
        std::vector<int> ids;
        for (auto* row : Rows(popup, column)) ids.push_back(row->currentTaskEventMission->ID);
        return ids;
    }
    // Hidden markers remain in the popup's list and are skipped, so the result holds just the
    // goals on show, in list order.
    static std::vector<UI::ControlEventMissionGoalItem*> Markers(UI::PopupTaskEvent& popup) {
        std::vector<UI::ControlEventMissionGoalItem*> markers;
        for (const auto& marker : popup.ControlEventMissionGoalItemList)
            if (marker && marker->GetGameObject().ActiveSelf()) markers.push_back(marker.Get());
        return markers;
    }
    // A slot may lack the completion mark, so its presence is tested before its state.
    static bool Completed(const UI::ControlItem& slot) { return slot.ImageComplete && slot.ImageComplete->GetGameObject().ActiveSelf(); }
    // Popups leave over several frames. Waiting for the count to reach 0 keeps the next Open from
    // finding the old popup.
    void CloseAll() {
        PopupManager::CloseAllPopup();
        StepUntil([] { return PopupManager::Count() == 0; });
    }

    std::shared_ptr<Tonvale::User> user;
};

// ---- Requests ----

TEST_F(TaskEventTest, TheRequestsGoWhereTheServerExpectsThem) {
    using apitest::Make;
    // The event and reward ids travel in the path, while the interaction sends the mission's key
    // in the field `taskEventMissionKeys`, without the "taskeventmission." prefix used for its
    // text.
    ExpectShapes({
        {"fetch", Make<Tonvale::Api::ApiGetTaskEvent>(7, std::string("tok")), "GET", "/api/taskevent/7", {}, "tok", 30},
        {"claim", Make<Tonvale::Api::ApiTaskEventRewardItem>(12, std::string("tok")), "POST", "/api/taskevent/reward/receive/12", {}, "tok", 30},
        {"interaction", Make<Tonvale::Api::ApiTaskEventInteraction>(std::string("skyhollow.interactioncheckbanner"), std::string("tok")),
         "POST", "/api/taskevent/interaction", {{"taskEventMissionKeys", "skyhollow.interactioncheckbanner"}}, "tok", 30},
    });
}

TEST_F(TaskEventTest, FetchingTwiceLeavesOneEntryForTheEventAtTheEndOfTheList) {
    EventReply reply;
    reply.missions = Json::array({MissionNode(1, false, false)});
    reply.goals = {100};
    Serve(reply);
    // The first fetch moves event 1 from the front to the end, giving the order 2, 1. The second
    // shows that the old entry is removed before the new one is added, and that rewards are
    // replaced instead of piling up.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(RunTask(user->UpdateTaskEvent(1)));
    ASSERT_EQ(user->TaskEvents->size(), 2u);
    EXPECT_EQ((*user->TaskEvents)[0].ID, 2);
    EXPECT_EQ((*user->TaskEvents)[1].ID, 1);
    EXPECT_EQ(user->TaskEventRewards->size(), 1u);
    EXPECT_EQ(Sent("GET", kEventPath), 2u);
}

TEST_F(TaskEventTest, AReplyWithoutTheCycleHidesEveryDailyMission) {
    // Two ways for a reply to carry no cycle: the null value leaves the field out, and the string
    // "null" stands for a field that is present with a null value. Both must end the same way.
    for (const Json& cycle : {Json(nullptr), Json("null")}) {
        SCOPED_TRACE(cycle.dump());
        // An earlier set that lists mission 1 is put back on each pass, so the fetch has to clear
        // it. If it were kept, yesterday's set would go on showing the mission.
        user->TaskEventRenewedMissionCycle = std::make_shared<Models::TaskEventRenewedMissionCycle>(
            tests::ParsedJson(tests::nodes::TaskEventRenewedMissionCycle({{"missionPks", {1}}})));
        EventReply reply;
        reply.cycle = nullptr;
        reply.missions = Json::array({MissionNode(1, true, false)});
        reply.progress = Json::array({tests::nodes::UserTaskEventMission({{"current", 2}, {"taskEventMissionKey", "m.1"}})});
        Json data = reply.Data();
        // Data() has already left the field out, so this adds it back as an explicit null.
        if (cycle.is_string()) data["taskEventRenewedMissionCycle"] = nullptr;
        server.On("GET", kEventPath, apitest::Reply(data));
        ASSERT_TRUE(RunTask(user->UpdateTaskEvent(1)));
        EXPECT_EQ(user->TaskEventRenewedMissionCycle, nullptr);
        EXPECT_TRUE(TaskEventHelper::GetDailyEventMission(*user->TaskEventMissions).empty());
        // The reply does bring 2 points for "m.1"; they do not count while there is no set to hold
        // the mission.
        EXPECT_EQ(TaskEventHelper::GetCurrentMissionGoal((*user->TaskEventMissions)[0]), 0);
    }
}

TEST_F(TaskEventTest, AGaugeItemWithoutAnIdLeavesTheHoldingsAsTheyWere) {
    EventReply reply;
    Json data = reply.Data();
    // Overwrites the gauge item with one that has no pk. The 999 is easy to tell from the 40
    // already held, should it get through.
    data["userTaskEventGaugeItem"] = {{"ItemPk", 30}, {"amount", 999}};
    server.On("GET", kEventPath, apitest::Reply(data));
    // The request is first run on its own, to show that the item is dropped while the reply is
    // read, before User merges anything.
    Tonvale::Api::ApiGetTaskEvent request(1, "tok");
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request.UserTaskEventGaugeItem, nullptr);
    ASSERT_TRUE(RunTask(user->UpdateTaskEvent(1)));
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal(1), 40) << "the previous amount shows";

    reply.gauge = 75;
    Serve(reply);
    ASSERT_TRUE(RunTask(user->UpdateTaskEvent(1)));
    EXPECT_EQ(TaskEventHelper::GetTaskEventUserGoal(1), 75);
    EXPECT_EQ(user->UserItems->size(), 1u) << "the holding is replaced, not added";
}

TEST_F(TaskEventTest, AReplyMissingAListChangesNothing) {
    // A held reward with an id the reply does not use, so it can be recognised afterwards.
    user->TaskEventRewards = tests::nodes::Records<Models::TaskEventReward>(R"([{"pk": 9}])", tests::nodes::TaskEventReward);
    EventReply reply;
    reply.goals = {100, 200};
    Json data = reply.Data();
    // One list is missing while the others are complete. The reply is then refused as a whole: the
    // two goals it does carry must not replace the held reward.
    data.erase("userTaskEventMissions");
    server.On("GET", kEventPath, apitest::Reply(data));
    // The update still reports that it finished, so its result alone does not tell a caller
    // whether anything changed.
    ASSERT_TRUE(RunTask(user->UpdateTaskEvent(1)));
    ASSERT_EQ(user->TaskEventRewards->size(), 1u);
    EXPECT_EQ((*user->TaskEventRewards)[0].ID, 9);
    EXPECT_EQ((*user->TaskEvents)[0].ID, 1) << "the event list keeps its order";
}

TEST_F(TaskEventTest, AClaimReplacesTheHeldRecordOfTheSameId) {
    // Record 3 is the open claim that the reply completes, and record 8 is a bystander that has to
    // survive.
    user->UserTaskEventRewards = tests::nodes::Records<Models::UserTaskEventReward>(
        R"([{"pk": 3, "state": 0, "TaskEventRewardPk": 4}, {"pk": 8, "state": 2, "TaskEventRewardPk": 6}])", tests::nodes::UserTaskEventReward);
    server.On("POST", "/api/taskevent/reward/receive/4",
              apitest::Reply({{"userTaskEventReward", tests::nodes::UserTaskEventReward({{"pk", 3}, {"state", 2}, {"TaskEventRewardPk", 4}})}}));
    Tonvale::Api::ApiTaskEventRewardItem request(4, "tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.UserTaskEventReward);
    ASSERT_EQ(user->UserTaskEventRewards->size(), 2u);
    // The old record 3 is removed and the new one added at the end, so the order turns from 3, 8
    // into 8, 3. State 2 reads as GET.
    EXPECT_EQ((*user->UserTaskEventRewards)[1].ID, 3);
    EXPECT_EQ((*user->UserTaskEventRewards)[1].State, Models::TaskEventState::GET);

    server.On("POST", "/api/taskevent/reward/receive/5", apitest::Reply(nullptr, 400));
    Tonvale::Api::ApiTaskEventRewardItem refused(5, "tok");
    // Running a refused claim also returns true. What tells success from refusal is whether
    // UserTaskEventReward was filled.
    ASSERT_TRUE(Run(refused));
    EXPECT_FALSE(refused.UserTaskEventReward);
    EXPECT_EQ(user->UserTaskEventRewards->size(), 2u);
}

// ---- The popup ----

TEST_F(TaskEventTest, TheColumnsFollowWhichListsHaveMissions) {
    Texts(("key,en\npopup.taskevent.dailymission,Daily\npopup.taskevent.accumulatemission,Event\n"
                                     "popup.taskevent.specialmission,Special\n"));
    const Json daily = MissionNode(1, true, false);
    const Json accumulated = MissionNode(2, false, false);
    // An order of -1 puts mission 5 ahead of mission 2, so rows go by this field and not by id or
    // by their place in the reply.
    const Json accumulatedFirst = MissionNode(5, false, false, {{"order", -1}});
    const Json special = MissionNode(3, false, true);
    // State 0 and a foreign TaskEventPk are the two reasons for a mission of this reply not to be
    // shown.
    const Json unreleased = MissionNode(6, false, false, {{"state", 0}});
    const Json otherEvent = MissionNode(7, false, false, {{"TaskEventPk", 2}});
    struct Case {
        const char* name;
        Json missions;
        bool one;
        std::vector<int> left;
        std::vector<int> right;
        const char* leftTitle;
        const char* rightTitle;
    };
    // One kind of mission fills the single column. Two or more use the double layout in the order
    // daily, accumulated, special, and only the first two kinds get a place: with all three
    // present the special mission is not shown. With no mission at all the double layout appears
    // with both sides empty.
    const Case cases[] = {
        {"accumulated only", {accumulated, accumulatedFirst, unreleased, otherEvent}, true, {5, 2}, {}, "Event", ""},
        {"daily and special", {special, daily}, false, {1}, {3}, "Daily", "Special"},
        {"all three", {special, accumulated, daily}, false, {1}, {2}, "Daily", "Event"},
        {"none released", {unreleased}, false, {}, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventReply reply;
        reply.missions = c.missions;
        // Mission 1 has to be in today's set, or the daily list would be empty and the layouts
        // below would change.
        reply.cycle = Json::array({1});
        reply.goals = {100};
        Serve(reply);
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->RectOneMission->GetGameObject().ActiveSelf(), c.one);
        EXPECT_EQ(popup->RectDoubleMission->GetGameObject().ActiveSelf(), !c.one);
        if (c.one) {
            EXPECT_EQ(RowIDs(*popup, popup->OneMission), c.left);
            EXPECT_EQ(popup->OneMission.TextTitle->GetText(), c.leftTitle);
        } else {
            EXPECT_EQ(RowIDs(*popup, popup->LeftMission), c.left);
            EXPECT_EQ(RowIDs(*popup, popup->RightMission), c.right);
            EXPECT_EQ(popup->LeftMission.TextTitle->GetText(), c.leftTitle);
            EXPECT_EQ(popup->RightMission.TextTitle->GetText(), c.rightTitle);
        }
        CloseAll();
    }
}

TEST_F(TaskEventTest, GoalMarkersSitAlongTheGaugeAndPointsAboveTheLastGoalFillIt) {
    struct Case {
        int gauge;
        float value;
        const char* text;
    };
    // The last goal of 500 is the full length. 250 points fill half; 900 are capped both on the
    // bar and in the text, which reads "500"; and 0 points show no number at all.
    const Case cases[] = {{250, 0.5f, "250"}, {900, 1.0f, "500"}, {0, 0.0f, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        EventReply reply;
        reply.goals = {100, 250, 500};
        reply.missions = Json::array({MissionNode(2, false, false)});
        reply.gauge = c.gauge;
        Serve(reply);
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        const auto markers = Markers(*popup);
        ASSERT_EQ(markers.size(), 3u);
        // The bar is 800 units long, so goal 100 of 500 sits at 160, goal 250 at 400 and the last
        // goal at the very end.
        EXPECT_FLOAT_EQ(markers[0]->GetTransform().LocalPosition().x, 160.0f);
        EXPECT_FLOAT_EQ(markers[1]->GetTransform().LocalPosition().x, 400.0f);
        EXPECT_FLOAT_EQ(markers[2]->GetTransform().LocalPosition().x, 800.0f);
        EXPECT_EQ(markers[0]->TextGoalCount->GetText(), "100");
        // The bar and its text reach their values some frames after opening, so the test steps
        // until both match. The values printed on failure are those at which it gave up.
        EXPECT_TRUE(StepUntil([&] { return popup->SliderProgress->Value() == c.value && popup->TextCurrentGoal->GetText() == c.text; }))
            << popup->SliderProgress->Value() << " " << popup->TextCurrentGoal->GetText();
        // Below this share the label's place does not simply follow the bar, so it is checked only
        // above it. At 250 points it sits at 400, directly over the second goal.
        if (c.value > UI::PopupTaskEvent::minGoalRectValue) {
            EXPECT_FLOAT_EQ(popup->RectCurrentGoal->AnchoredPosition().x, c.value * 800.0f);
        }
        CloseAll();
    }
}

TEST_F(TaskEventTest, AMissionPastItsGoalShowsFullWithoutAShortcut) {
    EventReply reply;
    reply.goals = {100};
    // Three rows with a goal of 10: one past it, one under way and one without a shortcut
    // category. The last has no progress record either.
    reply.missions = Json::array({MissionNode(2, false, false, {{"goal", 10}, {"category", 0}}),
                                  MissionNode(3, false, false, {{"goal", 10}, {"category", 0}}),
                                  MissionNode(4, false, false, {{"goal", 10}, {"category", 8}})});
    reply.progress = Json::array({tests::nodes::UserTaskEventMission({{"pk", 1}, {"current", 12}, {"taskEventMissionKey", "m.2"}}),
                                  tests::nodes::UserTaskEventMission({{"pk", 2}, {"current", 4}, {"taskEventMissionKey", "m.3"}})});
    Serve(reply);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto rows = Rows(*popup, popup->OneMission);
    ASSERT_EQ(rows.size(), 3u);
    // The counts are filled in after the popup opens, so the test waits for the second row's text
    // before reading the others.
    ASSERT_TRUE(StepUntil([&] { return rows[1]->TextCount->GetText() == "[4/10]"; }));
    // The text keeps the true count of 12 while the bar stops at 1, so the two are capped
    // differently.
    EXPECT_EQ(rows[0]->TextCount->GetText(), "[12/10]");
    EXPECT_FLOAT_EQ(rows[0]->SliderProgress->Value(), 1.0f);
    // The completion mark may come later than the text, so it has a wait of its own.
    EXPECT_TRUE(StepUntil([&] { return Completed(*rows[0]->ControlItemReward); }));
    EXPECT_FALSE(rows[0]->ButtonShortcut->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(rows[1]->SliderProgress->Value(), 0.4f);
    EXPECT_FALSE(Completed(*rows[1]->ControlItemReward));
    EXPECT_TRUE(rows[1]->ButtonShortcut->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->ButtonShortcut->GetGameObject().ActiveSelf()) << "a note count has no shortcut";
}

TEST_F(TaskEventTest, AReachedGoalIsClaimedOnceAndAnUnreachedOneOnlyShowsItsReward) {
    EventReply reply;
    // The 40 points lie between the two goals, so goal 1 can be claimed and goal 2 cannot.
    reply.goals = {30, 100};
    reply.gauge = 40;
    reply.missions = Json::array({MissionNode(2, false, false)});
    Serve(reply);
    server.On("POST", "/api/taskevent/reward/receive/1",
              apitest::Reply({{"userTaskEventReward", tests::nodes::UserTaskEventReward({{"pk", 9}, {"state", 2}, {"TaskEventRewardPk", 1}})}}));
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto markers = Markers(*popup);
    ASSERT_EQ(markers.size(), 2u);

    // Pressing a goal that is not reached sends no claim. The five frames give a wrongly sent
    // request the time to arrive before the count is taken.
    markers[1]->ButtonSelf->onClick.Invoke();
    for (int frame = 0; frame < 5; ++frame) host.Step();
    EXPECT_EQ(Sent("POST", "/api/taskevent/reward/receive/2"), 0u) << "below its threshold";

    // The reward popup appears only once the claim has been answered, so waiting for it also waits
    // for the request.
    markers[0]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<UI::PopupReward3>() != nullptr; }));
    EXPECT_EQ(Sent("POST", "/api/taskevent/reward/receive/1"), 1u);
    PopupManager::GetPopupFromOpenPopup<UI::PopupReward3>()->Close();
    // The mark comes from the record in the claim's reply. The single GET counted below shows that
    // the event was not fetched again for it.
    EXPECT_TRUE(StepUntil([&] { return Completed(*markers[0]->ControlItemReward); }));
    EXPECT_FALSE(Completed(*markers[1]->ControlItemReward));
    EXPECT_EQ(Sent("GET", kEventPath), 1u) << "a claim fetches nothing again";

    // The marker stays clickable after the claim, so the guard against a second request lies in
    // the claim's own check of the reward state.
    markers[0]->ButtonSelf->onClick.Invoke();
    for (int frame = 0; frame < 5; ++frame) host.Step();
    EXPECT_EQ(Sent("POST", "/api/taskevent/reward/receive/1"), 1u) << "a claimed reward is not sent again";
}

TEST_F(TaskEventTest, ARefusedClaimShowsTheServersMessageAndKeepsTheMarker) {
    EventReply reply;
    reply.goals = {30};
    reply.gauge = 40;
    Serve(reply);
    // The goal is reached, so the press does send the claim, and the refusal comes from the server
    // and not from the client's own check.
    server.On("POST", "/api/taskevent/reward/receive/1", apitest::Reply(nullptr, 400));
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Markers(*popup)[0]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<UI::PopupAlert>()->TxtContent->GetText(), "server text");
    // The marker completes only through a claim that the server has confirmed, so it looks the
    // same after a refusal.
    EXPECT_FALSE(Completed(*Markers(*popup)[0]->ControlItemReward));
}

TEST_F(TaskEventTest, OnlyTheCloseButtonClosesItAndOpeningCountsAsTheDaysShowing) {
    Tonvale::UserConfigs::IgnoreTaskEventStartup.SetValue(0);
    // Shown to be due first, since the opposite answer after opening proves something only if
    // opening is what changed it.
    ASSERT_TRUE(Tonvale::UserConfigs::IsShowEventStartup(Tonvale::UserConfigs::IgnoreTaskEventStartup));
    Serve(EventReply{});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Tonvale::UserConfigs::IsShowEventStartup(Tonvale::UserConfigs::IgnoreTaskEventStartup));
    // Asks for a close in the same way as the back key. It must change nothing, and the frames
    // after it give a delayed close the chance to show itself.
    popup->ClosePopup();
    for (int frame = 0; frame < 5; ++frame) host.Step();
    ASSERT_NE(PopupManager::GetPopupFromOpenPopup<UI::PopupTaskEvent>(), nullptr) << "the back key does not close it";
    popup->ButtonClose->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<UI::PopupTaskEvent>() == nullptr; }));
}

TEST_F(TaskEventTest, AFailedFetchShowsTheCollectionsTheUserHad) {
    // The mission the player already holds. It is the only source for the row below, because the
    // server answers with an error.
    user->TaskEventMissions = tests::nodes::Records<Models::TaskEventMission>(
        ("[" + MissionNode(2, false, false).dump() + "]").c_str());
    server.On("GET", kEventPath, apitest::Reply(nullptr, 500));
    // Open succeeds only when the touch blocker is gone, so this also shows that a failed fetch
    // does not leave the popup locked.
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RowIDs(*popup, popup->OneMission), std::vector<int>{2});
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<UI::PopupAlert>(), nullptr) << "silent";
}

TEST_F(TaskEventTest, AnEventWithoutArtworkKeepsThePopupsOwnPictures) {
    EventReply reply;
    reply.key = "taskevent.other";
    reply.goals = {100};
    reply.missions = Json::array({MissionNode(2, false, false), MissionNode(3, true, false)});
    reply.cycle = Json::array({3});
    // The reply is built for event 1 and then turned over to event 2. Missions and goals carry the
    // event's id themselves and must be changed as well, or the popup would leave them out as
    // belonging to another event.
    server.On("GET", "/api/taskevent/2", apitest::Reply([&] {
                  Json data = reply.Data();
                  data["taskEvent"]["pk"] = 2;
                  for (auto& mission : data["taskEventMissions"]) mission["TaskEventPk"] = 2;
                  for (auto& goal : data["taskEventRewards"]) goal["TaskEventPk"] = 2;
                  return data;
              }()));
    auto* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    // No artwork was found for this key, yet the columns and the goal still work. The goal box
    // falls back on a real picture of the popup, and the title image is hidden.
    EXPECT_EQ(popup->EventMissionImage, nullptr);
    EXPECT_EQ(RowIDs(*popup, popup->LeftMission), std::vector<int>{3});
    EXPECT_EQ(RowIDs(*popup, popup->RightMission), std::vector<int>{2});
    ASSERT_EQ(Markers(*popup).size(), 1u);
    EXPECT_FALSE(Markers(*popup)[0]->ImageGoalBox->GetSprite()->IsPlaceholder());
    EXPECT_FALSE(popup->ImageTitle->GetGameObject().ActiveSelf());
}

TEST_F(TaskEventTest, AShortcutWritesItsSettingAndLeavesForSongSelectionClosingEveryPopup) {
    // Category 30 names its track by item key, so the catalogue needs a track for it. The id of 41
    // differs from the last played 7, which shows which of the two was used.
    user->Tracks = tests::nodes::Records<Models::Track>(R"([{"pk": 41, "trackItemKey": "track.tide"}])", tests::nodes::Track);
    struct Case {
        int category;
        const char* target;
        int32_t gameMode;
        int32_t restriction;
        int32_t trackID;
    };
    // Each category changes one thing: 4 turns the game mode to 1, 6 turns the restriction on, and
    // 30 picks the track. Where no track is named, song selection opens at the last one played, 7.
    const Case cases[] = {{4, "", 1, 0, 7}, {6, "", 0, 1, 7}, {30, "track.tide", 0, 0, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // A shortcut leaves its setting on, so without these resets the game mode of the first
        // case would carry over into the second.
        Tonvale::UserConfigs::GameMode.SetValue(0);
        Tonvale::UserConfigs::RestrictionMode.SetValue(0);
        Tonvale::UserConfigs::PlayListLastTrackID.SetValue(7);
        // The previous case ended in song selection. Without leaving it, the wait for that scene
        // below would succeed before the shortcut had done anything.
        SwitchTo<frametest::SceneAlpha>();
        EventReply reply;
        reply.missions = Json::array({MissionNode(2, false, false, {{"category", c.category}, {"targetItemKey", c.target}})});
        Serve(reply);
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        const auto rows = Rows(*popup, popup->OneMission);
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(rows[0]->ButtonShortcut->GetGameObject().ActiveSelf());
        rows[0]->ButtonShortcut->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return Current<UI::ScenePlayList>() != nullptr; }));
        EXPECT_EQ(PopupManager::Count(), 0);
        EXPECT_EQ(Tonvale::UserConfigs::GameMode.Value(), c.gameMode) << "left on after the switch";
        EXPECT_EQ(Tonvale::UserConfigs::RestrictionMode.Value(), c.restriction);
        EXPECT_EQ(Current<UI::ScenePlayList>()->targetTrackID, c.trackID);
    }
}

TEST_F(TaskEventTest, TheZoneIsTheWholeHoursOfTheLocalOffset) {
    // Offsets are in seconds and cut toward zero, not rounded down: minus 3:30 is -12600 seconds
    // and gives -3, where rounding down would give -4. Minus 30 minutes becomes 0 and is written
    // with a plus.
    const std::pair<int64_t, const char*> offsets[] = {
        {9 * 3600, "UTC+9"}, {-(3 * 3600 + 1800), "UTC-3"}, {5 * 3600 + 1800, "UTC+5"}, {0, "UTC+0"}, {-1800, "UTC+0"}, {-12 * 3600, "UTC-12"}};
    for (const auto& [offset, text] : offsets) EXPECT_EQ(UI::PopupTaskEvent::UtcZoneText(offset), text) << offset;
}

TEST_F(TaskEventTest, ThePeriodReadsInThePlayersZone) {
    const Models::TaskEvent event(tests::ParsedJson(
        tests::nodes::TaskEvent({{"startDate", "2024-06-01T00:00:00Z"}, {"endDate", "2024-07-01T14:05:00Z"}})));
    // In a POSIX zone string the sign is reversed, so "<+09>-9" is nine hours ahead of UTC. The
    // end of 14:05 UTC becomes 23:05 there and 10:35 at minus 3:30, where the start also slips
    // back to 31 May. The clock time uses the full offset, while the zone in brackets shows only
    // its whole hours.
    const std::pair<const char*, const char*> zones[] = {
        {"<+09>-9", "2024.06.01 ~ 2024.07.01\n23:05(UTC+9)"},
        {"<-0330>3:30", "2024.05.31 ~ 2024.07.01\n10:35(UTC-3)"},
        {"<+0530>-5:30", "2024.06.01 ~ 2024.07.01\n19:35(UTC+5)"},
        {"UTC", "2024.06.01 ~ 2024.07.01\n14:05(UTC+0)"},
    };
    for (const auto& [zone, text] : zones) {
        // Changing TZ is not enough by itself; tzset makes the C library read it again.
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(UI::PopupTaskEvent::PeriodText(event), text) << zone;
    }
    // The zone belongs to the whole process, so it is set to UTC for the tests that follow.
    setenv("TZ", "UTC", 1);
    tzset();
}

TEST_F(TaskEventTest, ThePopupOnScreen) {
    Texts(("key,en\nitem.name.fragment,Star fragments\n"));
    // A mixed state that shows each look at once: the first goal is claimed, the gauge of 120 is
    // between the first and the second, both columns have rows, and the missions range from
    // untouched to done.
    EventReply reply;
    reply.goals = {50, 150, 300};
    reply.gauge = 120;
    reply.cycle = Json::array({1, 3});
    reply.missions = Json::array({MissionNode(1, true, false, {{"goal", 1}, {"category", 15}}),
                                  MissionNode(3, true, false, {{"goal", 2}, {"category", 0}}),
                                  MissionNode(4, false, false, {{"goal", 5}, {"category", 4}}),
                                  MissionNode(5, false, false, {{"goal", 3}, {"category", 0}}),
                                  MissionNode(6, false, false, {{"goal", 1}, {"category", 5}})});
    reply.progress = Json::array({tests::nodes::UserTaskEventMission({{"pk", 1}, {"current", 1}, {"taskEventMissionKey", "m.1"}}),
                                  tests::nodes::UserTaskEventMission({{"pk", 2}, {"current", 2}, {"taskEventMissionKey", "m.4"}}),
                                  tests::nodes::UserTaskEventMission({{"pk", 3}, {"current", 1}, {"taskEventMissionKey", "m.5"}})});
    reply.claims = Json::array({tests::nodes::UserTaskEventReward({{"pk", 1}, {"state", 2}, {"TaskEventRewardPk", 1}})});
    Serve(reply);
    ASSERT_NE(Open(), nullptr);
    // Lets the opening and the moving bars come to rest, so the picture shows the final state.
    for (int frame = 0; frame < 90; ++frame) host.Step();
    const std::string path = tests::TestFolders::Root() + "/task_event_popup.png";
    // Only the writing of the picture is checked, not its content. The popup's look is there for a
    // person to judge.
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // With the variable set, a second copy goes to the named folder. Its result is not checked, so
    // a folder that cannot be written to does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/task_event_popup.png");
}

}  // namespace
