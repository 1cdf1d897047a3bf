/*
 * Sends two kinds of task event post. A reward claim reads the returned record, keeps it in the
 * request and passes it to the current user; an interaction report only sends its mission key.
 */
#include "net/events/ApiTaskEventRequests.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiTaskEventRewardItem::ApiTaskEventRewardItem(int32_t taskEventRewardID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, taskEventRewardID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTaskEventRewardItem::Finished() {
    if (!Response->IsSucceed) co_return;
    UserTaskEventReward = Response->Data().OptionalRecord<Models::UserTaskEventReward>("userTaskEventReward");
    // A successful reply may lack the record; the user's claims are then left alone.
    if (!UserTaskEventReward) co_return;
    // Without a current user the record can still be read from this request.
    if (const auto user = Global::User()) user->UpdateUserTaskeventRewardItem(*UserTaskEventReward);
}

ApiTaskEventInteraction::ApiTaskEventInteraction(const std::string& missionKey, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("taskEventMissionKeys", missionKey);
}

}  // namespace Tonvale::Api
