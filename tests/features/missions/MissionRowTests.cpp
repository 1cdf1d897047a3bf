// The mission rows against a loopback server: what each state draws, the reuse of reward slots, the
// claims with their reward and research notices, the clear ticket, the pass and attendance rows, the
// tab buttons, and a look at a list of daily rows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/UiTestKit.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/rows/ControlAttendanceItem.h"
#include "features/missions/rows/ControlBattlePassMissionItem.h"
#include "features/missions/rows/ControlMissionTypeItem.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "features/missions/rows/MissionRowTemplates.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/settings/UserConfigs.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/lab/UserLabMission.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/Mission.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserMission.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/MetaData.h"
#include "frame/util/Global.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace {

using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlPeriodicMissionItem;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupReward3;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;
namespace Missions = Tonvale::Missions;

// The missions carry three, two, one and one rewards, which the slot tests rely on. Mission 3
// alone has periodType 1, the weekly one, and mission 4 is the one whose move button is off.
// Changing a goal or reward here changes the texts and reward lines expected below.
constexpr const char* kMissions = R"([
    {"pk": 1, "periodType": 0, "category": 0, "goal": 3,
     "itemRewards": [{"key": "fragment", "value": 50}, {"key": "gachaticket.basic", "value": 1}, {"key": "stardust.default", "value": 5}]},
    {"pk": 2, "periodType": 0, "category": 8, "goal": 500, "itemRewards": [{"key": "fragment", "value": 30}, {"key": "gachaticket.basic", "value": 1}]},
    {"pk": 3, "periodType": 1, "category": 6, "goal": 5, "itemRewards": [{"key": "fragment", "value": 200}]},
    {"pk": 4, "periodType": 0, "category": 12, "goal": 4, "itemRewards": [{"key": "gachaticket.basic", "value": 2}]}])";

// The record's own pk is kept apart from the mission's: Record(1, 1, 3) has pk 101 and MissionPk
// 1. A claim sent to /api/usermission/1 therefore proves which of the two numbers is used. The
// period defaults to daily, so a record for mission 3 has to pass 1.
nlohmann::json Record(int64_t missionPk, int state, int current, int periodType = 0) {
    return nodes::UserMission({{"pk", 100 + missionPk}, {"MissionPk", missionPk}, {"state", state}, {"current", current}, {"periodType", periodType}});
}

// A reply with the player's missions beside the envelope, as every claim sends them.
tests::ScriptedReply ClaimReply(const nlohmann::json& data, const nlohmann::json& userMissions) {
    // The records go in under "usermissions" next to data. They are how a row learns its new
    // state, so a claim test that expects the completed overlay passes a record with state 2 here.
    nlohmann::json envelope = {{"state", 0}, {"message", ""}, {"data", data}, {"usermissions", userMissions}};
    return tests::ScriptedReply{200, envelope.dump(), "application/json"};
}

// Gives each test an English player with the missions above, the items they need and an empty
// canvas. Rows are made from their registered templates and stepped through frames, then tapped,
// with the server's log and the popups showing what the tap led to.
class MissionRows : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // Pinned so that the compared texts do not depend on a language chosen earlier in the same
        // run.
        UserConfigs::Language.SetValue("en");
        user->Missions = nodes::Records<M::Mission>(kMissions, nodes::Mission);
        // The order matters: tests take the daily ticket as at(2) and the weekly one as back(), so
        // an item added at the end or in the middle would break them.
        user->Items = nodes::Records<M::Item>(
            R"([{"pk": 2, "key": "fragment"}, {"pk": 6, "key": "gachaticket.basic"}, {"pk": 31, "key": "missionclearticket.daily", "category": 105},
                {"pk": 32, "key": "missionclearticket.weekly", "category": 106}])",
            nodes::Item);
        canvas = &uikit::MakeCanvas("Rows", 1);
    }
    // Makes a row from its template, places it and steps one frame before handing out its
    // component. The result is null when the template is not registered or lacks a T, so callers
    // assert on it before use.
    template <class T>
    T* Row(const char* key, engine::Vector2 position = {0, 0}) {
        engine::Ref<engine::GameObject> row = engine::TemplateRegistry::Main().Instantiate(key, canvas);
        if (!row) return nullptr;
        engine::RectTransformOf(*row)->SetAnchoredPosition(position);
        host.Step();
        return row->GetComponent<T>();
    }
    // Draws the record with a callback that adds to refreshed, then steps two frames. A test that
    // later calls Setup with nullptr drops that callback, and refreshed no longer moves for that
    // row.
    ControlPeriodicMissionItem* Periodic(const nlohmann::json& record, engine::Vector2 position = {0, 0}) {
        auto* row = Row<ControlPeriodicMissionItem>(Missions::kPeriodicMissionRowTemplate, position);
        if (!row) return nullptr;
        row->Setup(M::UserMission(tests::ParsedJson(record)), [this] { ++refreshed; }, false);
        host.Step(2);
        return row;
    }
    // Replaces all holdings with this one entry, so a second call does not add to the first. The
    // key is looked up in Items, which must be filled by then: "missionclearticket.daily" gives
    // ItemPk 31.
    void Hold(const char* key, int64_t amount) {
        const int64_t itemID = user->GetItemIDFromKey(key);
        const std::string holdings =
            "[{\"pk\": 9, \"ItemPk\": " + std::to_string(itemID) + ", \"amount\": " + std::to_string(amount) + "}]";
        user->UserItems = nodes::Records<M::UserItem>(holdings.c_str(), nodes::Holding);
    }
    // Counts the active slots because the size of the list says nothing about what is seen: a
    // reused row keeps its spare slots in the list, switched off.
    static size_t ShownSlots(const Tonvale::UI::ControlMissionItem& row) {
        size_t shown = 0;
        for (const auto& slot : row.controlitemList)
            if (slot && slot->GetGameObject().ActiveSelf()) ++shown;
        return shown;
    }
    // The lines of the reward popup on top, which is then closed.
    std::vector<std::pair<std::string, int64_t>> TakeRewards() {
        // Stays empty if no reward popup comes up, which then fails the caller's comparison with
        // the expected lines.
        std::vector<std::pair<std::string, int64_t>> lines;
        auto* popup = WaitFor<PopupReward3>();
        if (!popup) return lines;
        host.Step(2);
        // Keys and values are copied before the popup is closed, so the result does not depend on
        // the popup living on. Closing it also lets the claim go on to what follows the reward,
        // such as the research notice.
        for (const auto& line : popup->RewardItemList) lines.emplace_back(line.Key(), line.Value);
        popup->Close();
        host.Step(2);
        return lines;
    }

    engine::GameObject* canvas = nullptr;
    // How often a row asked its list to redraw. GoogleTest builds a new fixture for each test, so
    // it starts at 0 every time.
    int refreshed = 0;
};

TEST_F(MissionRows, EachStateDrawsItsProgressButtonsAndOverlay) {
    struct Case {
        const char* name;
        int state;
        int current;
        std::string progress;
        float fill;
        bool receive, move, ticket, completed;
    };
    // Mission 1 has a goal of 3. In progress, 1 of 3 fills a third of the bar. A count of 7 is cut
    // to the goal and shows (3/3). A claimed mission shows a full bar even though its record says
    // 1, because the state outweighs the count.
    const Case cases[] = {
        {"in progress", 0, 1, "(1/3)", 1.0f / 3.0f, false, true, true, false},
        {"current above goal", 1, 7, "(3/3)", 1.0f, true, false, true, false},
        {"reached", 1, 3, "(3/3)", 1.0f, true, false, true, false},
        {"claimed", 2, 1, "(3/3)", 1.0f, false, false, false, true},
    };
    // One row goes through all the cases, so a button or overlay left over from the case before
    // shows up as a failure. It starts from a fifth record, which is not checked.
    auto* row = Periodic(Record(1, 0, 0));
    ASSERT_TRUE(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->Setup(M::UserMission(tests::ParsedJson(Record(1, c.state, c.current))), nullptr, false);
        host.Step();
        EXPECT_EQ(row->TextProgress->GetText(), c.progress);
        EXPECT_FLOAT_EQ(row->ImageProgress->FillAmount(), c.fill);
        EXPECT_EQ(row->ButtonGetReward->GetGameObject().ActiveSelf(), c.receive);
        EXPECT_EQ(row->ButtonGetReward->Interactable(), c.receive);
        EXPECT_EQ(row->ButtonMove->GetGameObject().ActiveSelf(), c.move);
        EXPECT_EQ(row->ButtonPeriodicClearTicket->GetGameObject().ActiveSelf(), c.ticket);
        EXPECT_EQ(row->RectCompleted->GetGameObject().ActiveSelf(), c.completed);
        // The progress text is hidden once the mission is claimed, yet its content is still
        // expected to be (3/3).
        EXPECT_EQ(row->TextProgress->GetGameObject().ActiveSelf(), !c.completed);
        EXPECT_EQ(row->ImageBG->color, c.completed ? Tonvale::UI::ControlMissionItem::ColorComplete : engine::Color::White());
        // The label reads "receive" in state 1 alone. For a mission still in progress it already
        // says "completed", which the player does not see because the button is hidden in that
        // state.
        EXPECT_EQ(row->TextGetReward->GetText(), L::Get(c.state == 1 ? "word.receive" : "word.completed"));
    }
    EXPECT_EQ(row->TextTitle->GetText(), user->Missions->front().Title());
}

TEST_F(MissionRows, TheMoveButtonIsOffForTheClearsAndTakesThePlayerToTheMission) {
    auto* row = Periodic(Record(4, 0, 1));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->ButtonMove->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->ButtonMove->Interactable()) << "the daily clear has no place to go";
    // The same row moves on to mission 1, so Setup must switch the button back on and not just
    // off. No frame is stepped in between: the change has to be made by Setup itself.
    row->Setup(M::UserMission(tests::ParsedJson(Record(1, 0, 1))), nullptr, false);
    EXPECT_TRUE(row->ButtonMove->Interactable());
}

TEST_F(MissionRows, ARowReusedForAMissionWithTwoRewardsShowsTwoSlots) {
    auto* row = Periodic(Record(1, 0, 1));
    ASSERT_TRUE(row);
    EXPECT_EQ(ShownSlots(*row), 3u);
    // Mission 2 has two rewards where mission 1 had three. The third slot must be switched off, or
    // the row would go on showing mission 1's stardust.
    row->Setup(M::UserMission(tests::ParsedJson(Record(2, 0, 10))), nullptr, false);
    host.Step(2);
    EXPECT_EQ(row->controlitemList.size(), 3u) << "slots are kept for the next drawing";
    EXPECT_EQ(ShownSlots(*row), 2u);
    EXPECT_EQ(row->controlitemList[1]->RewardItemKey(), "gachaticket.basic");
    // Back to three rewards: the spare slot is switched on again within Setup, before any frame is
    // stepped.
    row->Setup(M::UserMission(tests::ParsedJson(Record(1, 0, 1))), nullptr, false);
    EXPECT_EQ(ShownSlots(*row), 3u);
}

TEST_F(MissionRows, AWeeklyTicketUsedWhileHoldingNoneShowsOnlyTheShortageAlert) {
    // Nothing is held, as Hold is not called, and the record's period is 1, so the row must ask
    // for the weekly ticket and not the daily one.
    auto* row = Periodic(Record(3, 0, 1, 1));
    ASSERT_TRUE(row);
    Tap(*row->ButtonPeriodicClearTicket);
    auto* alert = WaitFor<PopupAlert>();
    ASSERT_TRUE(alert);
    const M::Item& ticket = user->Items->back();
    EXPECT_EQ(alert->TxtContent->GetText(), L::Get("scene.dirodivo.less", ticket.Name()));
    // A count of 1 means that the alert stands alone, with no yes-or-no question opened beneath
    // it.
    EXPECT_EQ(PopupManager::Count(), 1);
    alert->Close();
    host.Step(5);
    // The shortage is found from the holdings on the client, so not even a failing request goes
    // out.
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(MissionRows, ATicketCompletesTheMissionAfterTheQuestionAndPresentsACopyOfItsRewards) {
    Hold("missionclearticket.daily", 1);
    // The reply's data is an empty object, with no rewards in it. The reward lines expected below,
    // 30 fragments and 1 ticket, can therefore come from nowhere but mission 2's own list. The
    // missing research flag also means that no notice follows.
    server.On("POST", "/api/usermission/2/immediatecomplete", ClaimReply(nlohmann::json::object(), nlohmann::json::array({Record(2, 2, 500)})));
    auto* row = Periodic(Record(2, 0, 10));
    ASSERT_TRUE(row);
    Tap(*row->ButtonPeriodicClearTicket);
    auto* question = WaitFor<Tonvale::UI::PopupYesNo>();
    ASSERT_TRUE(question);
    // The text key is spelled "clearticekt" in the string table's lookup, so it has to be written
    // the same way here.
    EXPECT_EQ(question->TxtContent->GetText(), L::Get("popup.mission.clearticekt_daily", user->Items->at(2).Name()));
    Answer(true);
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"fragment", 30}, {"gachaticket.basic", 1}}));
    // The redraw is asked for only after the reward popup has closed, hence the wait that follows
    // TakeRewards.
    ASSERT_TRUE(StepUntil([this] { return refreshed == 1; }));
    EXPECT_EQ(server.LastRequest().Field("periodicClearTicketKey"), "missionclearticket.daily");
    EXPECT_TRUE(row->IsUserMissionComplete());
    EXPECT_TRUE(row->RectCompleted->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row->isNowMissionCompleted);

    // No: nothing is sent.
    server.ClearRequests();
    // Puts the mission back in progress, since a claimed row hides the ticket button and could not
    // be tapped again. The log was cleared first, so a count of 0 speaks for this second tap
    // alone.
    row->Setup(M::UserMission(tests::ParsedJson(Record(2, 0, 10))), nullptr, false);
    Tap(*row->ButtonPeriodicClearTicket);
    Answer(false);
    host.Step(5);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MissionRows, AClaimThatOpensAResearchShowsTheRewardThenTheNoticeThenRedraws) {
    server.On("POST", "/api/usermission/1/receive/reward", ClaimReply({{"isMissionResearchable", true}}, nlohmann::json::array({Record(1, 2, 3)})));
    // The claim reads the lab missions before it ends, so this route needs an answer too. An empty
    // list will do, as the notice depends on the claim's flag and not on what is read.
    server.On("GET", "/api/lab/userlabmission", apitest::Reply({{"userLabMissions", nlohmann::json::array()}}));
    auto* row = Periodic(Record(1, 1, 3));
    ASSERT_TRUE(row);
    Tap(*row->ButtonGetReward);
    // Set as soon as the button is tapped, before any reply is in. It stays set through both
    // popups and is expected to clear by the time the row redraws.
    EXPECT_TRUE(row->isProgressing);
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"fragment", 50}, {"gachaticket.basic", 1}, {"stardust.default", 5}}));
    // Checked between the two popups: the lab read has been made once before the notice is looked
    // for.
    EXPECT_EQ(Sent("GET", "/api/lab/userlabmission"), 1u);
    auto* notice = WaitFor<Tonvale::UI::PopupMissionResearchable>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(refreshed, 0) << "the row redraws after the notice";
    notice->ClosePopup();
    ASSERT_TRUE(StepUntil([this] { return refreshed == 1; }));
    EXPECT_FALSE(row->isProgressing);
    EXPECT_TRUE(row->RectCompleted->GetGameObject().ActiveSelf());
    EXPECT_EQ(Sent("POST", "/api/usermission/1/receive/reward"), 1u) << "claimed by the mission's id";
}

// A failed claim is told in the server's words; the holdings and the missions are read again before the row
// takes another tap, and the list is redrawn from them.
TEST_F(MissionRows, AFailedClaimShowsTheServersWordsAndTheRowCanClaimAgain) {
    server.On("POST", "/api/usermission/1/receive/reward", apitest::Reply(nullptr, 400));
    auto* row = Periodic(Record(1, 1, 3));
    ASSERT_TRUE(row);
    Tap(*row->ButtonGetReward);
    auto* alert = WaitFor<PopupAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->GetText(), "server text");
    alert->Close();
    // Waiting for the flag first is what makes the counts below meaningful: both reads must
    // already be in the log when the row becomes free again.
    ASSERT_TRUE(StepUntil([&] { return !row->isProgressing; }));
    EXPECT_EQ(Sent("GET", "/api/useritem"), 1u);
    EXPECT_EQ(Sent("GET", "/api/usermission"), 1u);
    EXPECT_EQ(refreshed, 1);
    // The second tap shows that the row is really usable and not merely redrawn: it leads to
    // another alert and a second POST.
    Tap(*row->ButtonGetReward);
    ASSERT_TRUE(WaitFor<PopupAlert>());
    EXPECT_EQ(Sent("POST", "/api/usermission/1/receive/reward"), 2u);
}

TEST_F(MissionRows, APassRowWaitingForItsRewardShowsAFullBarAndClaimsPassExperience) {
    // A pass mission gives an amount of experience and no item list. The row turns rewardEXP into
    // a single reward line, battlepassexp.global with 120, used both for the slot and for the
    // popup.
    user->BattlePassMissions = nodes::Records<M::BattlePassMission>(R"([{"pk": 5, "category": 0, "goal": 4, "rewardEXP": 120}])", nodes::BattlePassMission);
    // The record waits for its reward in state 1 while its count is still 2 of 4. As with the
    // periodic rows, the state decides: the text is (4/4) and the bar is full.
    user->UserBattlePassMissions =
        nodes::Records<M::UserBattlePassMission>(R"([{"BattlePassMissionPk": 5, "state": 1, "current": 2}])", nodes::UserBattlePassMission);
    auto* row = Row<Tonvale::UI::ControlBattlePassMissionItem>(Missions::kBattlePassMissionRowTemplate);
    ASSERT_TRUE(row);
    row->Setup(user->BattlePassMissions->front(), false, [this] { ++refreshed; });
    host.Step(2);
    EXPECT_EQ(row->TextProgress->GetText(), "(4/4)");
    EXPECT_FLOAT_EQ(row->ImageProgress->FillAmount(), 1.0f);
    EXPECT_EQ(ShownSlots(*row), 1u);
    EXPECT_EQ(row->controlitemList[0]->RewardItemKey(), "battlepassexp.global");
    // The pass has its own field beside data, "userBattlePassMissions". The record in it has state
    // 2, and the row counts as complete once it has been taken over.
    nlohmann::json envelope = {{"state", 0}, {"message", ""}, {"data", nullptr},
                               {"userBattlePassMissions", {nodes::UserBattlePassMission({{"BattlePassMissionPk", 5}, {"state", 2}, {"current", 4}})}}};
    server.On("POST", "/api/userBattlePassMission/5/receive/reward", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    Tap(*row->ButtonGetReward);
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"battlepassexp.global", 120}}));
    ASSERT_TRUE(StepUntil([this] { return refreshed == 1; }));
    EXPECT_TRUE(row->IsUserMissionComplete());
}

// Adds what the attendance row draws from: a daily membership reward of 100 fragments in the
// global metadata. Each test then chooses whether the player is a member and whether today's
// reward was received, and does so before the row is opened.
class AttendanceRow : public MissionRows {
protected:
    void SetUp() override {
        MissionRows::SetUp();
        auto metaData = std::make_shared<Tonvale::MetaData>();
        metaData->VovireMembershipAttendanceRewardKey = "fragment";
        metaData->VovireMembershipAttendanceRewardValue = 100;
        Tonvale::Global::SetMetaData(metaData);
    }
    // The expiry lies in 2999 so that the membership holds whenever the tests run. Calling this
    // changes the player's data and nothing else; a row already open does not redraw by itself.
    void Member() {
        user->UserMembershipRecords = nodes::Records<M::UserMembershipRecord>(R"([{"membershipType": 1, "expireDate": "2999-01-01T00:00:00Z"}])",
                                                                              nodes::UserMembership);
    }
    // Waits until the row shows its main part, as it does not do so at once. The result of the
    // wait is dropped: a row that never shows is still returned, and the caller's checks fail on
    // it. The test for a row that hides itself uses Row instead.
    Tonvale::UI::ControlAttendanceItem* Open() {
        auto* row = Row<Tonvale::UI::ControlAttendanceItem>(Missions::kAttendanceRowTemplate);
        if (row) StepUntil([row] { return row->RectMain->GetGameObject().ActiveSelf(); });
        return row;
    }
};

TEST_F(AttendanceRow, APlayerWithoutTheMembershipSeesALockedRewardAndTheShop) {
    auto* row = Open();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TextProgress->GetText(), "(0/1)");
    EXPECT_FLOAT_EQ(row->ImageProgress->FillAmount(), 0.0f);
    EXPECT_TRUE(row->ButtonMove->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->ButtonGetReward->GetGameObject().ActiveSelf());
    ASSERT_TRUE(row->rewardItem);
    EXPECT_EQ(row->rewardItem->RewardItemKey(), "fragment");
    // The shop closes on a member: the row redraws with the membership of that moment.
    Tap(*row->ButtonMove);
    auto* shop = WaitFor<Tonvale::UI::PopupShopManager>();
    ASSERT_TRUE(shop);
    // The player becomes a member while the shop is still open, so the change can reach the row
    // only through the redraw that follows the shop's closing. Made after Close, it could come too
    // late for that redraw.
    Member();
    shop->Close();
    ASSERT_TRUE(StepUntil([row] { return row->ButtonGetReward->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(row->TextProgress->GetText(), "(1/1)");
    EXPECT_FALSE(row->ButtonMove->GetGameObject().ActiveSelf());
}

TEST_F(AttendanceRow, AMemberClaimsTodaysRewardOnceAndTheRowIsStamped) {
    Member();
    user->IsAttendanceReceived = false;
    // The reply carries no data, so the 100 fragments in the popup come from the metadata, and the
    // received flag is set by the request itself.
    server.On("POST", "/api/mission/attendance", apitest::Reply(nullptr));
    auto* row = Open();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->ButtonGetReward->GetGameObject().ActiveSelf());
    Tap(*row->ButtonGetReward);
    EXPECT_EQ(TakeRewards(), (std::vector<std::pair<std::string, int64_t>>{{"fragment", 100}}));
    ASSERT_TRUE(StepUntil([row] { return row->RectCompleted->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(user->IsAttendanceReceived);
    EXPECT_FALSE(row->TextProgress->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->ButtonGetReward->GetGameObject().ActiveSelf());
    // The stamp fades in over a few frames. Its colour is compared after 0.3 seconds, when it must
    // have settled at plain white.
    host.StepSeconds(0.3);
    EXPECT_EQ(row->ImageCompleteMark->color, engine::Color::White());
}

// Today's reward granted by the server whose reply is a 500 error page: the network-error text, and no tap
// before the account is read again, which says the day is received; the row is stamped from it, and the
// claim is not sent twice.
TEST_F(AttendanceRow, AClaimWhoseReplyFailsAfterTheServerGrantedItIsShownReceivedFromTheAccount) {
    Member();
    user->IsAttendanceReceived = false;
    // A page of HTML has no envelope to read a message from, so the alert falls back on the
    // general network-error text instead of the server's words.
    server.On("POST", "/api/mission/attendance", tests::ScriptedReply{500, "<html><body>500</body></html>", "text/html"});
    nlohmann::json data = apitest::InitialInfoData();
    // The account as the server knows it after granting the reward. The membership and the reward
    // are repeated because the row draws from the account read again; without a reward key, for
    // instance, it would hide itself instead of showing the stamp.
    data["attendanceReceived"] = true;
    data["userMemberships"] = nlohmann::json::array({nodes::UserMembership({{"membershipType", 1}, {"expireDate", "2999-01-01T00:00:00Z"}})});
    data["metadata"]["vovireMembershipAttendanceRewardKey"] = "fragment";
    data["metadata"]["vovireMembershipAttendanceRewardValue"] = 100;
    server.On("GET", "/api/initialinfo", apitest::CompressedReply(data));
    auto* row = Open();
    ASSERT_TRUE(row);
    Tap(*row->ButtonGetReward);
    auto* alert = WaitFor<PopupAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("scene.message.networkerror"));
    alert->Close();
    ASSERT_TRUE(StepUntil([row] { return row->RectCompleted->GetGameObject().ActiveSelf(); })) << "the day shown received";
    EXPECT_TRUE(user->IsAttendanceReceived);
    EXPECT_FALSE(row->ButtonGetReward->GetGameObject().ActiveSelf());
    EXPECT_EQ(Sent("GET", "/api/initialinfo"), 1u);
    // Together with the missing reward popup, a single POST shows that the stamp came from the
    // account read again and not from a second claim.
    EXPECT_EQ(Sent("POST", "/api/mission/attendance"), 1u);
    EXPECT_FALSE(Top<Tonvale::UI::PopupReward3>());
}

TEST_F(AttendanceRow, WithoutAnAttendanceRewardTheRowHidesItself) {
    // Cleared before the row is made, since the row looks for the reward as it starts. An empty
    // key means that there is no attendance reward.
    Tonvale::Global::MetaData()->VovireMembershipAttendanceRewardKey.clear();
    auto* row = Row<Tonvale::UI::ControlAttendanceItem>(Missions::kAttendanceRowTemplate);
    ASSERT_TRUE(row);
    host.Step(3);
    EXPECT_FALSE(row->GetGameObject().ActiveSelf());
}

TEST_F(MissionRows, EachTabShowsItsTitleAndItsDotAndTheSelectionTint) {
    // One reward is waiting, on mission 3, which is weekly, so of the four tabs WEEKLY alone is
    // expected to show its dot.
    user->SetUserMissions(nodes::Records<M::UserMission>(R"([{"MissionPk": 3, "state": 1}])", nodes::UserMission));
    auto* tab = Row<Tonvale::UI::ControlMissionTypeItem>(Missions::kMissionTypeItemTemplate);
    ASSERT_TRUE(tab);
    std::vector<Tonvale::MissionTabType> clicked;
    struct Case {
        Tonvale::MissionTabType tab;
        const char* title;
        bool alarm;
    };
    // The same tab is set up four times in turn. DAILY comes before WEEKLY and the pass after it,
    // so the dot must be both switched on and switched off again.
    for (const Case& c : {Case{Tonvale::MissionTabType::DAILY, "word.daily", false}, Case{Tonvale::MissionTabType::WEEKLY, "word.weekly", true},
                          Case{Tonvale::MissionTabType::BATTLEPASSMISSION, "word.battlepassmission", false},
                          Case{Tonvale::MissionTabType::TEAMCOMPETITIONEVENT, "word.eventmission", false}}) {
        SCOPED_TRACE(c.title);
        tab->SetupMissionTypeItem(c.tab, [&clicked](Tonvale::MissionTabType type) { clicked.push_back(type); });
        EXPECT_EQ(tab->TextTitle->GetText(), L::Get(c.title));
        EXPECT_EQ(tab->RectAlarm->GetGameObject().ActiveSelf(), c.alarm);
    }
    Tap(*tab->Button);
    // One tap gives one entry, for the last tab set up. If Setup added its callback to the earlier
    // ones instead of replacing them, the list would hold four.
    EXPECT_EQ(clicked, std::vector<Tonvale::MissionTabType>{Tonvale::MissionTabType::TEAMCOMPETITIONEVENT});
    tab->SetSelected(false);
    EXPECT_EQ(tab->TextTitle->color, Tonvale::UI::ControlMissionTypeItem::ColorUnSelected);
    EXPECT_FALSE(tab->RectSelcted->GetGameObject().ActiveSelf());
    tab->SetSelected(true);
    EXPECT_EQ(tab->TextTitle->color, engine::Color::White());
    // END is not a tab, so the title of the tab before it must stay. The null callback is accepted
    // here as well.
    tab->SetupMissionTypeItem(Tonvale::MissionTabType::END, nullptr);
    EXPECT_EQ(tab->TextTitle->GetText(), L::Get("word.eventmission")) << "no tab: nothing changes";
}

TEST_F(AttendanceRow, ADailyMissionRowList) {
    Member();
    user->IsAttendanceReceived = false;
    engine::Image& ground = uikit::MakeImage(*canvas, "Ground", {0, 0}, {1280, 720});
    Tonvale::UI::Theme::ApplyPanel(ground, Tonvale::UI::PanelStyle::Screen);
    auto& heading = Tonvale::UI::ChildText("Heading", ground.GetGameObject(), {0, 320}, {900, 50}, Tonvale::UI::TextRole::Title);
    heading.SetText(L::Get("word.daily"));
    auto* attendance = Row<Tonvale::UI::ControlAttendanceItem>(Missions::kAttendanceRowTemplate, {0, 230});
    ASSERT_TRUE(attendance);
    // A claimable row whose count of 4 exceeds its goal of 3, two in progress, and a claimed one.
    // Mission 1 appears twice, so that the first and last rows show the same rewards in different
    // states.
    const std::vector<nlohmann::json> records = {Record(1, 1, 4), Record(2, 0, 320), Record(4, 0, 1), Record(1, 2, 3)};
    std::vector<ControlPeriodicMissionItem*> rows;
    // The rows stand 125 apart: the attendance row at 230, then 105, -20, -145 and -270, all
    // within the 720-high ground, which reaches from 360 to -360.
    float y = 105;
    for (const nlohmann::json& record : records) {
        rows.push_back(Periodic(record, {0, y}));
        y -= 125;
    }
    // Played on the last row because it is the claimed one. The full second stepped below lets the
    // animation finish before the picture is taken.
    rows.back()->ShowCompleteAnimation();
    ASSERT_TRUE(StepUntil([attendance] { return attendance->RectMain->GetGameObject().ActiveSelf(); }));
    host.StepSeconds(1.0);
    const std::string path = tests::TestFolders::Root() + "/mission-daily-rows.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // With this variable set, a second picture goes to the named folder for someone to look at.
    // Its result is not checked, so a folder that cannot be written to does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/mission-daily-rows.png");
    EXPECT_EQ(rows[0]->TextProgress->GetText(), "(3/3)");
    EXPECT_TRUE(rows[3]->RectCompleted->GetGameObject().ActiveSelf());
}

}  // namespace
