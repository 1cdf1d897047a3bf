/*
 * Posts a chart, an action key and a list of play types, then keeps the assignments that a
 * succeeded reply returns.
 */
#include "net/developer/ApiCreatIngameAction.h"

#include "models/play/IngameActionByPlayType.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiCreatIngameAction::ApiCreatIngameAction(int64_t mapID, const std::string& ingameActionKey,
                                           const std::vector<int32_t>& playTypeList, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("mapID", mapID);
    AddFieldText("ingameActionKey", ingameActionKey);
    // The whole list travels as one text field; an empty list is sent as "[]".
    AddFieldText("playTypes", JsonNumberArray(playTypeList));
}

engine::Task<void> ApiCreatIngameAction::Finished() {
    if (!Response->IsSucceed) co_return;
    // The vector is const behind a shared pointer, so holders can share the list without being
    // able to change it.
    IngameActionByPlayTypes = std::make_shared<const std::vector<Models::IngameActionByPlayType>>(
        Response->Data().OptionalRecords<Models::IngameActionByPlayType>("ingameActionByPlayTypes"));
}

}  // namespace Tonvale::Api
