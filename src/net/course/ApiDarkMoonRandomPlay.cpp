/*
 * Builds the post from its address and token alone, with no field added.
 */
#include "net/course/ApiDarkMoonRandomPlay.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkMoonRandomPlay::ApiDarkMoonRandomPlay(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
