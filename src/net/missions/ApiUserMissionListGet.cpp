/*
 * Only builds the GET; the missions do not pass through this class.
 */
#include "net/missions/ApiUserMissionListGet.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserMissionListGet::ApiUserMissionListGet(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
