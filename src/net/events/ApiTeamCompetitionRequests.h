#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/events/UserCompetitionTeamPointReward.h"
#include "models/items/RewardItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The team competition's team choice and claims. The player's own event record, the event missions
// and the super-bonus tracks come back in the reply's common keys, which the request base applies to
// User after Finished; a failed reply changes nothing.

// Joins one of the event's two teams. The reply's event information replaces the held one, and its
// result day counts as shown, so a player who joins mid-event sees no standing of earlier days.
class ApiTeamCompetitionEventSelectTeam : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/teamCompetitionEvent/selectTeam";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTeamCompetitionEventSelectTeam(int32_t selectedTeamID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

// The reward of one team mission; the mission's new record moves to the end of the held list.
class ApiTeamCompetitionEventReceiveTeamMission : public VodiVoza::WebRequestPost {
public:
    // {0}: the team mission's id.
    static constexpr std::string_view URL = "/api/teamCompetitionEvent/receive/teamMission/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTeamCompetitionEventReceiveTeamMission(int32_t competitionTeamMissionID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

// One point reward; its claim record moves to the end of the held list.
class ApiTeamCompetitionEventReceiveTeamPointReward : public VodiVoza::WebRequestPost {
public:
    // {0}: the point reward's id.
    static constexpr std::string_view URL = "/api/teamCompetitionEvent/receive/teamPointReward/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTeamCompetitionEventReceiveTeamPointReward(int32_t competitionTeamPointRewardID, const std::string& token);

    // "userCompetitionTeamPointReward"; none until a successful reply that holds it.
    std::optional<Models::UserCompetitionTeamPointReward> UserCompetitionTeamPointReward;

protected:
    engine::Task<void> Finished() override;
};

// Every reached point reward; the reply's claims replace the held list whole.
class ApiTeamCompetitionEventReceiveAllTeamPointReward : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/teamCompetitionEvent/receive/all/teamPointReward";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiTeamCompetitionEventReceiveAllTeamPointReward(const std::string& token);

    // "receivableItems"; empty when absent.
    std::vector<Models::RewardItem> RewardItems;

protected:
    engine::Task<void> Finished() override;
};

// The reward of one event mission; its new state and the points arrive in the common keys.
class ApiUserTeamCompetitionEventMissionReceiveReward : public VodiVoza::WebRequestPost {
public:
    // {0}: the event mission's id.
    static constexpr std::string_view URL = "/api/userTeamCompetitionEventMission/receive/reward/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUserTeamCompetitionEventMissionReceiveReward(int32_t teamCompetitionEventMissionID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// Every waiting event mission reward.
class ApiUserTeamCompetitionEventMissionReceiveAllRewards : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/userTeamCompetitionEventMission/receive/all/rewards";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserTeamCompetitionEventMissionReceiveAllRewards(const std::string& token);

    // "rewardItems"; empty when absent.
    std::vector<Models::RewardItem> RewardItems;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
