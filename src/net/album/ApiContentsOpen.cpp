/*
 * Posts the content's key and takes nothing from the reply: Finished does no work, whatever the
 * outcome.
 */
#include "net/album/ApiContentsOpen.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiContentsOpen::ApiContentsOpen(const std::string& contentsKey, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("openedContents", contentsKey);
}

}  // namespace Tonvale::Api
