/*
 * Holds what the account requests share: building their URLs, reading a token or an account out of
 * a finished reply, and writing the result to a User or to the stored settings. A request's finish
 * handler checks the response before it reads the data, because a failed one may carry none.
 * UserReply works in two steps, Read and then ApplyLinks, so the record is complete before a User
 * changes.
 */
#include "net/account/AccountReplies.h"

#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "models/json/JsonReader.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

std::string_view LowerCaseName(LoginSocialPlatform loginSocialPlatform) {
    switch (loginSocialPlatform) {
        case LoginSocialPlatform::SUPER: return "super";
        case LoginSocialPlatform::GOOGLE: return "google";
        case LoginSocialPlatform::GAMECENTER: return "gamecenter";
        case LoginSocialPlatform::LOCAL: return "local";
        case LoginSocialPlatform::NONE: return "none";
    }
    // Reached by a value outside the enumerators, such as one cast from a number.
    return "none";
}

std::string ApiUrl(std::string_view path) { return ServerHosts::ApiBaseUrl() + std::string(path); }

std::optional<std::string> ReadToken(const VodiVoza::WebResponse& response) {
    if (!response.IsSucceed) return std::nullopt;
    return response.Data().Text("token");
}

bool CheckSucceeded(VodiVoza::WebResponse& response) {
    if (response.IsSucceed) return true;
    const bool successStatus = response.ResponseCode == 200 || response.ResponseCode == 201;
    // An API reply of status 200 with a cut body has IsSucceed false and an empty BodyText, so its
    // Message is replaced; a 403 whose envelope read keeps the server's words.
    if (response.IsNetworkSucceed && successStatus && response.BodyText().empty())
        response.Message = L::Get("scene.message.networkerror");
    return false;
}

UserReply UserReply::Read(const Models::JsonReader& data, bool withEmail) {
    const Models::JsonReader user = data.RequiredChild("user");
    if (!user.IsObject()) Models::JsonReader::Fail("user", "is not an object");
    return Models::JsonReader::Scoped("user", [&] {
        UserReply reply;
        reply.UserID = user.Long("pk");
        reply.Permission = user.Byte("permission");
        reply.UserState = user.Int("state");
        reply.AccountLinked = user.Bool("isLocal");
        reply.GoogleLinked = user.Bool("isGoogle");
        reply.GameCenterLinked = user.Bool("isGamecenter");
        if (withEmail) reply.Email = user.Text("email");
        if (reply.AccountLinked) reply.UserAccount = user.Text("id");
        return reply;
    });
}

void UserReply::ApplyLinks(User& user) const {
    user.AccountLinked = AccountLinked;
    user.GoogleLinked = GoogleLinked;
    user.GameCenterLinked = GameCenterLinked;
    if (AccountLinked) user.Account = UserAccount;
}

// Both values are taken from `user`, so a new token must be assigned to it before this call.
void SaveUserTokenAndId(const User& user) {
    UserConfigs::SaveUserToken(user.Token);
    UserConfigs::UserPIDString.SetValue(std::to_string(user.ID));
}

}  // namespace Tonvale::Api
