#include "net/songs/ApiGetPlayListRankingFriend.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetPlayListRankingFriend::ApiGetPlayListRankingFriend(int64_t mapID, bool isLunatic, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, mapID, isLunatic ? 1 : 0)), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
