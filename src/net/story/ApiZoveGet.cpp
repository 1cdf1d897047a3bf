#include "net/story/ApiZoveGet.h"

#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiZoveGet::ApiZoveGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiZoveGet::Finished() {
    if (!Response->IsSucceed) co_return;
    ZoveChapters = ReplyRecords<Models::ZoveChapter>(*Response, "zoveChapters");
    UserZoveChapters = ReplyRecords<Models::UserZoveChapter>(*Response, "userZoveChapters");
    ZoveParts = ReplyRecords<Models::ZovePart>(*Response, "zoveParts");
    UserZoveParts = ReplyRecords<Models::UserZovePart>(*Response, "userZoveParts");
    ZoveStages = ReplyRecords<Models::ZoveStage>(*Response, "zoveStages");
    UserZoveStages = ReplyRecords<Models::UserZoveStage>(*Response, "userZoveStages");
}

}  // namespace Tonvale::Api
