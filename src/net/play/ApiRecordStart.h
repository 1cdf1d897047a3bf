#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/play/PlayStartTypes.h"

namespace Tonvale::Api {

// Opens a recorded play; with a category other than 0 it then waits for the refresh of the player's
// astral-melody holding. `moneyType` is kept, never sent.
class ApiRecordStart : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/record/start";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiRecordStart(Models::PlayType playType, int32_t category, GameMode gameMode, RestrictionMode restrictionMode, bool lunaticMode,
                   bool rankingMode, const Models::Track& track, const Models::Map& map, const std::string& token, int32_t missionMode,
                   int64_t missionID, std::string moneyType, EventType eventType);

    std::optional<std::string> PlayToken;
    Models::PlayType PlayType;
    std::string moneyType;
    int32_t category = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
