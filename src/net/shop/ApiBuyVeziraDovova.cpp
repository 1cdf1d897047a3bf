/*
 * Completes a purchase in two steps: the count from the reply goes into the current profile, then
 * the user's holding is read again before this request finishes.
 */
#include "net/shop/ApiBuyVeziraDovova.h"

#include <memory>

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiBuyVeziraDovova::ApiBuyVeziraDovova(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiBuyVeziraDovova::Finished() {
    if (!Response->IsSucceed) co_return;
    const int64_t count = Response->Data().Long("veziraDovovaBuyCount");
    // This local keeps the User alive while the coroutine is suspended in the second read, even if
    // the global one is replaced meanwhile.
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    // Without a profile only the count is skipped; the holding is still read again.
    if (user->Profile()) user->Profile()->VeziraDovovaBuyCount = count;
    auto reread = user->UpdateUserVeziraDovova();
    co_await reread;
}

}  // namespace Tonvale::Api
