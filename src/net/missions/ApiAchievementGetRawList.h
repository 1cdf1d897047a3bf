#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Stand-in until the missions feature lands: what the refresh of User reads. Every achievement.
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

}  // namespace Tonvale::Api
