#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/missions/MissionType.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The claims of the daily and weekly missions, the membership attendance and the battle-pass missions.
// The changed mission records and holdings come back in the reply's common keys, which the request base
// puts into User before the caller resumes.

// A claim whose reply may say that the lab mission under research became researchable: the lab missions
// are read again before the claim ends.
class ApiMissionClaim : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

    // "isMissionResearchable"; false until a successful reply says so.
    bool IsMissionResearchable = false;

protected:
    ApiMissionClaim(std::string url, const std::string& token);

    engine::Task<void> Finished() override;
    // Reads "isMissionResearchable" and, when set, reloads the player's lab missions.
    engine::Task<void> ReadResearchable();
};

// The reward of one daily or weekly mission.
class ApiReceiveMissionReward : public ApiMissionClaim {
public:
    // {0}: the mission's id (not the player's record's).
    static constexpr std::string_view URL = "/api/usermission/{0}/receive/reward";

    ApiReceiveMissionReward(int64_t missionID, const std::string& token);
};

// Every waiting reward of one period.
class ApiMissionGetAll : public ApiMissionClaim {
public:
    // {0}: the period, 0 daily, 1 weekly.
    static constexpr std::string_view URL = "/api/usermission/{0}/receive/rewards";

    ApiMissionGetAll(Models::MissionType missionType, const std::string& token);

    // "rewardItems"; empty when absent.
    std::vector<Models::RewardItem> RewardItems;

protected:
    engine::Task<void> Finished() override;
};

// Completes one mission at once with a clear ticket of its period.
class ApiMissionImmediatedComplete : public ApiMissionClaim {
public:
    // {0}: the mission's id.
    static constexpr std::string_view URL = "/api/usermission/{0}/immediatecomplete";

    ApiMissionImmediatedComplete(int64_t missionID, const std::string& ticketKey, const std::string& token);
};

// Today's attendance reward of the top membership; a success marks it received.
class ApiMissionAttendance : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/mission/attendance";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiMissionAttendance(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

// The player's battle-pass missions, which arrive in the common "userBattlePassMissions" key.
class ApiGetUserBattlePassMission : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/userBattlePassMission";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetUserBattlePassMission(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// Every waiting battle-pass mission reward.
class ApiBattlePassMissionGetAll : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/userBattlePassMission/receive/rewards";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiBattlePassMissionGetAll(const std::string& token);

    // "rewardItems"; empty when absent or no list.
    std::vector<Models::RewardItem> RewardItems;

protected:
    engine::Task<void> Finished() override;
};

// The reward of one battle-pass mission.
class ApiReceiveBattlePassMissionReward : public VodiVoza::WebRequestPost {
public:
    // {0}: the battle-pass mission's id.
    static constexpr std::string_view URL = "/api/userBattlePassMission/{0}/receive/reward";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiReceiveBattlePassMissionReward(int32_t battlePassMissionID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
