// The performer-level popup against a loopback server: the automatic claim of everything on opening,
// the cells of levels and hurdles, a refused claim, the back key, and a look at the road.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/missions/performer/ControlPerformerLevelScrollItem.h"
#include "features/missions/performer/ControlPerformerLevelScrollView.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/items/Item.h"
#include "models/items/RewardState.h"
#include "models/items/UserItem.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UI::ControlPerformerLevelScrollItem;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPerformerLevel;
using Json = nlohmann::json;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// Opens the popup against scripted server replies. Tables, holdings and replies must be set before
// Open, because opening may send the claim for everything at once.
class PerformerPopup : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // Fixes the language, so the texts do not depend on a setting left from elsewhere.
        Tonvale::UserConfigs::Language.SetValue("en");
        Tonvale::UserConfigs::IsFirstPerformerLevel.SetValue(false);
        user->Items = nodes::Records<M::Item>(kItems, nodes::Item);
        // Levels() already returns complete nodes, so no node builder is passed here, unlike the
        // tables written as short JSON.
        user->PerformerLevels = nodes::Records<M::PerformerLevel>(Levels().dump().c_str());
        user->PerformerHurdleMissions = nodes::Records<M::PerformerHurdleMission>(kHurdles, nodes::PerformerHurdleMission);
        user->UserPerformerLevelRewards = nodes::Records<M::UserPerformerLevelReward>("[]");
        user->UserPerformerHurdleMissions = nodes::Records<M::UserPerformerHurdleMission>("[]");
    }
    // Five levels 100 apart from 100; level 2 holds the hurdle mission 4.
    static Json Levels() {
        Json levels = Json::array();
        for (int level = 1; level <= 5; ++level)
            levels.push_back(nodes::PerformerLevel({{"pk", 10 + level}, {"level", level}, {"requiredPerformerEXP", 100 * level},
                                                    {"rewardItem", {{"key", level % 2 ? "fragment" : "gachaticket.basic"}, {"value", 10 * level}}},
                                                    {"performerHurdleMissionPkOrZero", level == 2 ? 4 : 0}}));
        return levels;
    }
    static constexpr const char* kItems = R"([{"pk": 6, "key": "performerexp"}, {"pk": 2, "key": "fragment", "provideType": 1},
        {"pk": 3, "key": "gachaticket.basic", "provideType": 1}])";
    static constexpr const char* kHurdles =
        R"([{"pk": 4, "category": 101, "goal": 3, "targetPks": [], "rewardItem": {"key": "fragment", "value": 80}}])";
    void Hold(int64_t exp) {
        user->UserItems = nodes::Records<M::UserItem>(Json::array({nodes::Holding({{"pk", 60}, {"ItemPk", 6}, {"amount", exp}})}).dump().c_str());
    }
    void Records(const char* rewards, const char* hurdles) {
        user->UserPerformerLevelRewards = nodes::Records<M::UserPerformerLevelReward>(rewards, nodes::UserPerformerLevelReward);
        user->UserPerformerHurdleMissions = nodes::Records<M::UserPerformerHurdleMission>(hurdles, nodes::UserPerformerHurdleMission);
    }
    PopupPerformerLevel* Open() {
        PopupManager::ShowPopup<PopupPerformerLevel>(Tonvale::UI::PopupPerformerLevelArgs(), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        auto* popup = WaitFor<PopupPerformerLevel>();
        // Waits until the popup stops blocking touches, so that a tap after Open reaches its
        // target. When the popup did not come, the null goes back for the caller to assert.
        if (popup) StepUntil([popup] { return !popup->ControlPreventTouch->IsPreventActive(); });
        host.Step(2);
        return popup;
    }
    // The bound cell of a row of the list, by its scroll index.
    static ControlPerformerLevelScrollItem* Cell(PopupPerformerLevel& popup, int index) {
        for (const auto& view : popup.ControlPerformerLevelScrollView->controlScrollItemList)
            if (view && view->GetGameObject().ActiveSelf() && view->Index == index) return view.Get();
        return nullptr;
    }
    // The changed holdings sit beside "data" in the reply, not inside it.
    static tests::ScriptedReply ClaimReply(const Json& data, const Json& updated) {
        return tests::ScriptedReply{200, Json{{"state", 0}, {"message", ""}, {"data", data}, {"updatedUserItems", updated}}.dump(), "application/json"};
    }
};

TEST_F(PerformerPopup, OpeningClaimsEverythingClaimableAtOnceWithOneRewardPopupAndOneToast) {
    Hold(250);  // level 2, the hurdle level; no reward records yet
    // Brace lists whose entries are all pairs starting with a string become JSON objects, and
    // other lists become arrays. So the ticket rewards are an array of two objects, while the
    // reward records are an array of two nodes.
    const Json data = {
        {"userPerformerLevelRewards", {nodes::UserPerformerLevelReward({{"pk", 1}, {"state", 2}, {"PerformerLevelPk", 11}}),
                                       nodes::UserPerformerLevelReward({{"pk", 2}, {"state", 2}, {"PerformerLevelPk", 12}})}},
        {"duplicatedItemKeys", Json::array()},
        {"vovireTicketRewards", {{{"key", "vovireticket.cosmicticket"}, {"value", 1}}, {{"key", "vovireticket.cosmicticket.plus"}, {"value", 1}}}}};
    // The gains match the rewards of the two levels reached with 250 experience: 10 fragments from
    // level 1 and 20 tickets from level 2.
    const Json updated = Json::array({nodes::UpdatedUserItem({{"pk", 70}, {"ItemPk", 2}, {"amount", 10}}, {{"totalGainedAmount", 10}}),
                                      nodes::UpdatedUserItem({{"pk", 71}, {"ItemPk", 3}, {"amount", 20}}, {{"totalGainedAmount", 20}})});
    server.On("POST", "/api/performerlevel/receive/reward/all", ClaimReply(data, updated));
    auto* popup = Open();
    ASSERT_TRUE(popup);
    auto* reward = WaitFor<Tonvale::UI::PopupReward3>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(Sent("POST", "/api/performerlevel/receive/reward/all"), 1u);
    // The popup lists the holdings first and the tickets after them, so index 0 is the fragment
    // and index 3 the second ticket.
    ASSERT_EQ(reward->RewardItemList.size(), 4u) << "two holdings, then both tickets";
    EXPECT_EQ(reward->RewardItemList[0].Key(), "fragment");
    EXPECT_EQ(reward->RewardItemList[3].Key(), "vovireticket.cosmicticket.plus");
    EXPECT_FALSE(Shown(popup->ButtonGetAll.Get())) << "nothing is left to claim";
    // The user started with no reward records, so both came from the reply.
    EXPECT_EQ(user->UserPerformerLevelRewards->size(), 2u);

    EXPECT_TRUE(PopupPerformerLevel::HasCosmicTicket(reward->RewardItemList));
    EXPECT_FALSE(PopupPerformerLevel::HasCosmicTicket({M::RewardItem("fragment", 1)}));
}

// The opening claim paid by the server, its reply a body that is no JSON: the network-error text, and no
// tap before the account is read again; its levels and holdings then show both levels received and their
// rewards held, and nothing is claimed twice.
TEST_F(PerformerPopup, AClaimWhoseReplyFailsAfterTheServerPaidShowsTheLevelsAsTheAccountHasThem) {
    Hold(250);
    // The status is 200, so the failure lies in the body alone. The space after \x01 ends the hex
    // escape, which would otherwise take in hex digits that follow.
    server.On("POST", "/api/performerlevel/receive/reward/all", tests::ScriptedReply{200, "\x01 not a reply {", "application/json"});
    // The account as it stands after the payment: both reward records received, 10 fragments and
    // 20 tickets held, and experience unchanged at 250. The short item and hurdle entries are
    // expanded one by one, as they are for the user's own tables.
    nlohmann::json data = apitest::InitialInfoData();
    data["items"] = Json::array();
    for (const auto& item : Json::parse(kItems)) data["items"].push_back(nodes::Item(item));
    data["useritems"] = Json::array({nodes::Holding({{"pk", 60}, {"ItemPk", 6}, {"amount", 250}}), nodes::Holding({{"pk", 61}, {"ItemPk", 2}, {"amount", 10}}),
                                     nodes::Holding({{"pk", 62}, {"ItemPk", 3}, {"amount", 20}})});
    data["performerLevels"] = Levels();
    data["performerHurdleMissions"] = Json::array();
    for (const auto& hurdle : Json::parse(kHurdles)) data["performerHurdleMissions"].push_back(nodes::PerformerHurdleMission(hurdle));
    data["userPerformerLevelRewards"] = Json::array({nodes::UserPerformerLevelReward({{"pk", 1}, {"state", 2}, {"PerformerLevelPk", 11}}),
                                                     nodes::UserPerformerLevelReward({{"pk", 2}, {"state", 2}, {"PerformerLevelPk", 12}})});
    server.On("GET", "/api/initialinfo", apitest::CompressedReply(data));
    auto* popup = Open();
    ASSERT_TRUE(popup);
    auto* alert = WaitFor<Tonvale::UI::PopupAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("scene.message.networkerror"));
    alert->Close();
    // Read under the loading view, which goes once the popup is drawn from what was read.
    ASSERT_TRUE(StepUntil([this] { return Sent("GET", "/api/initialinfo") == 1u && !VodiVoza::UI::SceneManager::IsLoading(); }));
    host.Step(3);
    EXPECT_EQ(user->UserPerformerLevelRewards->size(), 2u);
    // The 10 fragments come from the account data, as the claim's own reply could not be read.
    EXPECT_EQ(user->GetItemAmount("fragment"), 10);
    EXPECT_FALSE(Shown(popup->ButtonGetAll.Get())) << "nothing is left to claim";
    EXPECT_FALSE(Top<Tonvale::UI::PopupReward3>());
    // Still the one claim sent on opening; reading the account again did not send another.
    EXPECT_EQ(Sent("POST", "/api/performerlevel/receive/reward/all"), 1u);
}

TEST_F(PerformerPopup, CellsShowReachedClaimableLockedAndTheHurdleStillBeingPlayed) {
    // 250 is past level 2 at 200 and halfway to level 3 at 300. The hurdle's record has state 0
    // with 1 of 3 done.
    Hold(250);
    // Level 1 claimed, level 2's record exists unreceived (so nothing is claimed by itself), hurdle in play.
    Records(R"([{"pk": 1, "state": 2, "PerformerLevelPk": 11}, {"pk": 2, "state": 0, "PerformerLevelPk": 12}])",
            R"([{"pk": 9, "state": 0, "current": 1, "PerformerHurdleMissionPk": 4}])");
    auto* popup = Open();
    ASSERT_TRUE(popup);
    host.Step(3);
    EXPECT_EQ(Sent("POST", "/api/performerlevel/receive/reward/all"), 0u);
    // Index 2 is level 2 itself; its hurdle is the row after, at index 3.
    EXPECT_EQ(popup->ControlPerformerLevelScrollView->GetCurrentScrollIndex(), 2) << "level 2's own cell, not its hurdle";
    // Rows: start, 1, 2, hurdle of 2, 3, 4, 5.
    auto* level1 = Cell(*popup, 1);
    auto* level2 = Cell(*popup, 2);
    auto* hurdle = Cell(*popup, 3);
    auto* level3 = Cell(*popup, 4);
    auto* level4 = Cell(*popup, 5);
    ASSERT_TRUE(level1 && level2 && hurdle && level3 && level4);
    EXPECT_FALSE(Shown(level1->ButtonGetLevelReward.Get())) << "claimed";
    EXPECT_TRUE(Shown(level2->ButtonGetLevelReward.Get())) << "reached, record unreceived";
    EXPECT_FLOAT_EQ(level2->ImageProgress->FillAmount(), 1.0f);
    EXPECT_TRUE(Shown(hurdle->RectHurdle.Get()));
    EXPECT_EQ(hurdle->TextHurdleDescription->GetText().find(" (1/3)") != std::string::npos, true) << hurdle->TextHurdleDescription->GetText();
    EXPECT_TRUE(Shown(hurdle->ButtonMoveToMission.Get()));
    EXPECT_FALSE(Shown(hurdle->ButtonGetMissionReward.Get()));
    EXPECT_FALSE(Shown(hurdle->RectMissionCompleted.Get()));
    EXPECT_FALSE(Shown(level3->RectCurrentPosition.Get())) << "no marker past a hurdle still being played";
    // (250 - 200) / 100 = 0.5. Level 4 starts its own stretch at 300, which is not reached, so its
    // bar is empty.
    EXPECT_FLOAT_EQ(level3->ImageProgress->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(level4->ImageProgress->FillAmount(), 0.0f);
    EXPECT_FALSE(Shown(level4->ButtonGetLevelReward.Get()));
    EXPECT_EQ(level4->TextLevel->color, level4->colorLevelDisabled);

    // A refused claim tells the server's text and leaves the cells as they were.
    server.On("POST", "/api/performerlevel/receive/reward/level/12", apitest::Reply(Json::object(), 400));
    Tap(*level2->ButtonGetLevelReward);
    auto* alert = WaitFor<Tonvale::UI::PopupAlert>();
    ASSERT_TRUE(alert);
    alert->Close();
    host.Step(3);
    // The button has to stay, so that the player can try the claim again.
    EXPECT_TRUE(Shown(level2->ButtonGetLevelReward.Get()));
}

TEST_F(PerformerPopup, AtLevelZeroTheListOpensOnTheStartAndTheMarkerStandsOnLevelOne) {
    // 40 of the 100 points to level 1: no level is reached, so the list opens on the start row and
    // the marker stands at 40% of the progress width in the cell of level 1.
    Hold(40);
    auto* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ControlPerformerLevelScrollView->GetCurrentScrollIndex(), 0);
    auto* level1 = Cell(*popup, 1);
    ASSERT_TRUE(level1);
    EXPECT_TRUE(Shown(level1->RectCurrentPosition.Get()));
    EXPECT_EQ(level1->TextCurrentPercent->GetText(), "40%");
    EXPECT_FLOAT_EQ(level1->RectCurrentPosition->LocalPosition().x, 0.4f * ControlPerformerLevelScrollItem::PROGRESS_WIDTH);

    // ClosePopup is what the back key runs here, and it leaves the popup open; the popup's own
    // close button is the way out.
    popup->ClosePopup();
    host.Step(3);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupPerformerLevel>(), popup) << "the back key leaves it open";
    Tap(*popup->ButtonClose);
    EXPECT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupPerformerLevel>() == nullptr; }));
}

TEST_F(PerformerPopup, TheRoad) {
    // 360 is level 3, with 60 of the 100 points to level 4. Levels 1 and 2 are received, level 3
    // has a record not yet received, and the hurdle is done and received, so the picture shows
    // these states together.
    Hold(360);
    Records(R"([{"pk": 1, "state": 2, "PerformerLevelPk": 11}, {"pk": 2, "state": 2, "PerformerLevelPk": 12},
                {"pk": 3, "state": 0, "PerformerLevelPk": 13}])",
            R"([{"pk": 9, "state": 2, "current": 3, "PerformerHurdleMissionPk": 4}])");
    auto* popup = Open();
    ASSERT_TRUE(popup);
    // A second passes before the capture, giving the popup time to be drawn and come to rest.
    host.StepSeconds(1.0);
    const std::string path = tests::TestFolders::Root() + "/performer-popup.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy is kept only when the variable names a folder. Its result is not checked, so a
    // folder that cannot be written to does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/performer-popup.png");
    // Row 3 is the hurdle after level 2; with a record of state 2 it shows the completed mark.
    auto* hurdle = Cell(*popup, 3);
    ASSERT_TRUE(hurdle);
    EXPECT_TRUE(Shown(hurdle->RectMissionCompleted.Get()));
}

}  // namespace
