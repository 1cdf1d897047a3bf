#include "net/story/ApiUserZoveStage.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserZoveStage::ApiUserZoveStage(int64_t userZoveStageID, int64_t pickedTrackPk, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, userZoveStageID)), token, TimeoutSeconds, false) {
    AddField("PickedTrackPk", pickedTrackPk);
}

}  // namespace Tonvale::Api
