// The title's login popup against the stand-in server: an ID login, the account prompts of the sign-in,
// then the home scene with every popup closed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using standin::StandInServerTest;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupLogin2;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

// Drives the game through its own scenes with taps. OpenLoginPopup goes from the start to the
// popup, the test fills in the fields, and AnswerAccountPrompts carries the sign-in on to the
// lobby.
class StandInLoginPopup : public StandInServerTest {
protected:
    // The title without a stored token, up to its login popup.
    PopupLogin2* OpenLoginPopup() {
        StartGame();
        auto* title = Current<Tonvale::UI::SceneLogin2>();
        if (!title) return nullptr;
        host.Step(2);
        host.Tap(engine::TestHost::ScreenCentre(title->ButtonAnimSkip->GetGameObject()));
        // The result of the wait is not checked here. A popup that did not open comes back as a
        // null pointer, which both tests assert on.
        StepUntil([] { return PopupManager::IsPopupOpend<PopupLogin2>(); }, 300);
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupLogin2>();
        if (popup) TapOn(*popup->ButtonAccount);
        return popup;
    }
    // The steps after the tap let the game handle it before the caller's next line, which may
    // already read the state the tap changed.
    void TapOn(engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    // A new account's prompts of the sign-in: a nickname, then a verified e-mail address.
    void AnswerAccountPrompts() {
        // The order matters, since each call waits on the prompt that follows the one before. The
        // server's log is printed on failure because a prompt that never came may be due to a
        // refused request.
        ASSERT_TRUE(ChooseNicknameInPopup("Mina")) << standIn.Log();
        ASSERT_TRUE(VerifyEmailInPopup("mina@example.com")) << standIn.Log();
        ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; })) << standIn.Log();
        host.Step(2);
    }
};

TEST_F(StandInLoginPopup, AnIdLoginStoresTheAccountSignsInAndOpensHome) {
    // Makes the account directly on the server, so that the popup has an existing ID to log in
    // with.
    const std::string signUpToken = SignUp("player01", "password123");
    ASSERT_FALSE(signUpToken.empty());
    PopupLogin2* popup = OpenLoginPopup();
    ASSERT_TRUE(popup);

    // Records the changes in the order they happen, since the test is about their sequence and not
    // just the final values. It is declared before the subscriptions, so it outlives them while
    // their handlers hold it by reference.
    std::vector<std::string> journal;
    std::vector<engine::Subscription> subscriptions;
    subscriptions.push_back(UserConfigs::AccountEmail.OnDataChangedAsObservable().Subscribe(
        [&](const std::string& value) { journal.push_back("Email=" + value); }));
    subscriptions.push_back(UserConfigs::AccountTokenData.OnDataChangedAsObservable().Subscribe(
        [&](const std::string&) { journal.push_back("token"); }));
    subscriptions.push_back(UserConfigs::AccountPlatform.OnDataChangedAsObservable().Subscribe(
        [&](const int32_t& value) { journal.push_back("Platform=" + std::to_string(value)); }));
    // Keeps the user from before the login for comparison, so that only a different, non-null user
    // is recorded as new.
    const auto guest = Tonvale::Global::User();
    subscriptions.push_back(Tonvale::Global::UserChangedAsObservable().Subscribe([&](const std::shared_ptr<Tonvale::User>& user) {
        if (user && user != guest) journal.push_back("new user");
    }));
    // Only the lobby is recorded, so a change to any other scene leaves no entry.
    subscriptions.push_back(SceneManager::OnSceneChangedObservable().Subscribe([&](const engine::Ref<VodiVoza::UI::Scene>& scene) {
        if (dynamic_cast<Tonvale::UI::SceneLobby*>(scene.Get())) journal.push_back("home");
    }));

    // The handlers above must be in place before the login button is tapped, or the first entries
    // would be missed.
    popup->InputFieldID->SetText("player01");
    popup->InputFieldPassword->SetText("password123");
    TapOn(*popup->ButtonLogin);

    AnswerAccountPrompts();
    const std::string token = UserConfigs::GetUserToken();
    EXPECT_EQ(PopupManager::Count(), 0);
    // The first four entries are fixed and the lobby must come last: Email=player01, token,
    // Platform=3, new user, home. Further entries may fall between the fourth and the last, hence
    // at least five. The check also guards the indexing below.
    ASSERT_GE(journal.size(), 5u);
    EXPECT_EQ(journal[0], "Email=player01");
    EXPECT_EQ(journal[1], "token");
    EXPECT_EQ(journal[2], "Platform=3");
    EXPECT_EQ(journal[3], "new user");
    EXPECT_EQ(journal.back(), "home");
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->IsGuest) << user->Message;
    EXPECT_EQ(user->LoginSocialPlatform, Tonvale::LoginSocialPlatform::LOCAL);
    EXPECT_FALSE(token.empty());
    // Exactly one line shows that the tap sent the login once and that it was not repeated on the
    // way to the lobby.
    EXPECT_EQ(standIn.LogLines("POST /api/auth/login 200").size(), 1u) << standIn.Log();
}

TEST_F(StandInLoginPopup, ASignUpMakesTheAccountAndTakesTheSameRoadHome) {
    PopupLogin2* popup = OpenLoginPopup();
    ASSERT_TRUE(popup);
    TapOn(*popup->ButtonTabSignUp);
    popup->InputFieldSignUpID->SetText("newplayer");
    popup->InputFieldSignUpPassword->SetText("password123");
    popup->InputFieldSignUpPasswordCheck->SetText("password123");
    TapOn(*popup->ButtonSignUpOK);
    // Checked straight after the tap, before any prompt is answered: with both buttons off, the
    // player can neither send the sign-up again nor change to the login tab.
    EXPECT_FALSE(popup->ButtonSignUpOK->Interactable());
    EXPECT_FALSE(popup->ButtonTabLogin->Interactable());
    AnswerAccountPrompts();
    EXPECT_EQ(PopupManager::Count(), 0);
    // The sign-up stores the new ID and the same platform value as an ID login, although the test
    // never taps the login button.
    EXPECT_EQ(UserConfigs::AccountEmail.Value(), "newplayer");
    EXPECT_EQ(UserConfigs::AccountPlatform.Value(), 3);
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->IsGuest) << user->Message;
    EXPECT_EQ(user->Account, "newplayer");
    EXPECT_EQ(standIn.LogLines("POST /api/auth/signup 200").size(), 1u) << standIn.Log();
}

}  // namespace
