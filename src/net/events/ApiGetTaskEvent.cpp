/*
 * Fetches one task event and unpacks its reply into the fields of this request. Finished works in
 * two stages, first reading each part into a local and then moving the locals into the fields, so
 * a read that throws cannot leave an event paired with another reply's missions or rewards. The
 * current user is not touched.
 */
#include "net/events/ApiGetTaskEvent.h"

#include "engine/base/Format.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/UserTaskEventMission.h"
#include "models/events/UserTaskEventReward.h"
#include "models/items/UserItem.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetTaskEvent::ApiGetTaskEvent(int32_t taskEventID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, taskEventID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetTaskEvent::Finished() {
    // A failed reply returns before anything is read, so the fields keep what they held.
    if (!Response->IsSucceed) co_return;
    auto taskEvent = ReplyRecord<Models::TaskEvent>(*Response, "taskEvent");
    auto rewards = ReplyRecords<Models::TaskEventReward>(*Response, "taskEventRewards");
    auto userRewards = ReplyRecords<Models::UserTaskEventReward>(*Response, "userTaskEventRewards");
    auto missions = ReplyRecords<Models::TaskEventMission>(*Response, "taskEventMissions");
    auto userMissions = ReplyRecords<Models::UserTaskEventMission>(*Response, "userTaskEventMissions");
    // The cycle and the gauge holding are read as optional, since a reply may come without them.
    auto cycle = ReplyOptionalRecord<Models::TaskEventRenewedMissionCycle>(*Response, "taskEventRenewedMissionCycle");
    // The record can be present and still have no usable id. The check below turns that into null,
    // so callers need only a null test: an id of 0 is kept, -1 is dropped.
    auto gauge = ReplyOptionalRecord<Models::UserItem>(*Response, "userTaskEventGaugeItem");
    // A holding without "pk" (or a negative one) is no record of the player's.
    if (gauge && gauge->UserItemID < 0) gauge.reset();
    // Nothing is kept before everything has read.
    TaskEvent = std::move(taskEvent);
    TaskEventRewards = std::move(rewards);
    UserTaskEventRewards = std::move(userRewards);
    TaskEventMissions = std::move(missions);
    UserTaskEventMissions = std::move(userMissions);
    TaskEventRenewedMissionCycle = std::move(cycle);
    UserTaskEventGaugeItem = std::move(gauge);
}

}  // namespace Tonvale::Api
