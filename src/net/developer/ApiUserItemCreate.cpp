/*
 * Posts a grant of one item, with the item id in the path and the amount, unchecked here, as a
 * form field.
 */
#include "net/developer/ApiUserItemCreate.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserItemCreate::ApiUserItemCreate(int64_t itemID, int32_t amount, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, itemID)), token, TimeoutSeconds, false) {
    AddField("amount", amount);
}

}  // namespace Tonvale::Api
