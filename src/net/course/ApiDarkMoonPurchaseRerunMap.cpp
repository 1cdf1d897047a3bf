/*
 * Sends the chart's id as the single form field "mapPk" and keeps no result of its own.
 */
#include "net/course/ApiDarkMoonPurchaseRerunMap.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkMoonPurchaseRerunMap::ApiDarkMoonPurchaseRerunMap(int64_t mapID, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("mapPk", mapID);
}

}  // namespace Tonvale::Api
