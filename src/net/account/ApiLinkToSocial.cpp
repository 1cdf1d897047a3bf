/*
 * Posts a platform's secret to a path that contains the platform's name. The platform is also kept
 * as a member, because Finished needs it to choose which link flag of the current User to set.
 */
#include "net/account/ApiLinkToSocial.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// For GOOGLE the path becomes "/api/user/link/social/google".
ApiLinkToSocial::ApiLinkToSocial(Tonvale::LoginSocialPlatform loginSocialPlatform, const std::string& secret,
                                 const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, LowerCaseName(loginSocialPlatform))), token, TimeoutSeconds, false),
      loginSocialPlatform(loginSocialPlatform) {
    AddFieldText("token", secret);
}

engine::Task<void> ApiLinkToSocial::Finished() {
    if (!Response->IsSucceed) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    // A platform other than these two, such as SUPER, changes nothing in the User.
    if (loginSocialPlatform == LoginSocialPlatform::GOOGLE) user->GoogleLinked = true;
    if (loginSocialPlatform == LoginSocialPlatform::GAMECENTER) user->GameCenterLinked = true;
}

}  // namespace Tonvale::Api
