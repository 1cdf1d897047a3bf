#include "net/story/ApiUnlockZoveChapter.h"

#include <memory>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUnlockZoveChapter::ApiUnlockZoveChapter(int64_t chapterID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, chapterID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUnlockZoveChapter::Finished() {
    if (!Response->IsSucceed) co_return;
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    auto reload = user->UpdateZove();
    co_await reload;
}

}  // namespace Tonvale::Api
