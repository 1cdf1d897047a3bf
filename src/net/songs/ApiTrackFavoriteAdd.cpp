#include "net/songs/ApiTrackFavoriteAdd.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiTrackFavoriteAdd::ApiTrackFavoriteAdd(int64_t trackID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, trackID)), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
