/*
 * Claims one achievement step of a dark moon and, on success, marks it in the user's local
 * progress. The step and finger mode are kept from construction because the reply is not read for
 * them.
 */
#include "net/course/ApiDarkMoonReceiveAchievReward.h"

#include "frame/util/Global.h"
#include "models/course/UserDarkMoon.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::UI {

ApiDarkMoonReceiveAchievReward::ApiDarkMoonReceiveAchievReward(int32_t darkMoonID, bool isThumb, int32_t step, const std::string& token)
    : WebRequestPost(Api::ApiUrl(URL), token, TimeoutSeconds, false), IsThumb(isThumb), Step(step) {
    AddField("darkmoonPk", darkMoonID);
    AddField("isThumb", isThumb ? 1 : 0);
    AddField("step", step);
}

engine::Task<void> ApiDarkMoonReceiveAchievReward::Finished() {
    if (!Response->IsSucceed) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    // Either record may be null; the mark is then skipped.
    const auto& progress = IsThumb ? user->UserDarkMoonThumb : user->UserDarkMoonMulti;
    if (progress) progress->SetAchievRewardState(Step, true);
}

}  // namespace Tonvale::UI
