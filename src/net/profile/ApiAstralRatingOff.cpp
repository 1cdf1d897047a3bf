/*
 * Posts the off call; the reply goes to the same handler as that of the on call.
 */
#include "net/profile/ApiAstralRatingOff.h"

#include "net/account/AccountReplies.h"
#include "net/profile/ProfileReplies.h"

namespace Tonvale::Api {

ApiAstralRatingOff::ApiAstralRatingOff(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAstralRatingOff::Finished() {
    // The response is passed on without a success check here.
    ApplyRatingDeny(*Response);
    co_return;
}

}  // namespace Tonvale::Api
