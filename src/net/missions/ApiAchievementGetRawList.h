#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/missions/AchievementGroup.h"
#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Every achievement of the player, as User.UpdateAchievements keeps them.
class ApiAchievementGetRawList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/achievement/raw";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiAchievementGetRawList(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Achievement> Achievements;

protected:
    engine::Task<void> Finished() override;
};

// The player's achievements by pack, for the achievement screen; nothing is written into User.
class ApiAchievementGetGroupedList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/achievement/grouped";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiAchievementGetGroupedList(const std::string& token);

    // In reply order; empty until a successful reply.
    std::vector<Models::AchievementGroup> AchievementGroups;

protected:
    engine::Task<void> Finished() override;
};

// The player's achievement list; nothing sends it.
class ApiAchievementGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/achievement";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiAchievementGetList(const std::string& token);

    Collection<Models::Achievement> Achievements;

protected:
    engine::Task<void> Finished() override;
};

// Tells the server of a guide interaction; nothing sends it.
class ApiViziGuideMissionClientInteraction : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/interaction";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiViziGuideMissionClientInteraction(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
