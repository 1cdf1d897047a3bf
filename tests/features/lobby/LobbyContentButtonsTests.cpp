/*
 * Checks the lobby's content buttons: which badge they show, what a press does for guests and
 * members, and how they behave when the account state changes. A test builds the widgets by hand
 * on the fixture's canvas, changes the shared user object and then calls RefreshContent or Press.
 * A press ends in one of three ways: the type is passed to the routing action and lands in a list,
 * a popup opens, or nothing happens. The task handle from the press tells whether the button is
 * still waiting for a popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyMembership.h"
#include "features/songs/widgets/ControlLobbyPerformerLevel.h"
#include "features/lobby/LobbyWidgetKit.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "features/missions/PopupMission2.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/PopupFriend.h"
#include "frame/popups/PopupYesNo.h"
#include "models/shop/UserMembershipRecord.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::LobbyContentType;
using namespace Tonvale::UI;

// Adds to the widget fixture a recorder for routed presses and shortcuts for the badge and the
// membership. Tests read the recorder together with the open popups, since a press that opens a
// login popup must not route as well.
class ContentButtons : public lobbytest::LobbyWidgetTest {
protected:
    // Presses the button as the home scene does: with the routing action set just before.
    engine::TaskHandle Press(ControlLobbyContentBase& button) {
        button.actionPressedResult = [this](LobbyContentType type) { routed.push_back(type); };
        // The handle is returned unfinished when the button waits for a popup, so a test can look
        // at the popup first and then check that closing it ends the press.
        engine::TaskHandle task = engine::Run(button.ButtonPressedAsync());
        host.Step(2);
        return task;
    }
    bool AlarmShown(const ControlLobbyContentBase& button) const { return button.RectAlarm->ActiveSelf(); }
    // Gives the user a single membership of type 1 running through 2025. The list is shared as
    // const, so it is replaced as a whole and not edited in place. The attendance flag is
    // separate: the mission badge shows for a member who has not yet received it.
    void MakeTopMember(bool attendanceReceived) {
        user->UserMembershipRecords = std::make_shared<const std::vector<Tonvale::Models::UserMembershipRecord>>(
            std::vector<Tonvale::Models::UserMembershipRecord>{Tonvale::Models::UserMembershipRecord(tests::ParsedJson(
                tests::nodes::UserMembership({{"membershipType", 1}, {"startDate", "2025-01-01T00:00:00Z"},
                                              {"expireDate", "2025-12-31T00:00:00Z"}})))});
        user->IsAttendanceReceived = attendanceReceived;
    }

    // Types in the order the presses routed them; comparing the whole list also catches a press
    // that routed twice.
    std::vector<LobbyContentType> routed;
};

// The count is the unread mails plus one for a pending friend request: 2 mails and a request give
// 3, no mails and a request give 1. The badge shows when that sum is above zero.
TEST_F(ContentButtons, TheFriendBadgeCountsUnreadMailsAndANewFriendRequest) {
    auto& friendButton = lobbytest::MakeContent<ControlLobbyFriend>(*canvas, "Friend", LobbyContentType::FRIEND);
    friendButton.TextCount = &uikit::MakeRect(friendButton.GetGameObject(), "Count", {}, {30, 30}).AddComponent<CRichText>();
    struct Case { bool profile; int64_t unread; bool newRequest; bool shown; std::string count; };
    // The order matters at the end: the last row leaves "2" in the label, and the check without a
    // profile expects to find exactly that text again.
    const Case cases[] = {
        {true, 2, true, true, "3"}, {true, 0, false, false, "0"}, {true, 0, true, true, "1"}, {true, 2, false, true, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SetProfile(c.unread);
        user->isNewFriendRequest = c.newRequest;
        // The badge starts in the opposite state, so the expectation holds only if the refresh
        // really sets it, in both directions.
        friendButton.RectAlarm->SetActive(!c.shown);
        friendButton.RefreshContent();
        EXPECT_EQ(AlarmShown(friendButton), c.shown);
        EXPECT_EQ(friendButton.TextCount->GetText(), c.count);
    }
    // Without a profile the badge hides and the count keeps what it showed.
    user->SetProfile(nullptr);
    // A pending request would normally count as one; it is set here to show that a missing profile
    // outweighs it.
    user->isNewFriendRequest = true;
    friendButton.RectAlarm->SetActive(true);
    friendButton.RefreshContent();
    EXPECT_FALSE(AlarmShown(friendButton));
    EXPECT_EQ(friendButton.TextCount->GetText(), "2");
}

TEST_F(ContentButtons, TheMailAndAchievementBadgesFollowTheProfileCounts) {
    auto& mail = lobbytest::MakeContent<ControlLobbyMail>(*canvas, "Mail", LobbyContentType::MAIL);
    auto& achievement = lobbytest::MakeContent<ControlLobbyAchievement>(*canvas, "Achievement", LobbyContentType::ACHIEVEMENT);
    achievement.TextRewardCount = &uikit::MakeRect(achievement.GetGameObject(), "Count", {}, {30, 30}).AddComponent<CRichText>();
    // The first number is the unread mails, the second the achievement rewards, as the two badges
    // and the "4" below show.
    SetProfile(1, 4);
    mail.RefreshContent();
    achievement.RefreshContent();
    EXPECT_TRUE(AlarmShown(mail));
    EXPECT_TRUE(AlarmShown(achievement));
    EXPECT_EQ(achievement.TextRewardCount->GetText(), "4");
    // Going back to zero on the same widgets shows that a refresh also takes a badge away and
    // writes "0" into the label.
    SetProfile(0, 0);
    mail.RefreshContent();
    achievement.RefreshContent();
    EXPECT_FALSE(AlarmShown(mail));
    EXPECT_FALSE(AlarmShown(achievement));
    EXPECT_EQ(achievement.TextRewardCount->GetText(), "0");
    user->SetProfile(nullptr);
    // Switched on by hand, since the zero count before had already hidden it and the next check
    // would pass without any work being done.
    mail.RectAlarm->SetActive(true);
    mail.RefreshContent();
    EXPECT_FALSE(AlarmShown(mail));
}

// Covers the fifteen button types that send a guest to the login. Free play has its own test
// because it asks a question first.
TEST_F(ContentButtons, AGuestPressingAnyButtonButFreePlayGetsTheLoginPopup) {
    user->IsGuest = true;
    // The entries are functions, so a button is built only when its turn comes. They return the
    // common base by reference, which lets one loop press widgets of different classes.
    const std::vector<std::function<ControlLobbyContentBase&()>> makers = {
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyMultiPlay>(*canvas, "Multi", LobbyContentType::MULTIPLAY); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyStoryMode>(*canvas, "Story", LobbyContentType::STORY_MODE); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyStageMode>(*canvas, "Stage", LobbyContentType::STAGE_MODE); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyWish>(*canvas, "Wish", LobbyContentType::GACHA); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyDarkArea>(*canvas, "Dark", LobbyContentType::DARKAREA); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyZuzuLab>(*canvas, "Lab", LobbyContentType::ROZEZUZ); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyCollectaion>(*canvas, "Coll", LobbyContentType::COLLECTION); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyShop>(*canvas, "Shop", LobbyContentType::SHOP); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyMail>(*canvas, "Mail", LobbyContentType::MAIL); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyNotice>(*canvas, "Notice", LobbyContentType::NOTICE); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyFriend>(*canvas, "Friend", LobbyContentType::FRIEND); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyAchievement>(*canvas, "Ach", LobbyContentType::ACHIEVEMENT); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyPeriodicMission>(*canvas, "Mission", LobbyContentType::PERIODIC_MISSION); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyADPlay>(*canvas, "Ad", LobbyContentType::AD_PLAY); },
        [&]() -> ControlLobbyContentBase& { return lobbytest::MakeContent<ControlLobbyCommunity>(*canvas, "Community", LobbyContentType::COMMUNITY); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        ControlLobbyContentBase& button = makers[i]();
        engine::TaskHandle press = Press(button);
        // The press is finished although the login popup is still open: the button opens it and
        // does not wait for its result.
        EXPECT_TRUE(press.IsDone());
        EXPECT_NE(OpenPopup<PopupLogin2>(), nullptr);
        EXPECT_EQ(OpenPopup<PopupYesNo>(), nullptr);
        // Closed before the next round; a popup left open would satisfy the next button's check
        // even if that button did nothing.
        ClosePopup<PopupLogin2>();
    }
    EXPECT_TRUE(routed.empty());
}

// Answering No plays without keeping records, so the press routes; answering Yes leads to the
// login popup and routes nothing. Both answers are tried on the same button.
TEST_F(ContentButtons, AGuestsFreePlayAsksFirstAndNoPlaysWithoutRecords) {
    // A text table row is the key, a comma and the text; the question is then checked against this
    // text and not against the key.
    AddTexts("scene.home.notrecording,Your records will not be kept\n");
    user->IsGuest = true;
    auto& freePlay = lobbytest::MakeContent<ControlLobbyFreePlay>(*canvas, "FreePlay", LobbyContentType::FREE_PLAY);

    engine::TaskHandle press = Press(freePlay);
    PopupYesNo* question = OpenPopup<PopupYesNo>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->TxtContent->GetText(), "Your records will not be kept");
    // Unlike the login popup, the question is waited for, because the answer decides what the
    // press does next.
    EXPECT_FALSE(press.IsDone());
    question->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([&] { return press.IsDone(); }, 10));
    EXPECT_EQ(routed, std::vector<LobbyContentType>{LobbyContentType::FREE_PLAY});
    EXPECT_EQ(OpenPopup<PopupLogin2>(), nullptr);

    // The route from the first answer is removed so that the empty check after the second one
    // means something.
    routed.clear();
    press = Press(freePlay);
    ASSERT_NE(OpenPopup<PopupYesNo>(), nullptr);
    OpenPopup<PopupYesNo>()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([&] { return press.IsDone(); }, 10));
    // The press is already done here; the extra frames give the login popup time to open before it
    // is looked for.
    host.Step(2);
    EXPECT_TRUE(routed.empty());
    EXPECT_NE(OpenPopup<PopupLogin2>(), nullptr);
}

// Members get no question and no login popup. The switch for playing with friends stops the
// multiplayer button alone: its press still completes, but it routes nothing.
TEST_F(ContentButtons, MembersRouteAtOnceAndMultiPlayStaysStillWhileFriendPlayIsOff) {
    auto& freePlay = lobbytest::MakeContent<ControlLobbyFreePlay>(*canvas, "FreePlay", LobbyContentType::FREE_PLAY);
    auto& multi = lobbytest::MakeContent<ControlLobbyMultiPlay>(*canvas, "Multi", LobbyContentType::MULTIPLAY);
    auto& story = lobbytest::MakeContent<ControlLobbyStoryMode>(*canvas, "Story", LobbyContentType::STORY_MODE);
    EXPECT_TRUE(Press(freePlay).IsDone());
    EXPECT_TRUE(Press(story).IsDone());
    EXPECT_EQ(OpenPopup<PopupYesNo>(), nullptr);

    // The switch lives in global data, so it is set back straight after the blocked press, which
    // also lets the second press get through.
    Tonvale::Global::MetaData()->IsCanNotPlayPlayWithFriend = true;
    EXPECT_TRUE(Press(multi).IsDone());
    Tonvale::Global::MetaData()->IsCanNotPlayPlayWithFriend = false;
    Press(multi);
    // Multiplayer was pressed twice but stands here once, which proves that the blocked press left
    // no entry.
    EXPECT_EQ(routed, (std::vector<LobbyContentType>{LobbyContentType::FREE_PLAY, LobbyContentType::STORY_MODE,
                                                    LobbyContentType::MULTIPLAY}));
    EXPECT_EQ(OpenPopup<PopupLogin2>(), nullptr);
}

// Mail, friends and missions open a popup of their own in place of routing. The press lasts as
// long as the popup, and its last step redraws the badge from whatever the user's data says by
// then.
TEST_F(ContentButtons, OwnPopupButtonsOpenTheirPopupAndRedrawTheBadgeWhenItCloses) {
    SetProfile(1);
    auto& mail = lobbytest::MakeContent<ControlLobbyMail>(*canvas, "Mail", LobbyContentType::MAIL);
    auto& friendButton = lobbytest::MakeContent<ControlLobbyFriend>(*canvas, "Friend", LobbyContentType::FRIEND);
    auto& mission = lobbytest::MakeContent<ControlLobbyPeriodicMission>(*canvas, "Mission", LobbyContentType::PERIODIC_MISSION);
    mail.RefreshContent();
    ASSERT_TRUE(AlarmShown(mail));

    engine::TaskHandle press = Press(mail);
    EXPECT_FALSE(press.IsDone());
    ASSERT_NE(OpenPopup<PopupMailBox>(), nullptr);
    SetProfile(0);  // the mails were read inside
    ClosePopup<PopupMailBox>();
    // No frame is stepped between closing and this check: the close itself resumes the waiting
    // press, and the badge is already redrawn.
    EXPECT_TRUE(press.IsDone());
    EXPECT_FALSE(AlarmShown(mail));

    press = Press(friendButton);
    ASSERT_NE(OpenPopup<PopupFriend>(), nullptr);
    // The popup must start on the friend list tab.
    EXPECT_EQ(OpenPopup<PopupFriend>()->currentFriendTabState, Tonvale::FriendTabType::FRIEND_LIST);
    ClosePopup<PopupFriend>();

    press = Press(mission);
    ASSERT_NE(OpenPopup<PopupMission2>(), nullptr);
    EXPECT_EQ(OpenPopup<PopupMission2>()->missionTabType, Tonvale::MissionTabType::DAILY);
    // The button goes while its popup is open: the close finds it gone and touches nothing.
    engine::Destroy(&mission.GetGameObject());
    // Lets the destruction go through before the popup closes, so that the press resumes with its
    // button already gone.
    host.Step();
    ClosePopup<PopupMission2>();
    EXPECT_TRUE(press.IsDone());
    // Three presses on these buttons have left the routing action unused.
    EXPECT_TRUE(routed.empty());
}

// The icon moves while a member's attendance reward is waiting. Repeated refreshes must not stack
// animations, and stopping must return the icon to its exact resting place, not leave it where the
// jump happened to be.
TEST_F(ContentButtons, TheMissionIconKeepsOneWiggleAndRestsExactlyWhenTheAttendanceIsTaken) {
    auto& mission = lobbytest::MakeContent<ControlLobbyPeriodicMission>(*canvas, "Mission", LobbyContentType::PERIODIC_MISSION);
    mission.RectIcon = &uikit::RectOf(uikit::MakeImage(mission.GetGameObject(), "Icon", {}, {60, 60}).GetGameObject());
    MakeTopMember(false);
    mission.RefreshContent();
    EXPECT_TRUE(AlarmShown(mission));
    ASSERT_TRUE(mission.seq);
    // The number of running tweens after the first refresh is the baseline; five more refreshes,
    // with frames between them, have to leave it unchanged.
    const int32_t tweens = engine::TweenManager::ActiveCount();
    for (int i = 0; i < 5; ++i) {
        mission.RefreshContent();
        host.Step();
    }
    EXPECT_EQ(engine::TweenManager::ActiveCount(), tweens);

    // 0.65 s into the loop: jumped and turning.
    host.StepSeconds(0.6);
    const engine::Vector3 position = mission.RectIcon->LocalPosition();
    EXPECT_GT(position.y, 0.0f);
    host.StepSeconds(2.0);  // into the next loop: it keeps going
    EXPECT_TRUE(mission.seq);

    // Taking the attendance removes the reason for both the movement and the badge, and the next
    // refresh has to end both.
    user->IsAttendanceReceived = true;
    mission.RefreshContent();
    EXPECT_FALSE(mission.seq);
    EXPECT_FALSE(AlarmShown(mission));
    host.Step(3);
    // Compared exactly and not with a tolerance: an icon stopped in mid-jump would keep a small
    // offset, which would add up over several starts and stops.
    EXPECT_EQ(mission.RectIcon->LocalPosition().x, 0.0f);
    EXPECT_EQ(mission.RectIcon->LocalPosition().y, 0.0f);
    EXPECT_EQ(mission.RectIcon->LocalEulerAngles().z, 0.0f);

    // A new wiggle ends with its button.
    user->IsAttendanceReceived = false;
    mission.RefreshContent();
    ASSERT_TRUE(mission.seq);
    // A copy of the handle is kept because the component that holds the original is destroyed on
    // the next line.
    engine::Sequence wiggle = mission.seq;
    engine::Destroy(&mission.GetGameObject());
    host.Step();
    EXPECT_FALSE(wiggle.IsActive());
}

// Guests do not see either button, while members see both. A new performer level button keeps its
// alarm and shine off, and the membership button opens the shop directly on its membership tab.
TEST_F(ContentButtons, AGuestSeesNoMembershipOrPerformerLevelButton) {
    ControlLobbyMembership* membership = nullptr;
    ControlLobbyPerformerLevel* level = nullptr;
    // Builds both widgets and points the two variables at the new ones. It runs once per account
    // kind because the widgets decide on their visibility when they start, so the user must be set
    // before the call.
    const auto build = [&] {
        engine::Build("Membership", [&](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            membership = &root.AddComponent<ControlLobbyMembership>();
            membership->ButtonSelf = &root.AddComponent<CButton>();
        }, canvas);
        engine::Build("PerformerLevel", [&](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            level = &root.AddComponent<ControlLobbyPerformerLevel>();
            level->ButtonSelf = &root.AddComponent<CButton>();
            level->RectAlarm = &uikit::MakeRect(root, "Alarm", {}, {10, 10});
            level->RectShine = &uikit::MakeRect(root, "Shine", {}, {10, 10});
        }, canvas);
        // The widgets settle their state in this frame; before it the checks on visibility would
        // be too early.
        host.Step();
    };
    user->IsGuest = true;
    build();
    EXPECT_FALSE(membership->GetGameObject().ActiveSelf());
    EXPECT_FALSE(level->GetGameObject().ActiveSelf());

    user->IsGuest = false;
    build();
    EXPECT_TRUE(membership->GetGameObject().ActiveSelf());
    EXPECT_TRUE(level->GetGameObject().ActiveSelf());
    EXPECT_FALSE(level->RectAlarm->ActiveSelf());  // no performer level has a reward
    EXPECT_FALSE(level->RectShine->ActiveSelf());
    membership->ButtonSelf->onClick.Invoke();
    host.Step(2);
    PopupShopManager* shop = OpenPopup<PopupShopManager>();
    ASSERT_NE(shop, nullptr);
    // The popup keeps its arguments behind a base pointer. The cast gives null for any other
    // argument type, and the assert after it stops the test before the fields are read.
    const auto* shopArgs = dynamic_cast<const PopupShopManagerArgs*>(shop->OpenedWith.get());
    ASSERT_NE(shopArgs, nullptr);
    EXPECT_EQ(shopArgs->ShopTabType, Tonvale::ShopTabType::MEMBERSHIP);
    // "none" and 0 mean that the shop opens on the tab without jumping to a product.
    EXPECT_EQ(shopArgs->TargetAction, "none");
    EXPECT_EQ(shopArgs->TargetProductID, 0);
}

}  // namespace
