/*
 * Posts the show call for one of the two ratings and shares its reply handler with the hide call.
 */
#include "net/profile/ApiAstralRatingShow.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"
#include "net/profile/ProfileReplies.h"

namespace Tonvale::Api {

ApiAstralRatingShow::ApiAstralRatingShow(bool isThumb, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, isThumb ? 1 : 0)), token, TimeoutSeconds, false), IsThumb(isThumb) {}

engine::Task<void> ApiAstralRatingShow::Finished() {
    // The response is passed unchecked, with the rating it concerns.
    ApplyRatingShow(*Response, IsThumb);
    co_return;
}

}  // namespace Tonvale::Api
