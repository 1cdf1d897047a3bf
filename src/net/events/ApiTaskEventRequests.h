#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/events/UserTaskEventReward.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Claims one goal reward of a task event. The claim record replaces the held one of the same id (or is
// appended); the granted items arrive in the reply's "updatedUserItems", applied after Finished.
class ApiTaskEventRewardItem : public VodiVoza::WebRequestPost {
public:
    // {0}: the goal reward's id.
    static constexpr std::string_view URL = "/api/taskevent/reward/receive/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTaskEventRewardItem(int32_t taskEventRewardID, const std::string& token);

    // "userTaskEventReward"; none until a successful reply that holds it.
    std::optional<Models::UserTaskEventReward> UserTaskEventReward;

protected:
    engine::Task<void> Finished() override;
};

// Reports an interaction mission by its key; the reply is not read.
class ApiTaskEventInteraction : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/taskevent/interaction";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTaskEventInteraction(const std::string& missionKey, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
