/*
 * Posts the hide call for one of the two ratings and leaves the reply to the handler that the show
 * call uses too.
 */
#include "net/profile/ApiAstralRatingHide.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"
#include "net/profile/ProfileReplies.h"

namespace Tonvale::Api {

ApiAstralRatingHide::ApiAstralRatingHide(bool isThumb, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, isThumb ? 1 : 0)), token, TimeoutSeconds, false), IsThumb(isThumb) {}

engine::Task<void> ApiAstralRatingHide::Finished() {
    // IsThumb tells the handler which rating the reply's flag belongs to.
    ApplyRatingShow(*Response, IsThumb);
    co_return;
}

}  // namespace Tonvale::Api
