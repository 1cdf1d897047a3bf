/*
 * Posts the on call, the counterpart of the off call, with the same reply handling.
 */
#include "net/profile/ApiAstralRatingOn.h"

#include "net/account/AccountReplies.h"
#include "net/profile/ProfileReplies.h"

namespace Tonvale::Api {

ApiAstralRatingOn::ApiAstralRatingOn(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAstralRatingOn::Finished() {
    // No success check is made before this call.
    ApplyRatingDeny(*Response);
    co_return;
}

}  // namespace Tonvale::Api
