// Signing up, signing in and the account's steps against the stand-in server, through the client's requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/ApiGetInitialInfo.h"
#include "net/User.h"
#include "net/account/ApiGetToken.h"
#include "net/account/ApiLogin.h"
#include "net/account/ApiNicknameSet.h"
#include "net/account/ApiSendEmail.h"
#include "net/account/ApiSignUp.h"
#include "net/account/ApiVerifyEmailCode.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::Api::ApiGetToken;
using Tonvale::Api::ApiLogin;
using Tonvale::Api::ApiSignUp;

TEST_F(StandInServerTest, SignUpThenTheLoginCheckAndTheNicknameAndEmailSteps) {
    const std::string token = SignUp("tester01", "password123");
    ASSERT_FALSE(token.empty());

    auto user = std::make_shared<Tonvale::User>();
    Tonvale::Global::SetUser(user);
    ApiLogin login(token);
    ASSERT_TRUE(Run(login));
    ASSERT_TRUE(login.Response->IsSucceed) << login.Response->Message;
    EXPECT_GT(login.UserID, 0);
    EXPECT_EQ(login.UserState, 0);  // no nickname yet
    EXPECT_EQ(login.VersionState, Tonvale::Api::VersionState::UPDATED);
    EXPECT_TRUE(user->AccountLinked);
    EXPECT_EQ(user->Account, "tester01");
    ASSERT_TRUE(user->Profile());
    EXPECT_EQ(user->Profile()->UserID, login.UserID);

    Tonvale::Api::ApiNicknameSet nickname("Mina", token);
    ASSERT_TRUE(Run(nickname));
    ASSERT_TRUE(nickname.Response->IsSucceed) << nickname.Response->Message;
    EXPECT_EQ(nickname.UserState, 1);

    Tonvale::Api::ApiSendEmail send("mina@example.com", token);
    ASSERT_TRUE(Run(send));
    ASSERT_TRUE(send.Response->IsSucceed) << send.Response->Message;
    EXPECT_GT(send.EmailCodeExpireDate, 0);
    const std::string code = standin::EmailCodeInLog(standIn);
    ASSERT_EQ(code.size(), 6u) << standIn.Log();

    Tonvale::Api::ApiVerifyEmailCode wrong(code == "000000" ? "111111" : "000000", token);
    ASSERT_TRUE(Run(wrong));
    EXPECT_FALSE(wrong.Response->IsSucceed);
    EXPECT_EQ(wrong.Response->Message, "That code is wrong.");

    Tonvale::Api::ApiVerifyEmailCode verify(code, token);
    ASSERT_TRUE(Run(verify));
    ASSERT_TRUE(verify.Response->IsSucceed) << verify.Response->Message;
    EXPECT_EQ(verify.UserState, 2);
    EXPECT_EQ(user->Email, "mina@example.com");

    // The profile carries the nickname from now on.
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.UserProfile);
    EXPECT_EQ(info.UserProfile->Nickname, "Mina");
}

// Refusals travel as a readable envelope: the caller shows the message, the client raises no alert.
TEST_F(StandInServerTest, RefusedSignInsCarryTheMessageTheClientShows) {
    StartGame();
    ASSERT_FALSE(SignUp("tester01", "password123").empty());
    struct Case {
        const char* name;
        bool signUp;
        const char* id;
        const char* password;
        const char* message;
    };
    const Case cases[] = {
        {"wrong password", false, "tester01", "password124", "The ID or the password is wrong."},
        {"unknown ID", false, "nobody99", "password123", "The ID or the password is wrong."},
        {"ID taken", true, "Tester01", "password123", "That ID is taken."},
        {"short ID", true, "abc12", "password123", "An ID has 6 to 15 letters and digits."},
        {"ID with a sign", true, "tester_02", "password123", "An ID has 6 to 15 letters and digits."},
        {"short password", true, "tester02", "pass123", "A password has 8 to 21 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<VodiVoza::WebRequest> request;
        const std::optional<std::string>* token = nullptr;
        if (c.signUp) {
            auto signUp = std::make_unique<ApiSignUp>(c.id, c.password);
            token = &signUp->Token;
            request = std::move(signUp);
        } else {
            auto login = std::make_unique<ApiGetToken>(c.id, c.password);
            token = &login->Token;
            request = std::move(login);
        }
        ASSERT_TRUE(Run(*request));
        EXPECT_TRUE(request->Response->IsNetworkSucceed);
        EXPECT_FALSE(request->Response->IsSucceed);
        EXPECT_EQ(request->Response->Message, c.message);
        EXPECT_FALSE(token->has_value());
        EXPECT_EQ(Tonvale::UI::PopupManager::Count(), 0);
    }
    // The right password still signs in, with a token of its own.
    ApiGetToken login("tester01", "password123");
    ASSERT_TRUE(Run(login));
    EXPECT_TRUE(login.Response->IsSucceed);
    EXPECT_TRUE(login.Token.has_value());
}

// A token the server does not know (an old one, one from before a reset) is the 403 that the client answers
// by restarting at the login scene without the stored token: the player goes on as a guest. Compressed
// replies carry a readable 403 as well.
TEST_F(StandInServerTest, AnUnknownTokenRestartsTheClientAsAGuest) {
    const std::string first = SignUp("tester01", "password123");
    ApiGetToken again("tester01", "password123");
    ASSERT_TRUE(Run(again));
    ASSERT_TRUE(again.Token.has_value());
    ASSERT_NE(*again.Token, first);

    StartGame();
    int switches = 0;
    auto counting = VodiVoza::UI::SceneManager::OnSceneChangedObservable().Subscribe(
        [&](const engine::Ref<VodiVoza::UI::Scene>& scene) { switches += scene ? 1 : 0; });
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "initial info" : "login check");
        Tonvale::UI::PopupManager::CloseAllPopup();
        Tonvale::UserConfigs::SaveUserToken(first);  // the token before the last login: one token per account
        Tonvale::Global::SetUser(std::make_shared<Tonvale::User>());
        const int before = switches;
        std::unique_ptr<VodiVoza::WebRequest> request;
        if (compressed)
            request = std::make_unique<Tonvale::Api::ApiGetInitialInfo>(first);
        else
            request = std::make_unique<ApiLogin>(first);
        EXPECT_FALSE(Run(*request));  // stopped with every task: no callback
        EXPECT_EQ(request->Response->ResponseCode, 403);
        ASSERT_TRUE(host.StepUntil([&] { return switches > before && Current<Tonvale::UI::SceneLogin2>() != nullptr; }, 30));
        host.Step();
        EXPECT_EQ(Tonvale::Global::User(), nullptr);
        EXPECT_EQ(Tonvale::UserConfigs::GetUserToken(), "");
        EXPECT_EQ(AlertOnTop(), "Your session has ended. Please sign in again.");
    }
    ApiLogin current(*again.Token);
    Tonvale::Global::SetUser(std::make_shared<Tonvale::User>());
    ASSERT_TRUE(Run(current));
    EXPECT_TRUE(current.Response->IsSucceed);
}

}  // namespace

namespace {

// Sign-ups and logins from one address are limited (a setting of the server, generous by default): past
// the limit each is refused with 429 and a message, good password or not, and other requests go on.
TEST_F(StandInServerTest, SignInsPastTheAddressLimitAreRefusedWith429) {
    Restart({"--sign-in-limit", "3"});
    const std::string token = SignUp("tester01", "password123");
    ASSERT_FALSE(token.empty());
    ApiGetToken wrong("tester01", "password124");
    ASSERT_TRUE(Run(wrong));
    EXPECT_EQ(wrong.Response->ResponseCode, 401);
    ApiGetToken right("tester01", "password123");
    ASSERT_TRUE(Run(right));
    EXPECT_TRUE(right.Response->IsSucceed);

    ApiGetToken limited("tester01", "password123");
    ApiSignUp signUp("tester02", "password123");
    for (VodiVoza::WebRequest* request : std::initializer_list<VodiVoza::WebRequest*>{&limited, &signUp}) {
        ASSERT_TRUE(Run(*request));
        EXPECT_TRUE(request->Response->IsNetworkSucceed);
        EXPECT_EQ(request->Response->ResponseCode, 429);
        EXPECT_THAT(request->Response->Message, ::testing::MatchesRegex("Too many sign-ins from this address; try again in [0-9]+ seconds\\."));
    }
    EXPECT_FALSE(limited.Token);
    CurrentUserWith(*right.Token);
    ApiLogin signedIn(*right.Token);
    ASSERT_TRUE(Run(signedIn));
    EXPECT_TRUE(signedIn.Response->IsSucceed) << signedIn.Response->Message;
}

}  // namespace
