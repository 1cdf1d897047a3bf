#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VodiVoza {
class WebResponse;
}

namespace Tonvale {

class User;
enum class LoginSocialPlatform : int32_t;

namespace Models {
class JsonReader;
}

namespace Api {

// The platform's name as paths and form fields carry it: "super", "google", "gamecenter", "local", "none".
std::string_view LowerCaseName(LoginSocialPlatform loginSocialPlatform);

// The full URL of a path of the REST API.
std::string ApiUrl(std::string_view path);

// The reply's data "token" when the reply succeeded; none otherwise. A successful reply without a
// token text fails its read.
std::optional<std::string> ReadToken(const VodiVoza::WebResponse& response);

// True for a successful reply. Otherwise false; and a reply with a success status whose envelope did
// not read then carries the network-error text, as a reply whose records did not read does, for its
// caller to show.
bool CheckSucceeded(VodiVoza::WebResponse& response);

// The account as the nickname and e-mail replies carry it in data "user".
struct UserReply {
    int64_t UserID = 0;
    uint8_t Permission = 0;
    int32_t UserState = 0;
    bool AccountLinked = false;
    bool GoogleLinked = false;
    bool GameCenterLinked = false;
    // Read only when asked for.
    std::string Email;
    // Read only for an account with its own id and password.
    std::string UserAccount;

    // Every member is read before anything is written, so a reply that does not read changes nothing.
    static UserReply Read(const Models::JsonReader& data, bool withEmail);

    // The link flags into `user`, and the id of an id-and-password account; another keeps its id.
    void ApplyLinks(User& user) const;
    // The account's id, permission, state and id text into the request's result properties.
    template <class Request>
    void TakeAccountResults(Request& request) const {
        request.UserID = UserID;
        request.Permission = Permission;
        request.UserState = UserState;
        request.UserAccount = UserAccount;
    }
};

// Stores the user's token for the next start, with the account id beside it.
void SaveUserTokenAndId(const User& user);

}  // namespace Api
}  // namespace Tonvale
