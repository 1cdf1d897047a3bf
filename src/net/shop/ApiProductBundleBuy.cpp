/*
 * Posts a bundle purchase whose id travels in the path, with no form fields added and no reply
 * data read here.
 */
#include "net/shop/ApiProductBundleBuy.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiProductBundleBuy::ApiProductBundleBuy(int32_t productBundleID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, productBundleID)), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
