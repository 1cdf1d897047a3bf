/*
 * Puts the platform's name into the URL and, on success, clears that platform's linked flag on the
 * current User. The token is read first, then the User is changed, and SaveUserTokenAndId runs
 * last so that it sees the final token.
 */
#include "net/account/ApiUnlink.h"

#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUnlink::ApiUnlink(Tonvale::LoginSocialPlatform loginSocialPlatform, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, LowerCaseName(loginSocialPlatform))), token, TimeoutSeconds, false),
      loginSocialPlatform(loginSocialPlatform) {
    // Each platform name other than "IPhonePlayer" is sent as "google".
    AddFieldText("currentOS", engine::Application::Platform() == "IPhonePlayer" ? "gamecenter" : "google");
}

engine::Task<void> ApiUnlink::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data(Response->Data());
    // Read before anything changes, so a token that does not read leaves the account as it was.
    const std::optional<std::string> newToken = data.Has("token") ? std::optional<std::string>(data.Text("token")) : std::nullopt;
    const auto user = Global::User();
    if (!user) co_return;
    if (loginSocialPlatform == LoginSocialPlatform::GOOGLE) user->GoogleLinked = false;
    if (loginSocialPlatform == LoginSocialPlatform::GAMECENTER) user->GameCenterLinked = false;
    if (loginSocialPlatform == LoginSocialPlatform::LOCAL) user->AccountLinked = false;
    // Without a new token the User keeps the current one, and that one is saved again.
    if (newToken) user->Token = *newToken;
    SaveUserTokenAndId(*user);
}

}  // namespace Tonvale::Api
