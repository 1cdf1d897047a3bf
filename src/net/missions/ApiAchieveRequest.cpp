/*
 * Posts to a path chosen by the derived request and hands the achievements listed in a successful
 * reply to the user object.
 */
#include "net/missions/ApiAchieveRequest.h"

#include <vector>

#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiAchieveRequest::ApiAchieveRequest(std::string_view url, const std::string& token)
    : WebRequestPost(ApiUrl(url), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAchieveRequest::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Only a missing key stops here; an empty list is still passed on to GetAchievement.
    if (!data.Has("achievedList")) co_return;
    std::vector<Models::Achievement> achieved = data.Records<Models::Achievement>("achievedList");
    const auto user = Global::User();
    // The request does not finish until GetAchievement has; with no user the list is dropped.
    if (user) co_await user->GetAchievement(std::move(achieved));
}

}  // namespace Tonvale::Api
