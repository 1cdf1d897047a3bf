/*
 * Fetches the reset time and the day's play count and writes them straight into the user, as the
 * request has no result fields.
 */
#include "net/course/ApiDarkareaNextResetTimeGet.h"

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkareaNextResetTimeGet::ApiDarkareaNextResetTimeGet(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkareaNextResetTimeGet::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Both values are read before the user is touched, so a bad count cannot leave a new reset
    // time beside an old count.
    const engine::DateTime resetTime = data.Date("nextResetTime");
    const int32_t dayPlayCount = data.Int("dayDarkAreaPlayCount");
    const auto user = Global::User();
    if (!user) co_return;
    user->DarkareAstralBonusResetTime = resetTime;
    if (user->Profile()) user->Profile()->DarkAreaPlayCount = dayPlayCount;
}

}  // namespace Tonvale::Api
