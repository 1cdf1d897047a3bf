// The account popups of the settings and of the login popup against the stand-in server: a nickname
// change, a new e-mail address, a new password, the link refused for an ID account, the two recovery
// requests, the credits' achievement and the deletion.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupFindID.h"
#include "features/lobby/signin/PopupFindPassword2.h"
#include "features/lobby/signin/PopupLinkToAccount.h"
#include "features/lobby/signin/PopupResetPassword.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/settings/PopupCredit.h"
#include "features/settings/PopupDeleteUser.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/account/ApiGetToken.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using namespace Tonvale::UI;

class StandInAccountPopups : public standin::StandInServerTest {
protected:
    // A new ID account, signed in through its prompts with the nickname "Mina".
    std::shared_ptr<Tonvale::User> SignedInAccount() {
        StartGame();
        // The order matters: TryLogin takes no credentials, so the sign-up token is stored and the
        // user registered before the login starts.
        const std::string token = SignUp("tester01", "password123");
        UserConfigs::SaveUserToken(token);
        auto user = std::make_shared<Tonvale::User>();
        Tonvale::Global::SetUser(user);
        VodiVoza::LoomTask::RunTask(user->TryLogin(), VodiVoza::LoomTaskLevel::LEVEL_0);
        // The login is still running here and waits on its prompts, nickname first and then
        // e-mail. Its finished flag is awaited only after both are answered.
        EXPECT_TRUE(ChooseNicknameInPopup("Mina")) << standIn.Log();
        EXPECT_TRUE(VerifyEmailInPopup("mina@example.com")) << standIn.Log();
        EXPECT_TRUE(StepUntil([&] { return user->IsLoginAttemptFinished; })) << standIn.Log();
        EXPECT_FALSE(user->IsGuest) << user->Message;
        return user;
    }
    // T has to be named by the caller, while A follows from the argument. A timeout is not
    // reported here; it shows as a null result, which callers should check before using the
    // pointer.
    template <class T, class A>
    T* Open(A args) {
        PopupManager::ShowPopup<T>(std::move(args), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] { return PopupManager::IsPopupOpend<T>(); }, 30);
        host.Step();
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    // Touches the middle of the control on screen instead of invoking its handler, so whatever
    // covers the control or blocks input affects the tap too.
    void TapOn(engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    // Looks only at the current popup; an alert beneath another popup does not count.
    bool WaitForAlert() {
        return StepUntil([] { return dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup()) != nullptr; });
    }
    // Does nothing when the current popup is not an alert, so wait for the alert first.
    void CloseAlert() {
        if (auto* alert = dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup())) TapOn(*alert->ButtonOk);
    }
    void AnswerYes() {
        // The assertion guards the cast below from a null result. It leaves only this helper, and
        // the calling test runs on to its next check.
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<PopupYesNo*>(PopupManager::GetCurrentPopup()) != nullptr; }, 30));
        TapOn(*dynamic_cast<PopupYesNo*>(PopupManager::GetCurrentPopup())->ButtonYes);
    }
};

TEST_F(StandInAccountPopups, TheSettingsPopupsChangeTheNicknameTheAddressAndThePassword) {
    // The same User object is kept for the whole test, because the popups are expected to update
    // it in place.
    const auto user = SignedInAccount();
    ASSERT_FALSE(user->IsGuest);

    auto* nickname = Open<PopupSetNickName2>(PopupSetNickName2Args(false));
    ASSERT_TRUE(nickname);
    nickname->InputFieldNickname->SetText("Lumi");
    TapOn(*nickname->ButtonOk);
    AnswerYes();  // the price, 0 fragments on this server
    // The popup closing by itself is the sign that the change went through.
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupSetNickName2>(); })) << standIn.Log();
    EXPECT_EQ(user->NickName, "Lumi");

    Open<PopupEmailVerification2>(PopupEmailVerification2Args(true));
    ASSERT_TRUE(VerifyEmailInPopup("lumi@example.com")) << standIn.Log();
    EXPECT_EQ(user->Email, "lumi@example.com");

    // Taken before the change, because a new password also brings a new token. The stored token
    // and the one in the User object must both move to it.
    const std::string before = UserConfigs::GetUserToken();
    auto* password = Open<PopupResetPassword>(PopupResetPasswordArgs(false));
    ASSERT_TRUE(password);
    password->InputFieldOldPassword->SetText("password123");
    password->InputFieldNewPassword->SetText("secret");
    password->InputFieldNewPasswordConfirm->SetText("secret");
    TapOn(*password->ButtonReset);
    ASSERT_TRUE(WaitForAlert()) << standIn.Log();
    EXPECT_EQ(AlertOnTop(), Tonvale::L::Get("popup.userprofile.apply.success"));
    CloseAlert();
    EXPECT_NE(UserConfigs::GetUserToken(), before);
    EXPECT_EQ(UserConfigs::GetUserToken(), user->Token);

    // An ID account has its ID already: the server's refusal is shown in the link popup's message line.
    auto* link = Open<PopupLinkToAccount>(PopupLinkToAccountArgs(false));
    ASSERT_TRUE(link);
    link->InputFieldSignUpID->SetText("another01");
    link->InputFieldSignUpPassword->SetText("secret");
    link->InputFieldSignUpPasswordCheck->SetText("secret");
    TapOn(*link->ButtonSignUpOK);
    // The button becoming interactable again marks the end of the request. The refusal leaves the
    // popup open, so `link` can still be read for the message.
    ASSERT_TRUE(StepUntil([&] { return link->ButtonSignUpOK->Interactable(); })) << standIn.Log();
    EXPECT_EQ(link->MessageSignUp->GetText(), "This account has an ID already.");

    // The new password signs in (and replaces the account's one token, so this comes last).
    Tonvale::Api::ApiGetToken login("tester01", "secret");
    // Run() tells whether the request itself completed; IsSucceed carries the server's verdict on
    // the credentials.
    ASSERT_TRUE(Run(login));
    EXPECT_TRUE(login.Response->IsSucceed) << login.Response->Message;
}

TEST_F(StandInAccountPopups, TheRecoveryPopupsShowTheServersAnswers) {
    // Signing in creates the ID and the verified address that both recovery requests refer to.
    ASSERT_FALSE(SignedInAccount()->IsGuest);
    auto* findId = Open<PopupFindID>(PopupFindIDArgs());
    ASSERT_TRUE(findId);
    findId->InputFieldEmail->SetText("mina@example.com");
    TapOn(*findId->ButtonFind);
    ASSERT_TRUE(WaitForAlert()) << standIn.Log();
    EXPECT_EQ(AlertOnTop(), Tonvale::L::Get("popup.findid.successmessage"));
    CloseAlert();
    // A successful search closes its popup along with the alert, unlike the refused password
    // request below, which leaves its popup open for another try.
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupFindID>());
    // The ID is delivered in the server's log. Exactly one matching line also shows that the tap
    // sent a single request.
    EXPECT_EQ(standIn.LogLines("account ID for mina@example.com: tester01").size(), 1u) << standIn.Log();

    auto* findPassword = Open<PopupFindPassword2>(PopupFindPassword2Args(false));
    ASSERT_TRUE(findPassword);
    findPassword->InputFieldAccount->SetText("tester01");
    findPassword->InputFieldEmail->SetText("mina@example.com");
    TapOn(*findPassword->ButtonFind);
    ASSERT_TRUE(WaitForAlert()) << standIn.Log();
    EXPECT_EQ(AlertOnTop(), "This server sends no mail: change the password while signed in.");
    CloseAlert();
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupFindPassword2>());
}

TEST_F(StandInAccountPopups, TheCreditsAskForTheirAchievementAndADeletionEndsTheAccount) {
    ASSERT_FALSE(SignedInAccount()->IsGuest);
    auto* credits = Open<PopupCredit>(PopupCreditArgs());
    ASSERT_TRUE(credits);
    // Touches are blocked until this image is hidden, so the wait must come before the tap on OK.
    // The popup is looked up afresh at each poll.
    ASSERT_TRUE(StepUntil([] { return !PopupManager::GetPopupFromOpenPopup<PopupCredit>()->ImagePreventTouch->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(standIn.LogLines("POST /api/credit/achieve 200").size(), 1u) << standIn.Log();
    TapOn(*credits->ButtonOk);

    auto* deletion = Open<PopupDeleteUser>(PopupDeleteUserArgs());
    ASSERT_TRUE(deletion);
    // The text matches the nickname chosen in SignedInAccount(). The extra frame lets the popup
    // take in the text before Delete is tapped.
    deletion->InputFieldCheck->SetText("Mina");
    host.Step();
    TapOn(*deletion->ButtonDelete);
    AnswerYes();
    ASSERT_TRUE(WaitForAlert()) << standIn.Log();
    EXPECT_EQ(AlertOnTop(), Tonvale::L::Get("popup.deleteuser.success"));
    CloseAlert();
    // The return to the login scene follows the closing of the alert, so it is awaited before the
    // stored token is checked.
    ASSERT_TRUE(StepUntil([] { return Current<SceneLogin2>() != nullptr; }, 120));
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
    EXPECT_EQ(standIn.LogLines("deleted").size(), 1u) << standIn.Log();
    // These are the credentials used at sign-up, and this test does not change the password, so
    // the refusal comes from the deletion. The request must still complete, with the failure
    // reported in the response.
    Tonvale::Api::ApiGetToken login("tester01", "password123");
    ASSERT_TRUE(Run(login));
    EXPECT_FALSE(login.Response->IsSucceed);
}

}  // namespace
