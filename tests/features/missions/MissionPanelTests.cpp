// The slide-out mission panel on a running game against a loopback server: the guest's login, the turn to
// the other list when one is done, the coloured count lines, following the user's list (and only the
// current user's), the dots, the renewal reload, and a look at the open panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/missions/ControlMission2.h"
#include "features/missions/MissionPanelTemplates.h"
#include "features/missions/MissionTestKit.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/missions/Mission.h"
#include "models/missions/UserMission.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/SlidingText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {
namespace panel {

namespace M = Tonvale::Models;
namespace nodes = tests::nodes;
using Json = nlohmann::json;
using M::MissionType;

constexpr const char* kMissions = R"([
    {"pk": 1, "periodType": 0, "category": 0, "goal": 10},
    {"pk": 2, "periodType": 0, "category": 8, "goal": 500},
    {"pk": 3, "periodType": 0, "category": 6, "goal": 5},
    {"pk": 5, "periodType": 1, "category": 6, "goal": 20},
    {"pk": 6, "periodType": 1, "category": 0, "goal": 9}])";

Json Record(int64_t missionPk, int state, int current, int periodType = 0, double remaining = 7200.0) {
    return nodes::UserMission({{"pk", 100 + missionPk}, {"MissionPk", missionPk}, {"state", state}, {"current", current},
                               {"periodType", periodType}, {"remainingTime", remaining}});
}

class MissionPanel : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Tonvale::UserConfigs::Language.SetValue("en");
        user->Missions = nodes::Records<M::Mission>(kMissions, nodes::Mission);
        engine::Ref<engine::GameObject> object = engine::TemplateRegistry::Main().Instantiate(
            Tonvale::Missions::kMissionPanelTemplate, &Current<frametest::SceneAlpha>()->GetGameObject());
        ASSERT_TRUE(object);
        panel = object->GetComponent<ControlMission2>();
        ASSERT_TRUE(panel);
        host.Step(2);
    }
    static void Records(Tonvale::User& owner, const Json& records) {
        owner.SetUserMissions(nodes::Records<M::UserMission>(records.dump().c_str()));
    }
    void Records(const Json& records) {
        Records(*user, records);
        host.Step();
    }
    std::string Line(size_t i) const { return panel->TextMissions[i]->TextSelf->GetText(); }
    bool PanelShown() const { return panel->RectSelf->GetGameObject().ActiveSelf(); }

    engine::Ref<ControlMission2> panel;
};

TEST_F(MissionPanel, AGuestsOpenGivesTheLoginPopupAndNoSlide) {
    Records(Json::array({Record(1, 0, 1)}));
    user->IsGuest = true;
    const engine::Vector2 closed = panel->RectSelf->AnchoredPosition();
    panel->Open();
    auto* login = WaitFor<Tonvale::UI::PopupLogin2>();
    EXPECT_TRUE(login);
    host.StepSeconds(1.2);
    EXPECT_EQ(panel->RectSelf->AnchoredPosition(), closed);
    EXPECT_EQ(closed, panel->CloseTransformValue);
    EXPECT_TRUE(panel->ButtonOpen->Interactable());
}

TEST_F(MissionPanel, OpeningSlidesInAndTurnsTheArrowThenClosingSlidesBack) {
    Records(Json::array({Record(1, 0, 1)}));
    panel->Open();
    host.Step();
    EXPECT_FALSE(panel->ButtonOpen->Interactable()) << "not while the slide runs";
    host.StepSeconds(1.2);
    EXPECT_EQ(panel->RectSelf->AnchoredPosition(), panel->OpenTransformValue);
    EXPECT_NEAR(panel->ImageOpen->GetTransform().LocalEulerAngles().y, 180.0f, 0.5f);
    EXPECT_TRUE(panel->ButtonOpen->Interactable());
    panel->Close();
    host.StepSeconds(1.2);
    EXPECT_EQ(panel->RectSelf->AnchoredPosition(), panel->CloseTransformValue);
    EXPECT_TRUE(panel->ButtonOpen->Interactable());
}

TEST_F(MissionPanel, OpeningOnAListWithNothingLeftShowsTheOtherList) {
    struct Case {
        MissionType from;
        Json records;
        MissionType shown;
    };
    const Case cases[] = {
        {MissionType::DAILY, Json::array({Record(1, 2, 10), Record(2, 2, 500), Record(5, 0, 3, 1)}), MissionType::WEEKLY},
        {MissionType::WEEKLY, Json::array({Record(1, 0, 1), Record(5, 2, 20, 1), Record(6, 2, 9, 1)}), MissionType::DAILY},
        {MissionType::DAILY, Json::array({Record(1, 2, 10), Record(2, 1, 500), Record(5, 0, 3, 1)}), MissionType::DAILY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.dump());
        Records(c.records);
        panel->ChangeMissionView(c.from);
        panel->Open();
        host.Step();
        EXPECT_EQ(panel->MissionType(), c.shown);
        const int64_t firstShown = c.shown == MissionType::WEEKLY ? 5 : 1;
        ASSERT_TRUE(panel->userMission);
        EXPECT_EQ(panel->userMission->MissionID, firstShown);
        panel->Close();
        host.StepSeconds(1.2);
    }
}

TEST_F(MissionPanel, EachLineShowsTheCountOverTheGoalInTheColourOfItsState) {
    Records(Json::array({Record(1, 1, 12), Record(5, 0, 3, 1), Record(2, 0, 120), Record(3, 2, 5)}));
    panel->ChangeMissionView(MissionType::DAILY);
    const std::string reward = Line(0);
    EXPECT_NE(reward.find("<color=#84CCC9>(12/10)</color>"), std::string::npos) << reward;
    EXPECT_NE(Line(1).find("<color=#F98479>(120/500)</color>"), std::string::npos) << Line(1);
    EXPECT_NE(Line(2).find("<color=#808080>(5/5)</color>"), std::string::npos) << Line(2);
    EXPECT_EQ(Line(3), "") << "a line past the list's records is emptied";
    // The weekly switch fills the lines with the weekly records.
    panel->ButtonWeekly->onClick.Invoke();
    EXPECT_EQ(panel->MissionType(), MissionType::WEEKLY);
    EXPECT_NE(Line(0).find("(3/20)"), std::string::npos) << Line(0);
    EXPECT_EQ(Line(1), "");
}

TEST_F(MissionPanel, BothDotsShowExactlyWhileARewardWaitsInEitherList) {
    Records(Json::array({Record(1, 0, 1), Record(5, 1, 20, 1)}));
    EXPECT_TRUE(panel->ImageNotice->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->ImageNotifyBasicMission->GetGameObject().ActiveSelf());
    Records(Json::array({Record(1, 0, 1), Record(5, 2, 20, 1)}));
    EXPECT_FALSE(panel->ImageNotice->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->ImageNotifyBasicMission->GetGameObject().ActiveSelf());
}

TEST_F(MissionPanel, ItHidesForAGuestAndWithoutMissions) {
    Records(Json::array({Record(1, 0, 1)}));
    EXPECT_TRUE(PanelShown());
    Records(Json::array());
    EXPECT_FALSE(PanelShown());
    Records(Json::array({Record(1, 0, 1)}));
    EXPECT_TRUE(PanelShown());
    user->IsGuest = true;
    panel->SetupPeriodicMission();
    EXPECT_FALSE(PanelShown());
}

TEST_F(MissionPanel, ANewUserReplacesTheOldOnesList) {
    Records(Json::array({Record(1, 0, 1)}));
    auto previous = user;
    auto next = SignedInUser();
    next->Missions = previous->Missions;
    Records(*next, Json::array({Record(1, 0, 7)}));
    host.Step();
    EXPECT_NE(Line(0).find("(7/10)"), std::string::npos) << Line(0);
    Records(*previous, Json::array({Record(1, 0, 4)}));
    host.Step();
    EXPECT_NE(Line(0).find("(7/10)"), std::string::npos) << "the old user's change no longer redraws: " << Line(0);
    Records(*next, Json::array({Record(1, 0, 8)}));
    host.Step();
    EXPECT_NE(Line(0).find("(8/10)"), std::string::npos) << Line(0);
}

TEST_F(MissionPanel, ARecordRunningOutReloadsTheMissionsUntilTheNewPeriodHasStarted) {
    const Json renewed = Json::array({Record(1, 0, 0, 0, 86400.0)});
    Json envelope = {{"state", 0}, {"message", ""}, {"data", Json::object()}, {"usermissions", renewed}};
    server.On("GET", "/api/usermission", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    Records(Json::array({Record(1, 0, 9, 0, 0.2)}));
    ASSERT_TRUE(StepUntil([this] { return panel->isRefreshing; }));
    EXPECT_TRUE(panel->ControlLoading->GetGameObject().ActiveSelf());
    ASSERT_TRUE(StepUntil([this] { return !panel->isRefreshing; }));
    EXPECT_EQ(Sent("GET", "/api/usermission"), 1u);
    EXPECT_FALSE(panel->ControlLoading->GetGameObject().ActiveSelf());
    EXPECT_NE(Line(0).find("(0/10)"), std::string::npos) << Line(0);
    host.StepSeconds(1.0);
    EXPECT_EQ(Sent("GET", "/api/usermission"), 1u) << "the renewed record is not yet due";
}

TEST_F(MissionPanel, DisablingThePanelStopsItsRefresh) {
    // The server keeps answering with a period that has already ended.
    const Json stale = Json::array({Record(1, 0, 9, 0, -5.0)});
    Json envelope = {{"state", 0}, {"message", ""}, {"data", Json::object()}, {"usermissions", stale}};
    server.On("GET", "/api/usermission", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    Records(Json::array({Record(1, 0, 9, 0, 0.1)}));
    ASSERT_TRUE(StepUntil([this] { return Sent("GET", "/api/usermission") >= 1; }));
    panel->GetGameObject().SetActive(false);
    host.Step();
    EXPECT_FALSE(panel->isRefreshing);
    const size_t sent = Sent("GET", "/api/usermission");
    host.StepSeconds(4.0);
    EXPECT_EQ(Sent("GET", "/api/usermission"), sent);
}

TEST_F(MissionPanel, TheOpenPanel) {
    Records(Json::array({Record(1, 1, 12), Record(2, 0, 320), Record(3, 2, 5), Record(5, 0, 3, 1)}));
    panel->Open();
    host.StepSeconds(1.5);
    const std::string path = tests::TestFolders::Root() + "/mission-panel-open.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/mission-panel-open.png");
    EXPECT_EQ(panel->RectSelf->AnchoredPosition(), panel->OpenTransformValue);
}

}  // namespace panel
}  // namespace
