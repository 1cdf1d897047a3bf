#include "net/story/ApiZovePartComplete.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiZovePartComplete::ApiZovePartComplete(int64_t zovePartID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, zovePartID)), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
