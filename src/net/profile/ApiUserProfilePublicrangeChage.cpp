/*
 * Posts the choice of shown rating as a single form field and reads no data from the reply.
 */
#include "net/profile/ApiUserProfilePublicrangeChage.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserProfilePublicrangeChage::ApiUserProfilePublicrangeChage(bool isThumb, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    // The flag travels as a number: true is sent as 1, false as 0.
    AddField("isThumb", isThumb ? 1 : 0);
}

}  // namespace Tonvale::Api
