// The find-ID and find-password popups, the link-to-account and change-password popups, the
// store-review prompt and the outside links, against a loopback server; the account fields' placeholders.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/lobby/HyperLinkHelper.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupFindID.h"
#include "features/lobby/signin/PopupFindPassword2.h"
#include "features/lobby/signin/PopupLinkToAccount.h"
#include "features/lobby/signin/PopupResetPassword.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/notices/PopupStoreNotice.h"
#include "features/lobby/SceneLobby.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "support/RecordNodes.h"

namespace {

using accounttest::AccountNode;
using accounttest::Refusal;
using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using namespace Tonvale::UI;

class AccountRecovery : public accounttest::AccountPopupTest {};

// Goes through three phases in one popup: input that sends nothing, a refusal that leaves the
// popup open, and a success whose alert takes the popup with it when it is closed.
TEST_F(AccountRecovery, FindIdSendsOnlyAnAddressAndClosesAfterTheSuccessAlert) {
    server.On("POST", "/api/auth/request/account", Refusal("No account has that e-mail address.", 404));
    PopupFindID* popup = Open<PopupFindID>(PopupFindIDArgs());
    ASSERT_TRUE(popup);
    // The last text contains a valid address inside a display name, so the whole field has to be
    // an address; containing one is not enough.
    for (const char* ignored : {"", "mina@example.", "Mina <mina@example.com>"}) {
        popup->InputFieldEmail->SetText(ignored);
        Tap(*popup->ButtonFind);
        // The extra frames give a request sent by mistake time to show up before the count is
        // compared with zero.
        host.Step(3);
        EXPECT_EQ(server.RequestCount(), 0u) << ignored;
        EXPECT_EQ(Top<PopupFindID>(), popup);
    }

    popup->InputFieldEmail->SetText("nobody@example.com");
    Tap(*popup->ButtonFind);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "No account has that e-mail address.");
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/auth/request/account");
    EXPECT_EQ(request.FormFields, (tests::TextPairs{{"email", "nobody@example.com"}}));
    // No token goes out here although a user is signed in; the find-password request does carry
    // one.
    EXPECT_FALSE(request.HasHeader("Custom-UserToken"));
    EXPECT_EQ(request.Header("Custom-Timeout"), "30");
    DismissAlert();
    EXPECT_EQ(Top<PopupFindID>(), popup);

    // The same route is registered a second time, and this reply has to take the place of the
    // refusal for the success alert to appear.
    server.On("POST", "/api/auth/request/account", apitest::Reply(nullptr));
    popup->InputFieldEmail->SetText("mina@example.com");
    Tap(*popup->ButtonFind);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), L::Get("popup.findid.successmessage"));
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupFindID>());  // until the alert is closed
    DismissAlert();
    host.Step(2);
    // Zero and not one: dismissing the alert must also close the popup beneath it.
    EXPECT_EQ(PopupManager::Count(), 0);
}

// The ID is checked locally, but the address only for being present. A malformed address is
// therefore sent, and the server's answer decides.
TEST_F(AccountRecovery, FindPasswordChecksTheIdButNotTheAddressForm) {
    PopupFindPassword2* popup = Open<PopupFindPassword2>(PopupFindPassword2Args(false));
    ASSERT_TRUE(popup);
    struct Case {
        const char* id;
        const char* email;
        const char* key;
    };
    // Each row expects a single message, even when several rules are broken: the first row lacks
    // both texts and gets the ID's key. "ab" has 2 characters and "player0123456789" has 16, and
    // both give the shortaccount key, so that key covers either end of the length range.
    // "player_01" has an acceptable length of 9 and fails for its underscore.
    const Case cases[] = {
        {"", "", "popup.login.needaccount"},
        {"player01", "", "popup.login.needemail"},
        {"ab", "mina@example.com", "popup.login.shortaccount"},
        {"player0123456789", "x", "popup.login.shortaccount"},
        {"player_01", "x", "popup.login.accountenglishnum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        popup->InputFieldAccount->SetText(c.id);
        popup->InputFieldEmail->SetText(c.email);
        Tap(*popup->ButtonFind);
        // The message is read straight after the tap, without waiting for a reply, because these
        // checks are answered by the popup itself.
        EXPECT_EQ(popup->MessageFindPassword->GetText(), L::Get(c.key));
    }
    host.Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);

    server.On("POST", "/api/auth/request/password/reset", Refusal("That ID and address do not match."));
    popup->InputFieldAccount->SetText("player01");
    popup->InputFieldEmail->SetText("not an address");
    Tap(*popup->ButtonFind);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "That ID and address do not match.");
    const auto request = server.LastRequest();
    EXPECT_EQ(request.FormFields, (tests::TextPairs{{"id", "player01"}, {"email", "not an address"}}));
    EXPECT_EQ(request.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(request.Header("Custom-Timeout"), "10");
    DismissAlert();
    EXPECT_EQ(Top<PopupFindPassword2>(), popup);

    server.On("POST", "/api/auth/request/password/reset", apitest::Reply(nullptr));
    // The fields are not filled in again: this attempt relies on the refusal having left both
    // texts in place.
    Tap(*popup->ButtonFind);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "server text");
    DismissAlert();
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Within the first second the back buttons of the account popups do nothing; afterwards they close.
TEST_F(AccountRecovery, BackButtonsWaitForTheFirstSecond) {
    // Taps back once right after opening and again a second later. Opening and tapping take only a
    // few frames, so the first tap falls within the delay and must leave the popup current. The
    // closing is waited for, since it need not be over within the two frames a tap steps.
    auto check = [&](Popup* popup, CButton& back) {
        ASSERT_TRUE(popup);
        Tap(back);
        EXPECT_EQ(PopupManager::GetCurrentPopup(), popup);
        host.StepSeconds(1.0);
        Tap(back);
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 60));
    };
    {
        SCOPED_TRACE("find password");
        auto* popup = Open<PopupFindPassword2>(PopupFindPassword2Args(false));
        check(popup, *popup->ButtonBack);
    }
    {
        SCOPED_TRACE("link");
        auto* popup = Open<PopupLinkToAccount>(PopupLinkToAccountArgs(false));
        check(popup, *popup->ButtonBack);
    }
    {
        SCOPED_TRACE("change password");
        auto* popup = Open<PopupResetPassword>(PopupResetPasswordArgs(false));
        check(popup, *popup->ButtonBack);
    }
    {
        SCOPED_TRACE("store review");
        auto* popup = Open<PopupStoreNotice>(PopupStoreNoticeArgs(""));
        check(popup, *popup->ButtonBack);
    }
    // Leaving the review prompt by its back button does not count as an answer, so the flag keeps
    // the value that lets the prompt come again.
    EXPECT_TRUE(UserConfigs::ClickStoreReview.Value());
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Each field shows what goes in it until something is typed, the nickname and e-mail popups' too.
TEST_F(AccountRecovery, EveryFieldNamesWhatGoesInItWhileEmpty) {
    using Fields = std::vector<std::pair<engine::InputField*, std::string>>;
    // Takes each field through empty, filled and empty again; the last state shows that the
    // placeholder returns and is not lost after the first typing. No frame is stepped between
    // setting the text and reading the placeholder, so the change has to be visible at once.
    const auto check = [this](Popup* popup, const Fields& fields) {
        ASSERT_TRUE(popup);
        for (const auto& [field, expected] : fields) {
            SCOPED_TRACE(expected);
            ASSERT_TRUE(field);
            EXPECT_EQ(accounttest::ShownPlaceholder(*field), expected);
            field->SetText("typed");
            EXPECT_EQ(accounttest::ShownPlaceholder(*field), "(hidden)");
            field->SetText("");
            EXPECT_EQ(accounttest::ShownPlaceholder(*field), expected);
        }
        // Clears the stack for the next block. The popup and its field pointers must not be used
        // after this.
        PopupManager::CloseAllPopup();
        host.Step();
    };
    {
        SCOPED_TRACE("nickname");
        auto* popup = Open<PopupSetNickName2>(PopupSetNickName2Args(true));
        check(popup, {{popup->InputFieldNickname.Get(), "Nickname (2 to 8 characters)"}});
    }
    {
        SCOPED_TRACE("e-mail");
        auto* popup = Open<PopupEmailVerification2>(PopupEmailVerification2Args(false));
        check(popup, {{popup->InputFieldEmail.Get(), "E-mail address"}, {popup->InputFieldVerification.Get(), "Code from the e-mail"}});
    }
    {
        SCOPED_TRACE("find ID");
        auto* popup = Open<PopupFindID>(PopupFindIDArgs());
        check(popup, {{popup->InputFieldEmail.Get(), "E-mail address"}});
    }
    {
        SCOPED_TRACE("find password");
        auto* popup = Open<PopupFindPassword2>(PopupFindPassword2Args(false));
        check(popup, {{popup->InputFieldAccount.Get(), "ID"}, {popup->InputFieldEmail.Get(), "E-mail address"}});
    }
    {
        SCOPED_TRACE("link");
        auto* popup = Open<PopupLinkToAccount>(PopupLinkToAccountArgs(false));
        check(popup, {{popup->InputFieldSignUpID.Get(), "ID (6 to 15 letters and digits)"},
                      {popup->InputFieldSignUpPassword.Get(), "Password (8 to 21 characters)"},
                      {popup->InputFieldSignUpPasswordCheck.Get(), "Password again"}});
    }
    {
        SCOPED_TRACE("change password");
        auto* popup = Open<PopupResetPassword>(PopupResetPasswordArgs(false));
        check(popup, {{popup->InputFieldOldPassword.Get(), "Current password"},
                      {popup->InputFieldNewPassword.Get(), "New password"},
                      {popup->InputFieldNewPasswordConfirm.Get(), "New password again"}});
    }
}

// Calls the static rule check directly, so neither an open popup nor a server reply is involved.
// An empty key means the input is accepted.
TEST_F(AccountRecovery, TheLinkRulesTakeASixCharacterPassword) {
    struct Case {
        const char* id;
        const char* password;
        const char* check;
        const char* key;
    };
    // The rows follow the order of the form: the ID, the password, then its repetition. "short"
    // has 5 characters and is refused while "secret" has 6 and passes; the digits make 22 and are
    // refused under the same key as the short one. In both length rows the repetition matches, so
    // only the length can be at fault. "secreT" differs in one capital, which makes the comparison
    // case-sensitive.
    const Case cases[] = {
        {"", "secret", "secret", "popup.login.needaccount"},
        {"abc", "secret", "secret", "popup.login.shortaccount"},
        {"player-01", "secret", "secret", "popup.login.accountenglishnum"},
        {"player01", "", "", "popup.login.needpassword"},
        {"player01", "short", "short", "popup.login.shortpassword"},
        {"player01", "0123456789012345678901", "0123456789012345678901", "popup.login.shortpassword"},
        {"player01", "secret", "", "popup.login.needpasswordcheck"},
        {"player01", "secret", "secreT", "popup.login.notpasswordcheck"},
        {"player01", "secret", "secret", ""},
    };
    for (const Case& c : cases) {
        // The ID alone would not tell the rows apart, as six of the nine use player01.
        SCOPED_TRACE(std::string(c.id) + " " + c.password);
        EXPECT_EQ(PopupLinkToAccount::CheckLinkInput(c.id, c.password, c.check), c.key);
    }
}

// The link signs in again with the stored token, which it leaves as it was, remembers the ID for the
// next login form and ends on the home scene.
TEST_F(AccountRecovery, ALinkSignsInAgainWithTheSameTokenAndEndsAtHome) {
    // The stored token gets a known value first, so that the check at the end can tell it was left
    // alone.
    UserConfigs::SaveUserToken("tok");
    // The requests after the tap follow one another without the test stepping in, so the replies
    // are all registered before it.
    server.On("POST", "/api/user/link/local", apitest::Reply(nlohmann::json::object()));
    nlohmann::json me = {{"user", AccountNode(2, "mina@example.com")},
                         {"userProfile", tests::nodes::UserProfile({{"UserPk", 77}, {"nickname", "nick"}})},
                         {"versionState", 2}};
    server.On("GET", "/api/user/me", apitest::Reply(me));
    server.On("GET", "/api/initialinfo", apitest::CompressedReply(apitest::InitialInfoData()));
    auto* popup = Open<PopupLinkToAccount>(PopupLinkToAccountArgs(false));
    ASSERT_TRUE(popup);
    popup->InputFieldSignUpID->SetText("player01");
    popup->InputFieldSignUpPassword->SetText("secret");
    popup->InputFieldSignUpPasswordCheck->SetText("secret");
    Tap(*popup->ButtonSignUpOK);
    // Checked before any waiting, while the request is still under way: the locked form keeps a
    // second tap from sending the link twice.
    EXPECT_FALSE(popup->ButtonSignUpOK->Interactable());
    EXPECT_FALSE(popup->InputFieldSignUpID->Interactable());
    // Waits for the scene and for the popup's removal together, as either may come first. The
    // popup pointer is not used past this point.
    ASSERT_TRUE(StepUntil([] { return Current<SceneLobby>() != nullptr && !PopupManager::IsPopupOpend<PopupLinkToAccount>(); }))
        << log;
    const auto requests = server.Requests();
    // Further requests may follow the first two, so the count is a lower bound. The order of the
    // first two matters: the link has to be sent before the account is read again.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].Path, "/api/user/link/local");
    EXPECT_EQ(requests[0].FormFields, (tests::TextPairs{{"oAuthType", "local"}, {"id", "player01"}, {"pw", "secret"}}));
    EXPECT_EQ(requests[0].Header("Custom-UserToken"), "tok");
    EXPECT_EQ(requests[0].Header("Custom-Timeout"), "30");
    EXPECT_EQ(requests[1].Path, "/api/user/me");
    EXPECT_EQ(requests[1].Header("Custom-UserToken"), "tok");
    EXPECT_EQ(UserConfigs::GetUserToken(), "tok");
    // The setting holds the ID that was typed, despite its name, and not the e-mail address from
    // the account reply.
    EXPECT_EQ(UserConfigs::AccountEmail.Value(), "player01");
    // Read through the pointer taken in SetUp, so the sign-in has to update that same object; a
    // new user put in its place would leave these flags unchanged.
    EXPECT_TRUE(user->AccountLinked);
    EXPECT_FALSE(user->IsGuest);
}

// Here the refusal appears in the form's own message line, where the find-ID and find-password
// popups raise an alert.
TEST_F(AccountRecovery, ARefusedLinkShowsTheMessageAndUnlocksTheForm) {
    server.On("POST", "/api/user/link/local", Refusal("That ID is taken.", 409));
    auto* popup = Open<PopupLinkToAccount>(PopupLinkToAccountArgs(false));
    ASSERT_TRUE(popup);
    popup->InputFieldSignUpID->SetText("player01");
    popup->InputFieldSignUpPassword->SetText("secret");
    popup->InputFieldSignUpPasswordCheck->SetText("secret");
    Tap(*popup->ButtonSignUpOK);
    // The button becoming usable again marks the end of the request, so the message is read only
    // after it.
    ASSERT_TRUE(StepUntil([&] { return popup->ButtonSignUpOK->Interactable(); }));
    EXPECT_EQ(popup->MessageSignUp->GetText(), "That ID is taken.");
    EXPECT_TRUE(popup->InputFieldSignUpPasswordCheck->Interactable());
    // An ID the server refused must not be remembered for the next login form.
    EXPECT_EQ(UserConfigs::AccountEmail.Value(), "");
    EXPECT_FALSE(popup->Result());
    // The back key closes at once, without the closing clip.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupLinkToAccount>());
}

// The three phases share one popup: local rules that send nothing, a refusal that leaves the token
// alone, and a success that replaces it.
TEST_F(AccountRecovery, ThePasswordChangeRefusesFiveCharactersAndStoresTheNewToken) {
    struct Case {
        const char* oldPassword;
        const char* newPassword;
        const char* confirm;
        const char* key;
    };
    // An empty old password and an empty repetition give the same key, while the link form has a
    // separate one for the repetition. "12345" and "short" both have 5 characters, so the minimum
    // applies to the old password as well as to the new one. In the "12345" row the new pair is
    // valid and matches, which leaves the old password as the only cause.
    const Case cases[] = {
        {"", "secret2", "secret2", "popup.login.needpassword"},
        {"secret", "secret2", "", "popup.login.needpassword"},
        {"12345", "secret2", "secret2", "popup.login.shortpassword"},
        {"secret", "short", "short", "popup.login.shortpassword"},
        {"secret", "secret2", "secret3", "popup.login.notpasswordcheck"},
    };
    auto* popup = Open<PopupResetPassword>(PopupResetPasswordArgs(false));
    ASSERT_TRUE(popup);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldPassword);
        popup->InputFieldOldPassword->SetText(c.oldPassword);
        popup->InputFieldNewPassword->SetText(c.newPassword);
        popup->InputFieldNewPasswordConfirm->SetText(c.confirm);
        Tap(*popup->ButtonReset);
        EXPECT_EQ(popup->MessageResetPassword->GetText(), L::Get(c.key));
    }
    host.Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);

    // This is the token the signed-in user already sends, so a single value stands for "unchanged"
    // in the checks that follow.
    UserConfigs::SaveUserToken("tok");
    server.On("POST", "/api/user/password/reset", Refusal("The current password is wrong.", 401));
    // With 6 characters this passes the local length rule, so the refusal has to come from the
    // server.
    popup->InputFieldOldPassword->SetText("wrong1");
    popup->InputFieldNewPassword->SetText("secret2");
    popup->InputFieldNewPasswordConfirm->SetText("secret2");
    Tap(*popup->ButtonReset);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "The current password is wrong.");
    EXPECT_EQ(UserConfigs::GetUserToken(), "tok");
    DismissAlert();

    server.On("POST", "/api/user/password/reset", apitest::Reply({{"token", "fresh-token"}}));
    // Only the old password is entered again. The new pair is still there from the refused
    // attempt, as the "secret2" in the request below confirms.
    popup->InputFieldOldPassword->SetText("secret");
    Tap(*popup->ButtonReset);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), L::Get("popup.userprofile.apply.success"));
    const auto request = server.LastRequest();
    EXPECT_EQ(request.FormFields, (tests::TextPairs{{"oldPw", "secret"}, {"newPw", "secret2"}}));
    // The change itself is sent with the old token. The one in the reply then has to reach both
    // the stored settings and the user in memory, or the two would disagree.
    EXPECT_EQ(request.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(UserConfigs::GetUserToken(), "fresh-token");
    EXPECT_EQ(user->Token, "fresh-token");
    DismissAlert();
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(AccountRecovery, YesToTheReviewStopsThePromptForGoodNoKeepsIt) {
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // True means the prompt may still be shown, the reverse of what the name suggests. The test
    // needs it to start that way, or the change to false after Yes would prove nothing.
    ASSERT_TRUE(UserConfigs::ClickStoreReview.Value());
    auto* prompt = Open<PopupStoreNotice>(PopupStoreNoticeArgs(""));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->TxtContent->GetText(), L::Get("popup.storeriview.contents"));
    // The title is the nickname SetUp gave the user.
    EXPECT_EQ(prompt->TitleStoreNotice->GetText(), "nick");
    Tap(*prompt->ButtonNo);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupStoreNotice>());
    EXPECT_TRUE(UserConfigs::ClickStoreReview.Value());
    EXPECT_TRUE(opened.empty());

    // No has closed the first prompt, so the pointer is replaced before it is used again.
    prompt = Open<PopupStoreNotice>(PopupStoreNoticeArgs(""));
    ASSERT_TRUE(prompt);
    Tap(*prompt->ButtonYes);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupStoreNotice>());
    EXPECT_FALSE(UserConfigs::ClickStoreReview.Value());
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match only at the very start, which makes this a prefix test; the
    // whole URL is printed if it fails.
    EXPECT_EQ(opened[0].rfind("market://", 0), 0u) << opened[0];
    // The handler holds a reference to the local vector, which is gone once the test returns.
    engine::Application::SetOpenUrlHandler(nullptr);
}

TEST_F(AccountRecovery, TheOutsideLinksOpenTheirPagesAndTheContactPartOfTheHomePage) {
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    Tonvale::HyperLinkHelper::OpenURLX();
    Tonvale::HyperLinkHelper::OpenURLDiscord();
    Tonvale::HyperLinkHelper::OpenURLYoutube();
    Tonvale::HyperLinkHelper::OpenURLHomepage();
    Tonvale::HyperLinkHelper::OpenURLContact();
    // The indices used below, up to 4, rely on this count.
    ASSERT_EQ(opened.size(), 5u);
    // Compares each pair of the first four pages once, 3 + 2 + 1 = 6 comparisons. The contact link
    // is left out because it is built on the home page's address, which the check after the loop
    // covers.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(opened[i], opened[j]);
    EXPECT_EQ(opened[4], opened[3] + "?doNotShowPV=1#ContactUs");
    engine::Application::SetOpenUrlHandler(nullptr);
}

}  // namespace
