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
    // Every list read before any is kept: a reply that fails on one leaves all six empty.
    auto chapters = ReplyRecords<Models::ZoveChapter>(*Response, "zoveChapters");
    auto userChapters = ReplyRecords<Models::UserZoveChapter>(*Response, "userZoveChapters");
    auto parts = ReplyRecords<Models::ZovePart>(*Response, "zoveParts");
    auto userParts = ReplyRecords<Models::UserZovePart>(*Response, "userZoveParts");
    auto stages = ReplyRecords<Models::ZoveStage>(*Response, "zoveStages");
    auto userStages = ReplyRecords<Models::UserZoveStage>(*Response, "userZoveStages");
    ZoveChapters = std::move(chapters);
    UserZoveChapters = std::move(userChapters);
    ZoveParts = std::move(parts);
    UserZoveParts = std::move(userParts);
    ZoveStages = std::move(stages);
    UserZoveStages = std::move(userStages);
}

}  // namespace Tonvale::Api
