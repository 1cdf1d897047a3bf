#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::UI {

// Receives achievement reward 1, 2 or 3 of a dark moon. A succeeded reply marks that step received on the
// finger mode's progress record; the reward itself arrives as the reply's item changes.
class ApiDarkMoonReceiveAchievReward : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkmoon/receiveachievreward";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDarkMoonReceiveAchievReward(int32_t darkMoonID, bool isThumb, int32_t step, const std::string& token);

    bool IsThumb = false;
    int32_t Step = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::UI
