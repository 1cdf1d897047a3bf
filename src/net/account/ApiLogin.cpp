/*
 * Sends the token with a GET and turns the reply into the state of the current User. Finished
 * checks the response, has ReadLoginReply collect every part into a LoginReply, and only then
 * writes the request's results and the User. Reading and writing must stay apart, or a reply that
 * fails halfway would leave the User with old and new values mixed. Without a current User the
 * request's own results are still filled in.
 */
#include "net/account/ApiLogin.h"

#include <memory>

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

// Everything the login reply carries, read before any of it is written.
struct LoginReply {
    UserReply Account;
    // Valid while the response lives.
    JsonReader UserNode;
    std::shared_ptr<Models::UserProfile> Profile;
    // None when the e-mail was not read, so that Finished leaves the User's present one alone.
    std::optional<std::string> Email;
    int32_t VersionState = 0;
    int32_t NeedPostBattlePassRecive = 0;
};

// Reads "user" itself instead of through UserReply::Read, which asks for "isLocal" without first
// checking that the key is there.
LoginReply ReadLoginReply(const JsonReader& data) {
    LoginReply reply;
    const JsonReader user = data.RequiredChild("user");
    if (!user.IsObject()) JsonReader::Fail("user", "is not an object");
    JsonReader::Scoped("user", [&] {
        UserReply& account = reply.Account;
        account.UserID = user.Long("pk");
        account.Permission = user.Byte("permission");
        account.UserState = user.Int("state");
        // Without the key the account has no id and password of its own.
        account.AccountLinked = user.Contains("isLocal") && user.Bool("isLocal");
        if (account.AccountLinked) account.UserAccount = user.Text("id");
        account.GoogleLinked = user.Bool("isGoogle");
        account.GameCenterLinked = user.Bool("isGamecenter");
        // With "isLocal" true and state 2 the e-mail is read; with state 1, or without "isLocal",
        // the key is not looked at.
        if (account.AccountLinked && account.UserState > 1) reply.Email = user.Text("email");
    });
    reply.UserNode = user;
    if (!data.HasObject("userProfile")) JsonReader::Fail("userProfile", "is not an object");
    reply.Profile = std::make_shared<Models::UserProfile>(data.Record<Models::UserProfile>("userProfile"));
    reply.VersionState = data.Int("versionState");
    reply.NeedPostBattlePassRecive = data.Int("notReceiveRewardBattlePassPk", 0);
    return reply;
}

}  // namespace

ApiLogin::ApiLogin(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiLogin::Finished() {
    if (!CheckSucceeded(*Response)) co_return;
    const LoginReply reply = ReadLoginReply(Response->Data());
    reply.Account.TakeAccountResults(*this);
    if (const auto user = Global::User()) {
        user->UserState = reply.Account.UserState;
        reply.Account.ApplyLinks(*user);
        // The node points into the parsed reply, so this must run while Response is still held.
        user->SetSocialId(reply.UserNode);
        user->SetProfile(reply.Profile);
        if (reply.Email) user->Email = *reply.Email;
    }
    VersionState = static_cast<Api::VersionState>(reply.VersionState);
    NeedPostBattlePassRecive = reply.NeedPostBattlePassRecive;
}

}  // namespace Tonvale::Api
