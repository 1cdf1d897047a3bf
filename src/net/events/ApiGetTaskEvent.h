#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// One task event with its goal rewards and missions, the player's claims and progress in them, today's
// daily set and the player's gauge holding. Nothing is written into User here (User::UpdateTaskEvent does).
class ApiGetTaskEvent : public VodiVoza::WebRequestGet {
public:
    // {0}: the task event's id.
    static constexpr std::string_view URL = "/api/taskevent/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetTaskEvent(int32_t taskEventID, const std::string& token);

    // None until a successful reply; the lists in reply order.
    std::shared_ptr<Models::TaskEvent> TaskEvent;
    Collection<Models::TaskEventReward> TaskEventRewards;
    Collection<Models::UserTaskEventReward> UserTaskEventRewards;
    Collection<Models::TaskEventMission> TaskEventMissions;
    Collection<Models::UserTaskEventMission> UserTaskEventMissions;
    // None also when the reply has none.
    std::shared_ptr<Models::TaskEventRenewedMissionCycle> TaskEventRenewedMissionCycle;
    // The player's holding of the event's gauge item; none when the reply has none, or one without an id.
    std::shared_ptr<Models::UserItem> UserTaskEventGaugeItem;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
