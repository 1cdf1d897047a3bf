#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/events/EventType.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/play/AstralRating.h"
#include "models/play/PlayType.h"
#include "net/WebRequest.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "models/play/RestrictionMode.h"

namespace Tonvale::Api {

// Saves an ad play as a record once the player has watched the rewarded ad on the result; the reply
// comes compressed. It reads the record and what it unlocked and changes nothing in User: the result
// applies the record.
class SafeApiADPlayEndSaveRecord : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/adplay/end/saveRecord";
    static constexpr int32_t TimeoutSeconds = 60;

    SafeApiADPlayEndSaveRecord(GameMode gameMode, RestrictionMode restrictionMode, bool isLunatic, Models::PlayType playType,
                               int32_t mode, double rate, IngameEndState endState, int32_t score, int32_t missCount,
                               int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2, int32_t maxCombo, float hp,
                               int32_t packID, int32_t trackID, int32_t mapID, std::optional<std::string> playToken,
                               const std::string& pubKey, const std::string& token, EventType eventType);

    // False when the result could not be encrypted (a bad public key): the request then carries no result
    // and the server refuses it.
    bool IsBodyBuilt() const { return bodyBuilt; }

    std::vector<Models::UnlockedChart> UnlockedCharts;
    std::optional<Models::AstralRating> AstralRating;
    std::optional<Models::ChallengeRecord> BestRecord;
    bool IsNewRecord = false;

protected:
    engine::Task<void> Finished() override;

private:
    bool bodyBuilt = false;
};

}  // namespace Tonvale::Api
