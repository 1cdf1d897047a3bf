/*
 * Runs the account requests against a scripted server and checks both sides of the exchange: what
 * a request sends, and what its reply writes into the request object, the signed-in user and the
 * stored settings. A test scripts a reply with server.On for a method and path, builds the
 * request, passes it to Run and then asserts. Run returns true for refused and unreadable replies
 * as well, so the outcome has to be read from Response->IsSucceed and from the fields. Tests that
 * loop over cases sign in and set the old values again at the start of a pass, because a reply
 * changes them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "net/account/AccountReplies.h"
#include "net/account/ApiDeleteUser.h"
#include "net/account/ApiFindAccountFromEmail.h"
#include "net/account/ApiGetToken.h"
#include "net/account/ApiGetTokenSocial.h"
#include "net/account/ApiLinkToAccount.h"
#include "net/account/ApiLinkToSocial.h"
#include "net/account/ApiLogin.h"
#include "net/account/ApiNicknameSet.h"
#include "net/account/ApiRequestResetPassword.h"
#include "net/account/ApiResetPassword.h"
#include "net/account/ApiSendEmail.h"
#include "net/account/ApiSignUp.h"
#include "net/account/ApiUnlink.h"
#include "net/account/ApiVerifyEmailCode.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using apitest::RequestShape;
using Tonvale::LoginSocialPlatform;
using Tonvale::UserConfigs;
using namespace Tonvale::Api;

using apitest::Make;

class AccountRequests : public apitest::ApiTest {};

// A row holds a label, the request, its method, path, body fields, token (nullopt for none) and
// timeout. The timeout does not follow from the token: the password reset request keeps 10 with or
// without one, while finding an account has no token and still gets 30. The nickname mixes Korean
// letters, a space and an ampersand, so a value damaged by encoding would show up.
TEST_F(AccountRequests, PathsMethodsFieldsTokensAndTimeouts) {
    ExpectShapes({
        {"token", Make<ApiGetToken>(std::string("me"), std::string("pw")), "POST", "/api/auth/login",
         {{"oAuthType", "local"}, {"id", "me"}, {"pw", "pw"}}, std::nullopt, 10},
        {"sign-up", Make<ApiSignUp>(std::string("me"), std::string("pw")), "POST", "/api/auth/signup", {{"id", "me"}, {"pw", "pw"}},
         std::nullopt, 10},
        {"social token", Make<ApiGetTokenSocial>(LoginSocialPlatform::GOOGLE, std::string("secret")), "POST",
         "/api/auth/social/login/", {{"oAuthType", "google"}, {"token", "secret"}}, std::nullopt, 10},
        {"login", Make<ApiLogin>(std::string("tok")), "GET", "/api/user/me", {}, "tok", 30},
        {"link account", Make<ApiLinkToAccount>(std::string("me"), std::string("pw"), std::string("tok")), "POST",
         "/api/user/link/local", {{"oAuthType", "local"}, {"id", "me"}, {"pw", "pw"}}, "tok", 30},
        {"link google", Make<ApiLinkToSocial>(LoginSocialPlatform::GOOGLE, std::string("secret"), std::string("tok")), "POST",
         "/api/user/link/social/google", {{"token", "secret"}}, "tok", 30},
        {"link game center", Make<ApiLinkToSocial>(LoginSocialPlatform::GAMECENTER, std::string("secret"), std::string("tok")),
         "POST", "/api/user/link/social/gamecenter", {{"token", "secret"}}, "tok", 30},
        {"unlink", Make<ApiUnlink>(LoginSocialPlatform::LOCAL, std::string("tok")), "POST", "/api/user/unlink/local",
         {{"currentOS", "google"}}, "tok", 30},
        {"nickname", Make<ApiNicknameSet>(std::string("가 b&c"), std::string("tok")), "POST", "/api/user/profile/update/nickname",
         {{"nickname", "가 b&c"}}, "tok", 30},
        {"send e-mail", Make<ApiSendEmail>(std::string("a@b.c"), std::string("tok")), "POST", "/api/user/email/send/code",
         {{"email", "a@b.c"}}, "tok", 30},
        {"verify e-mail", Make<ApiVerifyEmailCode>(std::string("123456"), std::string("tok")), "POST",
         "/api/user/email/verify/code", {{"emailCode", "123456"}}, "tok", 30},
        {"password reset request", Make<ApiRequestResetPassword>(std::string("me"), std::string("a@b.c"), std::optional<std::string>()),
         "POST", "/api/auth/request/password/reset", {{"id", "me"}, {"email", "a@b.c"}}, std::nullopt, 10},
        {"password reset request with a token",
         Make<ApiRequestResetPassword>(std::string("me"), std::string("a@b.c"), std::optional<std::string>("tok")), "POST",
         "/api/auth/request/password/reset", {{"id", "me"}, {"email", "a@b.c"}}, "tok", 10},
        {"password reset", Make<ApiResetPassword>(std::string("old"), std::string("new"), std::string("tok")), "POST",
         "/api/user/password/reset", {{"oldPw", "old"}, {"newPw", "new"}}, "tok", 30},
        {"find account", Make<ApiFindAccountFromEmail>(std::string("a@b.c")), "POST", "/api/auth/request/account",
         {{"email", "a@b.c"}}, std::nullopt, 30},
        {"delete", Make<ApiDeleteUser>(std::string("tok")), "POST", "/api/user/delete", {}, "tok", 30},
    });
}

// An unlink carries two platforms: the path names the account to unlink, and currentOS names the
// device. Both cases cross them, so mixing them up fails: an iPhone unlinking google sends
// gamecenter, and an Android device unlinking gamecenter sends google.
TEST_F(AccountRequests, UnlinkNamesTheDevicesOwnPlatform) {
    // The override is set before the request is built, so it counts whether the platform is read
    // on construction or on sending.
    engine::Application::SetPlatformOverride("IPhonePlayer");
    ExpectShapes({{"unlink on an iPhone", Make<ApiUnlink>(LoginSocialPlatform::GOOGLE, std::string("tok")), "POST",
                   "/api/user/unlink/google", {{"currentOS", "gamecenter"}}, "tok", 30}});
    engine::Application::SetPlatformOverride("Android");
    ExpectShapes({{"unlink on Android", Make<ApiUnlink>(LoginSocialPlatform::GAMECENTER, std::string("tok")), "POST",
                   "/api/user/unlink/gamecenter", {{"currentOS", "google"}}, "tok", 30}});
}

// Three requests that yield a token go through the three possible outcomes: a token on success, a
// refusal, and a success whose token is missing. Token is optional, so a caller has to test that
// it is there before using it.
TEST_F(AccountRequests, TokenRepliesGiveTheTokenOnlyOnSuccess) {
    server.On("POST", "/api/auth/login", Reply({{"token", "new-token"}}));
    ApiGetToken signIn("me", "pw");
    ASSERT_TRUE(Run(signIn));
    EXPECT_EQ(signIn.Token, "new-token");

    // The refused reply carries a token all the same. The status 400 has to win over the token's
    // presence, and the message stays the server's own text.
    server.On("POST", "/api/auth/signup", Reply({{"token", "new-token"}}, 400));
    ApiSignUp refused("me", "pw");
    ASSERT_TRUE(Run(refused));
    EXPECT_FALSE(refused.Token);
    EXPECT_EQ(refused.Response->Message, "server text");

    // A success without a token is no success.
    server.On("POST", "/api/auth/social/login/", Reply({{"other", 1}}));
    ApiGetTokenSocial social(LoginSocialPlatform::GOOGLE, "secret");
    ASSERT_TRUE(Run(social));
    EXPECT_FALSE(social.Token);
    // The status reports success here, so it is the missing token that turns the response into a
    // failure. Its message becomes the general network error, unlike the refusal above, which
    // keeps the server's text.
    EXPECT_FALSE(social.Response->IsSucceed);
    EXPECT_EQ(social.Response->Message, NetworkError());
}

// Builds a complete login reply and lays a case's changes over it: user goes over the account
// node, data over the reply's top level. A given member replaces the default of the same name and
// the rest stay, so LoginData({{"permission", "admin"}}) swaps the number 2 for a text and nothing
// else. There is no default for "isLocal", so a case that wants an id-and-password account has to
// add it.
nlohmann::json LoginData(const nlohmann::json& user, const nlohmann::json& data = nlohmann::json::object()) {
    nlohmann::json node = {{"pk", 5}, {"permission", 2}, {"state", 2}, {"isGoogle", false}, {"isGamecenter", true},
                           {"googleSocialId", nullptr}, {"gamecenterSocialId", "gc-1"}, {"id", "account-id"},
                           {"email", "new@mail"}};
    // A bare {} arrives here as a null value, not as an empty object, and update throws on
    // anything but an object. The same holds for data below.
    if (user.is_object()) node.update(user);
    nlohmann::json reply = {{"user", node},
                            {"userProfile", tests::nodes::UserProfile({{"UserPk", 5}, {"nickname", "Lumi"}})},
                            {"versionState", 2}};
    if (data.is_object()) reply.update(data);
    return reply;
}

// The user starts a pass with a set link flag and with an account and e-mail unlike the reply's,
// so a field left alone can be told from one written. In the "state 1" case, for example, the
// account turns into "account-id" while the e-mail stays "old@mail".
TEST_F(AccountRequests, LoginReplyWritesTheAccountIntoTheCurrentUser) {
    // The members user and data are the input for LoginData. Those after them are the values
    // expected once the login is done, where account and email belong to the signed-in user, not
    // to the request.
    struct Case {
        const char* name;
        nlohmann::json user;
        nlohmann::json data;
        bool accountLinked;
        const char* account;
        const char* email;
        int32_t needPostBattlePassRecive;
    };
    const Case cases[] = {
        // Without "isLocal" the account has no id of its own: the link flag clears, the account stays.
        {"no isLocal", {}, {}, false, "old-account", "old@mail", 0},
        {"isLocal false", {{"isLocal", false}}, {}, false, "old-account", "old@mail", 0},
        // An id-and-password account gets its e-mail only once it is verified (state 2 and above).
        {"state 1", {{"isLocal", true}, {"state", 1}}, {}, true, "account-id", "old@mail", 0},
        {"state 2", {{"isLocal", true}, {"state", 2}}, {}, true, "account-id", "new@mail", 0},
        {"pending battle pass", {{"isLocal", true}}, {{"notReceiveRewardBattlePassPk", 7}}, true, "account-id", "new@mail", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = SignedInUser();
        user->AccountLinked = true;
        user->Account = "old-account";
        user->Email = "old@mail";
        int published = 0;
        // Subscribing delivers the current profile at once, so the count is already 1 before the
        // request runs. The 2 expected below therefore means that the reply publishes its profile
        // exactly once.
        auto counting = user->UserProfileChangedAsObservable().Subscribe([&](const auto&) { ++published; });
        server.On("GET", "/api/user/me", Reply(LoginData(c.user, c.data)));
        ApiLogin login("tok");
        ASSERT_TRUE(Run(login));
        ASSERT_TRUE(login.Response->IsSucceed);
        // The reply's "pk" of 5 ends up in the request, while the signed-in user still has id 77
        // at the end of the pass.
        EXPECT_EQ(login.UserID, 5);
        EXPECT_EQ(login.Permission, 2);
        EXPECT_EQ(login.VersionState, VersionState::UPDATED);
        EXPECT_EQ(login.NeedPostBattlePassRecive, c.needPostBattlePassRecive);
        // The request and the user differ for an account that is not local: the request reports no
        // account name, while the user keeps the old one.
        EXPECT_EQ(login.UserAccount, c.accountLinked ? "account-id" : "");
        EXPECT_EQ(user->UserState, login.UserState);
        EXPECT_EQ(user->AccountLinked, c.accountLinked);
        EXPECT_EQ(user->Account, c.account);
        EXPECT_EQ(user->Email, c.email);
        EXPECT_FALSE(user->GoogleLinked);
        EXPECT_TRUE(user->GameCenterLinked);
        // The reply holds a null "googleSocialId", which reads as an empty text and does not fail
        // the login.
        EXPECT_EQ(user->GoogleSocialId, "");
        EXPECT_EQ(user->GameCenterSocialId, "gc-1");
        EXPECT_EQ(user->Profile()->Nickname, "Lumi");
        EXPECT_EQ(published, 2);  // the current profile on subscribing, then the reply's
        EXPECT_EQ(user->ID, 77);  // the sign-in copies the id itself
    }
}

// A login reply that does not read is a failed login, not a forced update: the sign-in falls back to a guest.
TEST_F(AccountRequests, AnUnreadableLoginReplyIsAFailedLogin) {
    StartGame();  // the popup stack shows the alert of an unreadable envelope
    // These three replies start out complete and then lose or spoil a single member, so the
    // failure can come from nothing else.
    nlohmann::json noVersion = LoginData({{"isLocal", true}});
    noVersion.erase("versionState");
    nlohmann::json textPermission = LoginData({{"permission", "admin"}});
    nlohmann::json noProfile = LoginData({});
    noProfile.erase("userProfile");
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
        const char* failure;  // where and why the reply's read failed, or none for an unreadable envelope
    };
    // The failure text gives the member's path, as in "user.permission" for a nested one. The "no
    // user" reply lacks the profile too, yet the failure expected is the one for the user. A null
    // battle pass fails the login, whereas an absent one is accepted and reads as 0 in the test
    // above.
    const Case cases[] = {
        {"no versionState", Reply(noVersion), R"("versionState": is missing)"},
        {"permission as text", Reply(textPermission), R"("user.permission")"},
        {"no profile", Reply(noProfile), R"("userProfile": is not an object)"},
        {"no user", Reply({{"versionState", 2}}), R"("user": is missing)"},
        {"battle pass as null", Reply(LoginData({}, {{"notReceiveRewardBattlePassPk", nullptr}})),
         R"("notReceiveRewardBattlePassPk")"},
        {"not an envelope", tests::ScriptedReply{200, "<html>maintenance</html>", "text/html"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a failure logged by an earlier case could satisfy the check for this one.
        log.clear();
        auto user = SignedInUser();
        const auto profile = user->Profile();
        // Several of these replies have no "isLocal", which would clear the flag in a successful
        // login. Finding it still set shows that a failed read does not write part of its reply.
        user->AccountLinked = true;
        server.On("GET", "/api/user/me", c.reply);
        ApiLogin login("tok");
        ASSERT_TRUE(Run(login));
        EXPECT_FALSE(login.Response->IsSucceed);
        EXPECT_EQ(login.Response->Message, NetworkError());
        if (c.failure != nullptr) {
            EXPECT_TRUE(LoggedReadFailure(c.failure)) << log;
        }
        EXPECT_EQ(user->Profile(), profile);  // nothing of the reply was written
        EXPECT_TRUE(user->AccountLinked);
        // The spoiled replies built from LoginData still carry state 2 and pk 5, so the zeros here
        // and below show that values which could be read are dropped along with the broken one.
        EXPECT_EQ(user->UserState, 0);
        EXPECT_EQ(login.UserID, 0);
    }
}

// The link replies carry null data, so the flag to set comes from the request's own platform and
// the reply's success. One user serves the whole test, and the flags are checked as they build up.
TEST_F(AccountRequests, LinkRepliesSetOnlyTheirOwnFlag) {
    auto user = SignedInUser();
    server.On("POST", "/api/user/link/social/google", Reply(nullptr));
    ApiLinkToSocial google(LoginSocialPlatform::GOOGLE, "secret", "tok");
    ASSERT_TRUE(Run(google));
    EXPECT_TRUE(user->GoogleLinked);
    EXPECT_FALSE(user->GameCenterLinked);
    EXPECT_FALSE(user->AccountLinked);

    // SUPER has no flag among those checked. This case catches code that would treat any platform
    // other than google as game center.
    server.On("POST", "/api/user/link/social/super", Reply(nullptr));
    ApiLinkToSocial other(LoginSocialPlatform::SUPER, "secret", "tok");
    ASSERT_TRUE(Run(other));
    EXPECT_FALSE(user->GameCenterLinked);
    EXPECT_FALSE(user->AccountLinked);

    // The refusal comes first, while the flag is still false. After a successful link it could no
    // longer show that a 409 leaves the flag alone. The second script for the same path then takes
    // the place of the first.
    server.On("POST", "/api/user/link/local", Reply(nullptr, 409));
    ApiLinkToAccount refused("me", "pw", "tok");
    ASSERT_TRUE(Run(refused));
    EXPECT_FALSE(user->AccountLinked);
    server.On("POST", "/api/user/link/local", Reply(nullptr));
    ApiLinkToAccount linked("me", "pw", "tok");
    ASSERT_TRUE(Run(linked));
    EXPECT_TRUE(user->AccountLinked);
}

// All three flags start out true, so the single false in a row shows which one the unlink cleared.
// The token in a row is the one expected both in the user and in the stored settings.
TEST_F(AccountRequests, UnlinkClearsItsFlagAndStoresTheToken) {
    struct Case {
        const char* name;
        LoginSocialPlatform platform;
        nlohmann::json data;
        const char* token;
        bool accountLinked;
        bool googleLinked;
        bool gameCenterLinked;
    };
    // A reply can bring no token in three ways: an empty object, a null member, or null data. In
    // all of them the current "tok" stays in use and the unlink still succeeds.
    const Case cases[] = {
        {"local without a token", LoginSocialPlatform::LOCAL, nlohmann::json::object(), "tok", false, true, true},
        {"local with a null token", LoginSocialPlatform::LOCAL, {{"token", nullptr}}, "tok", false, true, true},
        {"google with a new token", LoginSocialPlatform::GOOGLE, {{"token", "fresh"}}, "fresh", true, false, true},
        {"game center", LoginSocialPlatform::GAMECENTER, nullptr, "tok", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored token is removed first, so the one found after the request was written during
        // this pass. That includes the rows whose reply brings no token: "tok" is stored again.
        UserConfigs::RemoveUserToken();
        UserConfigs::UserPIDString.SetValue(nullptr);
        auto user = SignedInUser();
        user->AccountLinked = user->GoogleLinked = user->GameCenterLinked = true;
        // The path takes the platform's name in lower case, so GAMECENTER is scripted as
        // /api/user/unlink/gamecenter.
        server.On("POST", engine::Format("/api/user/unlink/{0}", LowerCaseName(c.platform)), Reply(c.data));
        ApiUnlink unlink(c.platform, "tok");
        ASSERT_TRUE(Run(unlink));
        EXPECT_EQ(unlink.loginSocialPlatform, c.platform);
        EXPECT_EQ(user->Token, c.token);
        EXPECT_EQ(UserConfigs::GetUserToken(), c.token);
        EXPECT_EQ(UserConfigs::UserPIDString.Value(), "77");
        EXPECT_EQ(user->AccountLinked, c.accountLinked);
        EXPECT_EQ(user->GoogleLinked, c.googleLinked);
        EXPECT_EQ(user->GameCenterLinked, c.gameCenterLinked);
    }
    // A refused unlink changes nothing.
    UserConfigs::RemoveUserToken();
    auto user = SignedInUser();
    user->AccountLinked = true;
    // The refused reply offers a fresh token, so the checks below also show that a token from a
    // refusal is not stored.
    server.On("POST", "/api/user/unlink/local", Reply({{"token", "fresh"}}, 400));
    ApiUnlink refused(LoginSocialPlatform::LOCAL, "tok");
    ASSERT_TRUE(Run(refused));
    EXPECT_TRUE(user->AccountLinked);
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
}

// The nickname and verification replies share one account node but write different parts of it.
// Both set the link flags, while the state and the e-mail change with the verification alone.
// Sending a code just returns its expiry date.
TEST_F(AccountRequests, NicknameAndEmailRepliesUpdateTheAccount) {
    const nlohmann::json account = {{"pk", 5}, {"permission", 2}, {"state", 2}, {"isLocal", true}, {"isGoogle", true},
                                    {"isGamecenter", false}, {"id", "account-id"}, {"email", "new@mail"}};
    auto user = SignedInUser();
    user->Email = "old@mail";
    server.On("POST", "/api/user/profile/update/nickname", Reply({{"user", account}}));
    ApiNicknameSet nickname("Lumi", "tok");
    ASSERT_TRUE(Run(nickname));
    EXPECT_EQ(nickname.UserID, 5);
    EXPECT_EQ(nickname.UserState, 2);
    EXPECT_EQ(nickname.UserAccount, "account-id");
    EXPECT_EQ(user->UserState, 0);  // the nickname reply leaves the state to the sign-in
    EXPECT_EQ(user->Email, "old@mail");
    EXPECT_TRUE(user->AccountLinked);
    EXPECT_TRUE(user->GoogleLinked);
    EXPECT_EQ(user->Account, "account-id");

    // A copy of the account that is no longer local, with the id still in it. It shows that
    // "isLocal", not the presence of an id, decides whether the id is taken.
    nlohmann::json social = account;
    social["isLocal"] = false;
    // The nickname reply has already written "account-id", the same id this reply carries. A
    // different value is needed here, or an unwanted write would go unnoticed.
    user->Account = "kept";
    server.On("POST", "/api/user/email/verify/code", Reply({{"user", social}}));
    ApiVerifyEmailCode verify("123456", "tok");
    ASSERT_TRUE(Run(verify));
    EXPECT_EQ(user->UserState, 2);
    // Verification takes the e-mail even for an account that is not local. The login reply
    // differs: with "isLocal" false it leaves the old e-mail in place.
    EXPECT_EQ(user->Email, "new@mail");
    EXPECT_FALSE(user->AccountLinked);
    EXPECT_EQ(user->Account, "kept");  // only an id-and-password account takes the id
    EXPECT_EQ(verify.UserAccount, "");

    server.On("POST", "/api/user/email/send/code", Reply({{"emailCodeExpireDate", 1700000000123}}));
    ApiSendEmail send("a@b.c", "tok");
    ASSERT_TRUE(Run(send));
    // The value is far above 4294967295, so a 32-bit field would cut it.
    EXPECT_EQ(send.EmailCodeExpireDate, 1700000000123);
}

// One token from the reply has to reach both the user and the stored settings, together with the
// user's id as text. If one of them kept "tok", the running game and the next start would use
// different tokens.
TEST_F(AccountRequests, APasswordResetStoresTheNewToken) {
    auto user = SignedInUser();
    server.On("POST", "/api/user/password/reset", Reply({{"token", "after-reset"}}));
    ApiResetPassword reset("old", "new", "tok");
    ASSERT_TRUE(Run(reset));
    EXPECT_EQ(user->Token, "after-reset");
    EXPECT_EQ(UserConfigs::GetUserToken(), "after-reset");
    EXPECT_EQ(UserConfigs::UserPIDString.Value(), "77");
}

}  // namespace
