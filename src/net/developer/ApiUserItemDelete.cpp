/*
 * Posts the removal of one item, named by the id in the path; no form field is added.
 */
#include "net/developer/ApiUserItemDelete.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserItemDelete::ApiUserItemDelete(int64_t itemID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, itemID)), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
