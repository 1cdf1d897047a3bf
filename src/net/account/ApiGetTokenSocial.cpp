/*
 * Posts a platform's name and secret as form fields, then keeps a successful reply's token in
 * Token without touching the User.
 */
#include "net/account/ApiGetTokenSocial.h"

#include "net/User.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetTokenSocial::ApiGetTokenSocial(LoginSocialPlatform loginSocialPlatform, const std::string& secret)
    : WebRequestPost(ApiUrl(URL), std::nullopt, TimeoutSeconds, false) {
    // GOOGLE goes out as "google", in a field here and not in the path as ApiLinkToSocial sends
    // it.
    AddFieldText("oAuthType", std::string(LowerCaseName(loginSocialPlatform)));
    AddFieldText("token", secret);
}

engine::Task<void> ApiGetTokenSocial::Finished() {
    Token = ReadToken(*Response);
    co_return;
}

}  // namespace Tonvale::Api
