#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/characters/Skills.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/AstralRating.h"
#include "models/play/Exp.h"
#include "models/play/PlayType.h"
#include "net/WebRequest.h"
#include "models/play/IngameEndState.h"

namespace Tonvale::Api {

// The end of a single-track play, its result encrypted under the key of the play's start. The body is
// built once, so a resend posts it unchanged. What the reply is read for depends on the end state: a
// retry reads only the next play's token and skill, experience and flags; a failed play also the
// achievements; a clear also the rewards, records, unlocks and ratings. A failed or malformed reply
// fills nothing and leaves User as it was.
class SafeApiPlayEnd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/play/end";
    static constexpr int32_t TimeoutSeconds = 60;

    SafeApiPlayEnd(int64_t trackID, Models::PlayType playType, double rate, int32_t gradeCount0, int32_t gradeCount1,
                   int32_t gradeCount2, int32_t missCount, int32_t maxCombo, int32_t score, IngameEndState endState, float hp,
                   std::optional<std::string> playToken, bool isDead, const std::string& pubKey,
                   const std::optional<Models::Skills>& triggeredSkills, bool isDarmoonThumb, const std::string& token);

    // False when the result could not be encrypted (a bad public key): the request then carries no result
    // and the server refuses it.
    bool IsBodyBuilt() const { return bodyBuilt; }
    IngameEndState EndState() const { return endState; }
    int64_t TrackID() const { return trackID; }

    std::optional<Models::ChallengeRecord> BestRecord;
    std::optional<Models::Exp> Exp;
    std::vector<Models::UpdatedUserItem> UpdatedUserItems;
    // The chart items the play gained; never among UpdatedUserItems.
    std::vector<Models::UpdatedUserItem> UpdatedUserItemMaps;
    std::optional<Models::ItemAmount> TeamCompetitionPoint;
    std::vector<Models::UnlockedChart> UnlockedCharts;
    std::optional<Models::AstralRating> AstralRating;
    // The next play's token, after a retry; none when the reply carries none.
    std::optional<std::string> PlayToken;
    Models::PlayType PlayType;
    bool IsNewRecord = false;
    std::optional<Models::Skills> EndTriggeredSkills;
    std::optional<Models::Skills> RetryTriggeredSkills;

protected:
    engine::Task<void> Finished() override;

private:
    IngameEndState endState;
    int64_t trackID;
    bool bodyBuilt = false;
};

}  // namespace Tonvale::Api
