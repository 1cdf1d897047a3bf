/*
 * Tests the mission panel on its own: its notice badges, its opening and shutting slide, and how
 * it answers guests and indicator flags. The fixture builds the panel under the canvas and fills
 * its entry list with two probes, which record the calls they receive instead of drawing anything.
 * Mission changes reach the panel through the current user's SetUserMissions and are checked
 * without a step in between. The slide needs stepped time, so that test moves the host in parts of
 * a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "frame/indicator/ControlIndicatorMission.h"
#include "frame/indicator/IndicatorTemplate.h"
#include "frame/indicator/IndicatorTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "models/missions/UserMission.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using indicatortest::IndicatorTest;
using Tonvale::UI::ControlIndicatorMission;
using Tonvale::UI::IndicatorUserMissionType;

// A mission entry that writes what the panel asked of it.
class MissionProbeEntry : public Tonvale::UI::ControlUserMissionBase {
public:
    // The return type is written in full because inside the class this method's name hides the
    // enum of the same name.
    Tonvale::UI::IndicatorUserMissionType IndicatorUserMissionType() const override { return type; }
    void RefreshMission() override { calls.push_back("refresh"); }
    void SetActiveMission(bool value) override { calls.push_back(value ? "show" : "hide"); }

    // A panel with several entries tells them apart by this value, so makeEntry overwrites it
    // before the entry joins the list.
    Tonvale::UI::IndicatorUserMissionType type = Tonvale::UI::IndicatorUserMissionType::Periodic;
    std::vector<std::string> calls;
};

// Adds a panel with one periodic and one guide entry to the fixture's running game. The panel is a
// separate object built here, not a part taken from the bar.
class MissionPart : public IndicatorTest {
protected:
    void SetUp() override {
        IndicatorTest::SetUp();
        engine::GameObject* canvas = root->Find("Canvas");
        ASSERT_TRUE(canvas);
        panelObject = engine::Build("ControlIndicatorMission", Tonvale::UI::BuildIndicatorMission, canvas);
        mission = panelObject->GetComponent<ControlIndicatorMission>();
        // The entry belongs to its game object under the panel, and the panel's list only refers
        // to it. The returned pointer is therefore good for as long as the panel stands.
        auto makeEntry = [&](const char* name, IndicatorUserMissionType type) {
            auto entryObject = engine::GameObject::CreateUI(name, panelObject.Get());
            auto& entry = entryObject->AddComponent<MissionProbeEntry>();
            entry.type = type;
            mission->ControlUserMissionList.emplace_back(&entry);
            return &entry;
        };
        periodic = makeEntry("Periodic", IndicatorUserMissionType::Periodic);
        guide = makeEntry("Guide", IndicatorUserMissionType::ViziGuide);
        // The step comes after both entries are in the list, so the panel's first frame already
        // finds them.
        host.Step();
    }

    // The two checks are not opposites: each wants both badges to agree, so both return false when
    // one badge is on and the other off. That is why the tests ask for NoticeHidden() and not for
    // !NoticeShown().
    bool NoticeShown() const {
        return mission->ImageNotice->GetGameObject().ActiveSelf() && mission->ImageNoticePeriodic->GetGameObject().ActiveSelf();
    }
    bool NoticeHidden() const {
        return !mission->ImageNotice->GetGameObject().ActiveSelf() && !mission->ImageNoticePeriodic->GetGameObject().ActiveSelf();
    }
    void TapOpen() { TapObject(mission->ButtonOpen->GetGameObject()); }

    engine::Ref<engine::GameObject> panelObject;
    ControlIndicatorMission* mission = nullptr;
    MissionProbeEntry* periodic = nullptr;
    MissionProbeEntry* guide = nullptr;
};

TEST_F(MissionPart, BadgesFollowTheUsersMissions) {
    // No missions at all: both badges stay hidden.
    mission->RefreshMission();
    EXPECT_TRUE(NoticeHidden());
    // States 0 and 2 together must leave the badges off; the later list with state 1 is the one
    // that turns them on.
    user->SetUserMissions(tests::nodes::Records<Tonvale::Models::UserMission>(R"([{"pk": 1, "state": 0}, {"pk": 2, "state": 2}])",
                                                                                tests::nodes::UserMission));
    EXPECT_TRUE(NoticeHidden());
    // The whole record is compared, so it also shows that neither the set-up frame nor the refresh
    // without missions touched the entries. The periodic entry is refreshed before it is shown,
    // and the guide entry is only hidden.
    EXPECT_EQ(periodic->calls, (std::vector<std::string>{"refresh", "show"}));
    EXPECT_EQ(guide->calls, (std::vector<std::string>{"hide"}));
    EXPECT_TRUE(mission->RectPeriodicMission->GetGameObject().ActiveSelf());
    EXPECT_EQ(mission->TextTitle->text(), Tonvale::L::Get("mission.basicmission"));

    user->SetUserMissions(tests::nodes::Records<Tonvale::Models::UserMission>(R"([{"pk": 1, "state": 1}])", tests::nodes::UserMission));
    EXPECT_TRUE(NoticeShown());
    // Once another user is current, only that user's missions are followed.
    auto other = SignedInUser();
    Tonvale::Global::SetUser(other);
    // State 0 would switch the badges off if the panel still listened to the first user, so badges
    // that stay on show that it has let go of them. The same list on the new user then does switch
    // them off.
    user->SetUserMissions(tests::nodes::Records<Tonvale::Models::UserMission>(R"([{"pk": 1, "state": 0}])", tests::nodes::UserMission));
    EXPECT_TRUE(NoticeShown());
    other->SetUserMissions(tests::nodes::Records<Tonvale::Models::UserMission>(R"([{"pk": 1, "state": 0}])", tests::nodes::UserMission));
    EXPECT_TRUE(NoticeHidden());
}

// Follows one opening through its middle and its end. About half a second in, both a tap and a
// direct call must change nothing; after a further 0.6 s the panel is open, at x = 0 with the
// arrow turned to 180 degrees.
TEST_F(MissionPart, ASecondTapWithinTheTurnIsIgnored) {
    int clicks = 0;
    // The button's own clicks are counted, so the test can tell a tap that the button refused from
    // one that it took and the panel ignored.
    auto counting = mission->ButtonOpen->OnClickAsObservable().Subscribe([&](const engine::Unit&) { ++clicks; });
    TapOpen();
    host.Step(2);  // down, then up
    ASSERT_EQ(clicks, 1);
    EXPECT_TRUE(mission->IsOpenAnimation());
    host.StepSeconds(0.5);
    TapOpen();  // the arrow is still turning: the button takes no tap
    host.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(mission->ButtonOpen->Interactable());
    mission->OpenUIMission();  // nor does a direct ask restart the slide
    EXPECT_TRUE(mission->IsOpenAnimation());
    // `isOpened` changes only when the slide has ended, so during the slide IsOpenAnimation() is
    // the one to ask.
    EXPECT_FALSE(mission->isOpened);
    host.StepSeconds(0.6);
    EXPECT_FALSE(mission->IsOpenAnimation());
    EXPECT_TRUE(mission->isOpened);
    EXPECT_EQ(mission->RectSelf->AnchoredPosition().x, 0.0f);
    // The angle is compared with a tolerance, because a turn read back as degrees need not be
    // exactly 180.
    EXPECT_NEAR(mission->ImageOpen->GetTransform().LocalEulerAngles().y, 180.0f, 0.01f);

    // Opened once: the next tap shuts it.
    TapOpen();
    // 1.2 s covers the two frames of the tap as well as the whole slide back to x = -386.
    host.StepSeconds(1.2);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(mission->isOpened);
    EXPECT_EQ(mission->RectSelf->AnchoredPosition().x, -386.0f);
}

TEST_F(MissionPart, AGuestGetsTheLoginAndTheFlagsShowThePanel) {
    Tonvale::Global::SetUser(SignedInUser(true));
    // The guest check sits in OpenUIMission itself, so a direct call without a tap also leads to
    // the login and starts no slide.
    mission->OpenUIMission();
    host.Step(3);
    EXPECT_TRUE(Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
    EXPECT_FALSE(mission->IsOpenAnimation());

    // Flags for another corner do not keep this panel visible. It needs its own flag, and the
    // change takes effect within the call.
    mission->SetIndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    EXPECT_FALSE(panelObject->ActiveSelf());
    mission->SetIndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_MISSION_INDICATOR);
    EXPECT_TRUE(panelObject->ActiveSelf());
}

}  // namespace
