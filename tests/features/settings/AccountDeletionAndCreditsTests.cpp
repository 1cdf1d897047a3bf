// The account deletion popup (the typed nickname, the second question, the sign-out) and the credits
// popup's achievement request, against a loopback server.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/settings/PopupCredit.h"
#include "features/settings/PopupDeleteUser.h"
#include "features/settings/PopupSetting3.h"
#include "engine/anim/SkeletonFigure.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/characters/ControlCharacterSpineGraphic.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/missions/Achievement.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using accounttest::Refusal;
using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using namespace Tonvale::UI;

class AccountDeletion : public accounttest::AccountPopupTest {
protected:
    // The settings popup with the deletion popup over it, as the settings open it.
    PopupDeleteUser* OpenOverSettings() {
        // The settings must be opened first so that the deletion popup lies on top. The tests can
        // then tell a close of the top popup from a close of the whole stack.
        Open<PopupSetting3>(PopupSetting3Args(0));
        return Open<PopupDeleteUser>(PopupDeleteUserArgs());
    }
    // Sets the text and runs one step, so the popup can react before the caller reads the delete
    // button.
    void Type(PopupDeleteUser& popup, const std::string& text) {
        popup.InputFieldCheck->SetText(text);
        host.Step();
    }
    // Opens over the settings, types the nickname, taps delete and answers the second question yes.
    PopupDeleteUser* ConfirmDeletion() {
        PopupDeleteUser* popup = OpenOverSettings();
        // Hands a failed opening on as null, which the callers assert on.
        if (!popup) return nullptr;
        // The text must equal the nickname of the fixture's user, because the delete button shows
        // for an exact match only. A test that changes the nickname can't use this helper.
        Type(*popup, "nick");
        Tap(*popup->ButtonDelete);
        // This is an EXPECT because the ASSERT macros return without a value and so don't compile
        // in a function that returns a pointer. A failure here is recorded and the helper runs on.
        EXPECT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
        Answer(true);
        return popup;
    }
};

TEST_F(AccountDeletion, TheDeleteButtonShowsOnlyForTheExactNickname) {
    // Set before the popup opens, since the description checked below contains the nickname.
    user->NickName = "Mina";
    PopupDeleteUser* popup = OpenOverSettings();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TextContent->GetText(), L::Get("popup.deleteuser.description", "Mina"));
    // Each wrong text misses in one way: too short, other case, or a trailing space, which shows
    // that the input is not trimmed. The uppercase entry comes after the match on purpose, so the
    // button is also seen to hide again.
    const struct {
        const char* text;
        bool shown;
    } cases[] = {{"", false}, {"Min", false}, {"mina", false}, {"Mina ", false}, {"Mina", true}, {"MINA", false}};
    for (const auto& c : cases) {
        Type(*popup, c.text);
        EXPECT_EQ(popup->ButtonDelete->GetGameObject().ActiveSelf(), c.shown) << c.text;
    }
    Tap(*popup->ButtonBack);  // within the first second
    // The back button is ignored this early, so the same popup is still on top. The cancel button
    // tapped next has no such delay.
    EXPECT_EQ(Top<PopupDeleteUser>(), popup);
    Tap(*popup->ButtonCancel);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupDeleteUser>());
    // Cancelling closes the deletion popup alone and leaves the settings open, unlike a no to the
    // second question, which clears the stack.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountDeletion, DecliningTheSecondQuestionClosesEveryPopup) {
    PopupDeleteUser* popup = OpenOverSettings();
    ASSERT_TRUE(popup);
    Type(*popup, "nick");
    Tap(*popup->ButtonDelete);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    EXPECT_EQ(TopText(), L::Get("popup.deleteuser.asktwice"));
    Answer(false);
    host.Step(2);
    // The count includes the settings popup below, so zero means that the whole stack was closed
    // and not just the question.
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Tonvale::Global::User(), user);
}

TEST_F(AccountDeletion, AFailedDeletionKeepsEverythingAndShowsTheMessage) {
    // Stored so that the check at the end can show that a refused deletion leaves the token in
    // place.
    UserConfigs::SaveUserToken("tok");
    server.On("POST", "/api/user/delete", Refusal("Try again later.", 500));
    PopupDeleteUser* popup = ConfirmDeletion();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "Try again later.");
    DismissAlert();
    // Compares pointers, so the popup must be the very one that was open before, not a new one of
    // the same type.
    EXPECT_EQ(Top<PopupDeleteUser>(), popup);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
    EXPECT_EQ(UserConfigs::GetUserToken(), "tok");
    EXPECT_EQ(Tonvale::Global::User(), user);
}

TEST_F(AccountDeletion, ADeletionSignsOutAndReturnsToTheTitle) {
    UserConfigs::SaveUserToken("tok");
    // Any value other than -1 would do; it makes the reset to -1 visible at the end.
    UserConfigs::AccountPlatform.SetValue(3);
    // The reply has null data, so the status alone must be enough for the deletion to count as
    // done.
    server.On("POST", "/api/user/delete", apitest::Reply(nullptr));
    // The result is only tested for null. The pointer is not kept, because the popup is gone by
    // the end of this test.
    ASSERT_TRUE(ConfirmDeletion());
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), L::Get("popup.deleteuser.success"));
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/user/delete");
    EXPECT_EQ(request.Body, "");
    EXPECT_EQ(request.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(request.Header("Custom-Timeout"), "30");
    EXPECT_EQ(UserConfigs::GetUserToken(), "tok");  // not before the alert is closed

    // Closing the alert is what starts the sign-out, so the token, the platform and the user are
    // checked only after this and after the title scene has come up.
    DismissAlert();
    ASSERT_TRUE(StepUntil([] { return Current<SceneLogin2>() != nullptr; }, 60));
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
    EXPECT_EQ(UserConfigs::AccountPlatform.Value(), -1);
    // This passes whether the global user is now another one or none at all.
    EXPECT_NE(Tonvale::Global::User(), user);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupDeleteUser>());
}

class Credits : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        // The achievement in the reply has pk 7, like the one that HoldCreditAchievement stores,
        // so it should replace that one. The reply is scripted for every test here, even for those
        // that expect no request.
        nlohmann::json achieved = nlohmann::json::array({tests::nodes::Achievement({{"pk", 7}, {"key", "credit"}, {"state", 1}})});
        server.On("POST", "/api/credit/achieve", apitest::Reply({{"achievedList", achieved}}));
    }
    // Replaces the user's whole list with one achievement in the given state, so 0 yields a list
    // whose only entry has "state": 0.
    void HoldCreditAchievement(int state) {
        const std::string list = R"([{"pk": 7, "key": "credit", "state": )" + std::to_string(state) + "}]";
        user->Achievements = tests::nodes::Records<Tonvale::Models::Achievement>(list.c_str(), tests::nodes::Achievement);
    }
};

TEST_F(Credits, AMemberWithoutTheAchievementAsksForItOnce) {
    HoldCreditAchievement(0);
    PopupCredit* popup = Open<PopupCredit>(PopupCreditArgs());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(WaitForRequests(1));
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/credit/achieve");
    EXPECT_EQ(request.Body, "");
    EXPECT_EQ(request.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(request.Header("Custom-Timeout"), "30");
    // The touch blocker goes away once the answer has been handled, so the achievements may be
    // read only after this wait.
    ASSERT_TRUE(StepUntil([&] { return !popup->ImagePreventTouch->GetGameObject().ActiveSelf(); }));
    ASSERT_TRUE(user->Achievements);
    // Still one entry, since the answer replaced the held achievement. Appending it would give
    // two.
    ASSERT_EQ(user->Achievements->size(), 1u);
    EXPECT_EQ(user->Achievements->front().State, Tonvale::Models::RewardState::REWARD);
    EXPECT_EQ(popup->ControlCharacterOruna->CharacterKey, "");
    // The field has the base type, and the cast gives null if the figure is of another kind.
    auto* oruna = dynamic_cast<Tonvale::UI::ControlCharacterSpineGraphic*>(popup->ControlCharacterOruna.Get());
    ASSERT_TRUE(oruna) << "the credits show Oruna's figure";
    // Index 1 is the track on which the emotion plays. The result is tested before its name is
    // read, as a track may have nothing playing.
    const auto emotion = oruna->SkeletonAnimation->SkeletonAnimation()->figure.GetCurrent(1);
    ASSERT_TRUE(emotion) << "set up";
    EXPECT_EQ(emotion->AnimationName(), "emotion_0");
    Tap(*popup->ButtonOk);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupCredit>());
}

TEST_F(Credits, AGuestOrAnAchievedAccountSendsNothing) {
    for (const bool guest : {true, false}) {
        SCOPED_TRACE(guest ? "guest" : "achieved");
        user->IsGuest = guest;
        HoldCreditAchievement(2);
        PopupCredit* popup = Open<PopupCredit>(PopupCreditArgs());
        ASSERT_TRUE(popup);
        // A request would need some steps to go out, so the host runs on before the test concludes
        // that none was sent.
        host.Step(5);
        EXPECT_FALSE(popup->ImagePreventTouch->GetGameObject().ActiveSelf());
        Tap(*popup->ButtonOk);
        EXPECT_FALSE(PopupManager::IsPopupOpend<PopupCredit>());
    }
    // Checked after the loop, so one count covers the guest and the achieved account together.
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
